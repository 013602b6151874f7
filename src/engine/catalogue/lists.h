#pragma once

#include "engine/core/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

namespace tw {

// Filter index of the recipe and sales lists: 0 "Alle", 1 "Alle Speisen", 2 "Alle Getränke", 3 + n group n;
// −1 (nothing selected) lets no recipe pass.
bool passesFilter(int filterIndex, int gruppe);

// The 43 entries of a filter box: "Alle", "Alle Speisen", "Alle Getränke" and the forty group names.
QStringList filterEntries(const Gruppentabelle& gruppen);

// Column positions of the three lists.
struct ZutatenSpalte {
    enum : int { Name, Lieferant, Gruppe, PreisJeEinheit, Gesamtpreis, Menge, Einheit, Nr };
};
struct RezepteSpalte {
    enum : int { Name, Gruppe, EkPreis, KalkVkNetto, KalkVkBrutto, TatsVkNetto, TatsVkBrutto, Db, WeQuote, Nr };
};
struct VerkaeufeSpalte {
    enum : int {
        Name,
        Tagesumsatz,
        Tagesmenge,
        TagesDb,
        Monatsumsatz,
        Monatsmenge,
        MonatsDb,
        Jahresumsatz,
        Jahresmenge,
        JahresDb,
        Nr
    };
};

// The columns of the three lists, which show before the first refill too.
QList<TableColumn> zutatenSpalten();
QList<TableColumn> rezepteSpalten();
QList<TableColumn> verkaeufeSpalten();

// The ingredient list: Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis, Menge, Einheit, hidden Nr.
TextTable zutatenTabelle(const Datenbestand& daten, const QLocale& locale);

// The recipe list with its per-portion figures, for the recipes that pass the filter.
TextTable rezepteTabelle(const Datenbestand& daten, int filterIndex, const QLocale& locale);

// The sales list: day, month and year sums of each recipe that passes the filter, for the given day.
TextTable verkaeufeTabelle(const Datenbestand& daten, int filterIndex, QDate tag, const QLocale& locale);

} // namespace tw
