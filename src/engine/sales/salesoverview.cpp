// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesoverview.h"

#include "engine/model/groupselector.h"
#include "engine/text/numbertext.h"

#include <cstdint>

namespace tw {

namespace {

using numbertext::fixed;
using numbertext::general;

// Sums the sales of each recipe that passes the filter over the chosen day, its month and its
// year, and returns them as a table of text. One pass over a recipe's sales records fills the
// three sums, which are then formatted in the given locale. The headers of verkaeufeSpalten, the
// cells of a row in verkaeufeTabelle and the enum VerkaeufeSpalte share one order, so a column has
// to be changed in all three.
constexpr ColumnKind text = ColumnKind::Text;
constexpr ColumnKind number = ColumnKind::Number;

// The day, month and year sums of one recipe's sales.
struct Summen {
    double umsatz = 0;
    double menge = 0;
    double db = 0;
    // The turnover is the gross one, while db comes from the net price (see recordSale), so the
    // two columns cannot be subtracted from each other.
    void add(const TVerkaufRec& v) {
        umsatz += v.umsatzbrutto;
        menge += v.portionen;
        db += v.db;
    }
};

} // namespace

QList<TableColumn> verkaeufeSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},
        {QStringLiteral("Tagesumsatz"), 75, number},
        {QStringLiteral("Tagesmenge"), 75, number},
        {QStringLiteral("Tages-DB"), 75, number},
        {QStringLiteral("Monatsumsatz"), 85, number},
        {QStringLiteral("Monatsmenge"), 85, number},
        {QStringLiteral("Monats-DB"), 90, number},
        {QStringLiteral("Jahresumsatz"), 85, number},
        {QStringLiteral("Jahresmenge"), 85, number},
        {QStringLiteral("Jahres-DB"), 85, number},
        TableColumn::nr(),
    };
}

TextTable verkaeufeTabelle(const Datenbestand& daten, int filterIndex, QDate tag, const QLocale& locale) {
    TextTable table;
    table.columns = verkaeufeSpalten();
    const int jahr = tag.year();
    const int monat = tag.month();
    const int tagImMonat = tag.day();
    table.rows.reserve(daten.rezepte.count());
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& r = daten.rezepte[i];
        if (!passesListFilter(filterIndex, r))
            continue;
        Summen tagSumme, monatSumme, jahrSumme;
        for (const TVerkaufRec& v : r.verkaeufe) {
            // The tests narrow from year to month to day, so a record of the day enters all three
            // sums. For 15 March 2024, a record of 3 March 2024 counts for month and year, one of
            // 15 March 2023 for none.
            if (v.jahr != jahr)
                continue;
            jahrSumme.add(v);
            if (v.monat != monat)
                continue;
            monatSumme.add(v);
            if (v.tag == tagImMonat)
                tagSumme.add(v);
        }
        // A recipe without sales still gets its row, with sums of zero. The last cell is the
        // recipe's index in the data, not the row number: with recipe 0 filtered out, the first
        // row carries 1.
        table.rows.append({r.name, fixed(tagSumme.umsatz, 2, locale), general(tagSumme.menge, locale),
                           fixed(tagSumme.db, 2, locale), fixed(monatSumme.umsatz, 2, locale),
                           general(monatSumme.menge, locale), fixed(monatSumme.db, 2, locale),
                           fixed(jahrSumme.umsatz, 2, locale), general(jahrSumme.menge, locale),
                           fixed(jahrSumme.db, 2, locale), QString::number(i)});
    }
    return table;
}

} // namespace tw
