#pragma once

#include "engine/core/datenbestand.h"
#include "engine/costing/editorcalculation.h"
#include "engine/tables/texttable.h"

#include <QLocale>

namespace tw {

// Column positions of the recipe editor's line list.
struct EditorZeileSpalte {
    enum : int { Name, Menge, Einheit, Preis, Nr, Gewichtsverlust };
};

// The columns of the editor's line list: "Name" 150, "Menge" 75, "Einheit" 75, "Preis" 75, hidden "Nr" and
// "Gewichtsverlust".
QList<TableColumn> editorLineColumns();

// The recipe editor's line list for a stored recipe: "Name" 150, "Menge" 75 (general), "Einheit" 75,
// "Preis" 75 (line cost, fixed(2), 0,00 when it fails), "Nr" and "Gewichtsverlust" hidden.
TextTable editorLineTable(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale);

// The line list row for an ingredient chosen in the chooser: its name, unit and "Nr" from the chosen row, the
// amount and weight loss from the chooser's fields (general texts), and the line cost from the row's purchase
// price and amount (as shown, 4 decimals) with the two fields, fixed(2), 0,00 when it fails.
QStringList editorLine(const QString& name, const QString& einheit, const QString& nr, const QString& preisText,
                       const QString& zutatMengeText, const QString& mengeText, const QString& gewichtsverlustText,
                       const QLocale& locale);

// The editor's fields as editing a stored recipe fills them, after the actual-net step.
struct EditorFill {
    QString name;
    QString portionen; // 4 decimals
    int gruppe = -1;
    QString vkBrutto; // 4 decimals
    EditorFigures figures;
    TextTable lines;
};

EditorFill fillEditor(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale);

} // namespace tw
