#pragma once

#include "engine/core/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QLocale>
#include <QString>

namespace tw {

// The contents of the recipe editor as the recipe commands fill it and read it back: texts as the fields show
// them, the group position (−1 when none) and the line list with the editor's columns.
struct RezeptWerte {
    QString name;
    QString portionen;
    QString vkBrutto;
    int gruppe = 0;
    QString beschreibung;
    QString bilddatei;
    bool zutatenrezeptur = false;
    TextTable zeilen;
};

// A new recipe: no name, 1 portion, price 0, the first group, no lines.
RezeptWerte neueRezeptWerte(const QLocale& locale);

// A stored recipe as "Bearbeiten..." shows it; "Kopieren..." adds " (Kopie)" to the name.
RezeptWerte rezeptWerte(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale);

// Stores the editor's contents into a recipe: texts, the numbers read from the fields (0 when unreadable), the
// group, the hidden flag, and the lines anew from the rows, each cell on its own (0 when unreadable). The sales
// stay as they are.
void speichereRezept(const RezeptWerte& werte, TRezeptRec& rezept, const QLocale& locale);

// Appends a new recipe with empty lines and sales and stores the editor's contents into it; false when there is
// no memory for it.
bool fuegeRezeptAn(Datenbestand& daten, const RezeptWerte& werte, const QLocale& locale);

// Deletes the recipe at `nr` with its lines and sales; the recipes behind it move up.
void loescheRezept(Datenbestand& daten, int nr);

} // namespace tw
