// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/recipelines.h"

#include "engine/costing/rezeptentwurf.h"

#include <cstdint>

namespace tw {

// Lists the lines by building each recipe's editor draft and copying its texts, so that amounts
// and costs are not formatted a second time here. Given a `recipe`, it passes over the others, and
// a number that names none gives a table with columns and no rows.
TextTable recipeLinesTable(const Datenbestand& daten, std::optional<int> recipe, const QLocale& locale) {
    constexpr ColumnKind text = ColumnKind::Text;
    constexpr ColumnKind number = ColumnKind::Number;
    TextTable table;
    table.columns = {{QStringLiteral("Rezept"), 150, text},
                     {QStringLiteral("Zeile"), 50, number},
                     {QStringLiteral("Art"), 90, text},
                     {QStringLiteral("Name"), 150, text},
                     {QStringLiteral("Menge"), 75, number},
                     {QStringLiteral("Einheit"), 75, text},
                     {QStringLiteral("Gewichtsverlust"), 75, number},
                     {QStringLiteral("Preis"), 75, number}};
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        // Compared as unsigned: -1 becomes 4294967295, which no index reaches, so it matches
        // nothing.
        if (recipe && static_cast<std::uint32_t>(*recipe) != i)
            continue;
        const RezeptEntwurf entwurf = rezeptEntwurf(daten, daten.rezepte[i], locale);
        for (int at = 0; at < entwurf.lineCount(); ++at) {
            const EntwurfZeile& zeile = entwurf.line(at);
            table.rows.append({daten.rezepte[i].name, QString::number(at + 1),
                               zeile.grundrezept ? QStringLiteral("Grundrezept") : QStringLiteral("Zutat"), zeile.name,
                               zeile.menge, zeile.einheit, zeile.gewichtsverlust, zeile.preis});
        }
    }
    return table;
}

} // namespace tw
