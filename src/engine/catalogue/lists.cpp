// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"

#include "engine/allergens/allergenrollup.h"
#include "engine/costing/listfigures.h"
#include "engine/model/groupselector.h"
#include "engine/text/numbertext.h"

#include <cstdint>

namespace tw {

namespace {

using numbertext::fixed;
using numbertext::general;

// Turns the ingredient and recipe records into tables of finished texts for the given locale. Each
// table function takes its columns from the matching column function and then appends rows whose
// cells stand in the same order, so a column, its cell and its position in the header's enum have
// to move together. The number cell holds the record's index in the data, which ties a row back to
// its record.
constexpr ColumnKind text = ColumnKind::Text;
constexpr ColumnKind number = ColumnKind::Number;

} // namespace

QList<TableColumn> zutatenSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},         {QStringLiteral("Lieferant"), 100, text},
        {QStringLiteral("Gruppe"), 100, text},       {QStringLiteral("Preis/Einheit"), 75, number},
        {QStringLiteral("Gesamtpreis"), 75, number}, {QStringLiteral("Menge"), 75, number},
        {QStringLiteral("Einheit"), 75, text},       TableColumn::nr(),
        {QStringLiteral("Allergene"), 90, text},
    };
}

QList<TableColumn> rezepteSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},
        {QStringLiteral("Gruppe"), 100, text},
        {QStringLiteral("EK Preis"), 90, number},
        {QStringLiteral("kalk. VK netto"), 90, number},
        {QStringLiteral("kalk VK brutto"), 90, number},
        {QStringLiteral("tats. VK netto"), 90, number},
        {QStringLiteral("tats. VK brutto"), 90, number},
        {QStringLiteral("DB"), 90, number},
        {QStringLiteral("WE- Quote (%)"), 90, number},
        TableColumn::nr(),
        {QStringLiteral("Allergene"), 90, text},
    };
}

TextTable zutatenTabelle(const Datenbestand& daten, const QLocale& locale) {
    TextTable table;
    table.columns = zutatenSpalten();
    table.rows.reserve(daten.zutats.count());
    for (std::uint32_t i = 0; i < daten.zutats.count(); ++i) {
        const TZutatRec& z = daten.zutats[i];
        // The price per unit is the text the record holds, put into the locale; it is not worked
        // out again from price and amount.
        table.rows.append({z.name, z.lieferant, z.gruppe, numbertext::inLocale(z.preisjeeinheit, locale),
                           fixed(z.preis, 4, locale), fixed(z.menge, 4, locale), z.einheit, QString::number(i),
                           z.allergene.text()});
    }
    return table;
}

TextTable rezepteTabelle(const Datenbestand& daten, int filterIndex, const QLocale& locale) {
    TextTable table;
    table.columns = rezepteSpalten();
    table.rows.reserve(daten.rezepte.count());
    BaseRecipeCosts costs(daten, true);
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& r = daten.rezepte[i];
        // A skipped recipe still counts in `i`: with recipe 0 filtered out, the first row carries
        // the number 1.
        if (!passesListFilter(filterIndex, r))
            continue;
        const RezeptKennzahlen k = listFigures(daten, r, costs);
        // The actual gross price is the recipe's own field and shown as a general text, while the
        // figures from `k` are worked out and get 2 or 4 fixed decimals.
        table.rows.append({r.name, daten.gruppen.GetGruppe(r.gruppe), fixed(k.einkaufspreis, 4, locale),
                           fixed(k.vknettokalk, 2, locale), fixed(k.vkbruttokalk, 2, locale),
                           fixed(k.vknetto, 2, locale), general(r.vkbrutto, locale),
                           fixed(k.deckungsbeitrag, 4, locale), fixed(k.wequote, 4, locale), QString::number(i),
                           recipeAllergens(daten, r).text()});
    }
    return table;
}

} // namespace tw
