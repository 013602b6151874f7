// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/baserecipechoice.h"

#include "engine/catalogue/lists.h"
#include "engine/costing/baserecipecosts.h"
#include "engine/text/numbertext.h"

#include <cstdint>

namespace tw {

// Lets one number stand for either an ingredient or a base recipe. With n ingredients, numbers
// below n are ingredients and n plus a recipe index is a base recipe; the table and auswahlNr add
// n, auswahlZeile takes it off again. Since n is read from the catalogue on each call, a number is
// good only as long as the catalogue keeps its size.
TextTable zutatenUndGrundrezepte(const Datenbestand& daten, int edited, const QLocale& locale) {
    TextTable table = zutatenTabelle(daten, locale);
    BaseRecipeCosts costs(daten, true);
    const auto zutaten = static_cast<int>(daten.zutats.count());
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& rezept = daten.rezepte[i];
        const auto nr = static_cast<int>(i);
        // A skipped recipe still uses up its index: with 10 ingredients and base recipes at 0 and
        // 2, the rows get the numbers 10 and 12.
        if (!rezept.zutatenrezeptur || rezept.archiviert || nr == edited)
            continue;
        table.rows.append({rezept.name,
                           {},
                           QStringLiteral("Grundrezept"),
                           {},
                           numbertext::fixed(costs.perUnit(nr), 4, locale),
                           numbertext::fixed(1, 4, locale),
                           ertragseinheit(rezept),
                           QString::number(zutaten + nr)});
    }
    return table;
}

void markBaseRecipes(TextTable& rezepteliste, const Datenbestand& daten) {
    for (QStringList& row : rezepteliste.rows) {
        // The recipe is found by the number in the row, not by the row's position. A text that is
        // no number, or a number outside the list, leaves the row unmarked.
        const std::optional<std::int32_t> nr = numbertext::readInt32(row.value(RezepteSpalte::Nr));
        if (nr && *nr >= 0 && static_cast<std::uint32_t>(*nr) < daten.rezepte.count() &&
            daten.rezepte[static_cast<std::uint32_t>(*nr)].zutatenrezeptur)
            row[RezepteSpalte::Name] += QStringLiteral(" (Grundrezept)");
    }
}

int auswahlNr(const Datenbestand& daten, const EntwurfZeile& zeile) {
    return zeile.grundrezept ? static_cast<int>(daten.zutats.count()) + zeile.zutatnr : zeile.zutatnr;
}

EntwurfZeile auswahlZeile(const Datenbestand& daten, EntwurfZeile gewaehlt) {
    const auto zutaten = static_cast<int>(daten.zutats.count());
    // With 10 ingredients, 9 stays ingredient 9 and 12 becomes base recipe 2. Pass the chooser's
    // number only: a line already numbered by its recipe would be lowered again once that index
    // reached 10.
    if (gewaehlt.zutatnr >= zutaten) {
        gewaehlt.zutatnr -= zutaten;
        gewaehlt.grundrezept = true;
    }
    return gewaehlt;
}

} // namespace tw
