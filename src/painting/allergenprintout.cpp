// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/allergenprintout.h"

#include "engine/allergens/allergenrollup.h"
#include "engine/model/groupselector.h"
#include "engine/tables/sorting.h"

namespace tw {

namespace {

// The group letters with their names, in two lines of seven.
QStringList legend() {
    QStringList names;
    for (const int group : allergenGroups())
        names << QStringLiteral("%1 %2").arg(allergenCodes()[group].code, allergenCodes()[group].name);
    return {QStringLiteral("Allergene: ") + names.mid(0, 7).join(QStringLiteral(", ")),
            names.mid(7).join(QStringLiteral(", "))};
}

QString additiveWordings(const AllergenSet& codes) {
    QStringList wordings;
    for (int number = 1; number <= additiveCount; ++number) {
        if (codes.hasAdditive(number))
            wordings << QStringLiteral("%1 %2").arg(number).arg(additiveWording(number));
    }
    return wordings.join(QStringLiteral(", "));
}

} // namespace

TablePrintout allergenListPrintout(const Datenbestand& daten, int filterIndex, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Gericht"), 150, ColumnKind::Text},
                     {QStringLiteral("Gruppe"), 100, ColumnKind::Text}};
    for (const int group : allergenGroups())
        table.columns.append({allergenCodes()[group].code, 20, ColumnKind::Text});
    table.columns.append({QStringLiteral("Zusatzstoffe"), 160, ColumnKind::Text});
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!passesListFilter(filterIndex, rezept))
            continue;
        const AllergenSet codes = recipeAllergens(daten, rezept);
        QStringList row{rezept.name, daten.gruppen.GetGruppe(rezept.gruppe)};
        for (const int group : allergenGroups())
            row << (codes.hasAllergen(group) ? QStringLiteral("x") : QString());
        row << additiveWordings(codes);
        table.rows.append(row);
    }
    TextTable sorted{table.columns, {}};
    for (const int row : sortedOrder(table, SortState{}, locale))
        sorted.rows.append(table.rows[row]);
    QStringList lines = legend();
    lines << QStringLiteral("Betrieb: ______________________________")
          << QStringLiteral("Verantwortlich: ______________________________");
    return {QStringLiteral("Allergen- und Zusatzstoffliste"), lines, sorted};
}

} // namespace tw
