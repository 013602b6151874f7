// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergentables.h"

#include "engine/allergens/allergenrollup.h"
#include "engine/model/groupselector.h"

namespace tw {

namespace {

// Builds text tables from the recipes, the ingredients and an allergen import. The two lists share
// one builder for their columns and one for their cells; both walk `allergenGroups()` in the same
// order, which keeps each "x" under the code of its group. The import preview has columns of its
// own and compares the codes held now with those to come, without changing the data.
TextTable withColumns(const QString& second) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {second, 130, ColumnKind::Text},
                     {QStringLiteral("Allergene"), 110, ColumnKind::Text},
                     {QStringLiteral("Zusatzstoffe"), 90, ColumnKind::Text}};
    for (const int group : allergenGroups())
        table.columns.append({allergenCodes()[group].code, 24, ColumnKind::Text});
    return table;
}

// The four fixed cells follow the order of `withColumns`. A group that is absent still gets an
// empty cell, or the marks after it would slip one column to the left.
QStringList row(const QString& name, const QString& second, const AllergenSet& codes) {
    QStringList cells{name, second, codes.allergenText(), codes.additiveText()};
    for (const int group : allergenGroups())
        cells.append(codes.hasAllergen(group) ? QStringLiteral("x") : QString());
    return cells;
}

} // namespace

TextTable allergenRecipeTable(const Datenbestand& daten, int filterIndex) {
    TextTable table = withColumns(QStringLiteral("Gruppe"));
    for (const TRezeptRec& rezept : daten.rezepte) {
        // The filter comes first, so the codes of a hidden recipe are not rolled up.
        if (passesDishFilter(filterIndex, rezept))
            table.rows.append(row(rezept.name, daten.gruppen.GetGruppe(rezept.gruppe), recipeAllergens(daten, rezept)));
    }
    return table;
}

TextTable allergenIngredientTable(const Datenbestand& daten) {
    TextTable table = withColumns(QStringLiteral("Lieferant"));
    for (const TZutatRec& zutat : daten.zutats)
        table.rows.append(row(zutat.name, zutat.lieferant, zutat.allergene));
    return table;
}

TextTable allergenImportTable(const AllergenImport& import, const Datenbestand& daten) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Lieferant"), 130, ColumnKind::Text},
                     {QStringLiteral("Allergene bisher"), 130, ColumnKind::Text},
                     {QStringLiteral("Allergene neu"), 130, ColumnKind::Text},
                     TableColumn::nr()};
    for (const AllergenUpdate& update : import.updates) {
        // An index outside the catalogue gets no row, so the preview can be shorter than
        // `updates`.
        if (update.nr < 0 || static_cast<std::uint32_t>(update.nr) >= daten.zutats.count())
            continue;
        const TZutatRec& zutat = daten.zutats[static_cast<std::uint32_t>(update.nr)];
        // The old codes are read from the record now: once the import has been applied, both
        // columns show the same codes.
        table.rows.append(
            {zutat.name, zutat.lieferant, zutat.allergene.text(), update.codes.text(), QString::number(update.nr)});
    }
    return table;
}

} // namespace tw
