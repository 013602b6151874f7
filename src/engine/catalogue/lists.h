// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QLocale>
#include <QStringList>

namespace tw {

// Column positions of the ingredient and recipe lists.
struct ZutatenSpalte {
    enum : int { Name, Lieferant, Gruppe, PreisJeEinheit, Gesamtpreis, Menge, Einheit, Nr, Allergene };
};
struct RezepteSpalte {
    enum : int {
        Name,
        Gruppe,
        EkPreis,
        KalkVkNetto,
        KalkVkBrutto,
        TatsVkNetto,
        TatsVkBrutto,
        Db,
        WeQuote,
        Nr,
        Allergene
    };
};
// The columns of the two lists, which show before the first refill too.
QList<TableColumn> zutatenSpalten();
QList<TableColumn> rezepteSpalten();

// The ingredient list: Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis, Menge, Einheit, hidden Nr, Allergene
// (the codes and additives, "A1,C; 2"). The codes come after "Nr", so that an export of the list begins with the
// seven columns the CSV import reads and "Nr" as the eighth, as before.
TextTable zutatenTabelle(const Datenbestand& daten, const QLocale& locale);

// The recipe list with its per-portion figures, hidden Nr, and its codes rolled up from the lines (after "Nr", as in
// the ingredient list), for the recipes that pass the filter.
TextTable rezepteTabelle(const Datenbestand& daten, int filterIndex, const QLocale& locale);

} // namespace tw
