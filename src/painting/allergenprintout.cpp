// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/allergenprintout.h"

#include "engine/allergens/allergenrollup.h"
#include "engine/model/groupselector.h"
#include "engine/tables/sorting.h"
#include "engine/text/numbertext.h"

#include <algorithm>

namespace tw {

namespace {

// The group letters with their names, in two lines of seven.
QStringList legend() {
    QStringList names;
    // `allergenGroups()` yields indexes into `allergenCodes()`, so letter and name come from the
    // same entry.
    for (const int group : allergenGroups())
        names << QStringLiteral("%1 %2").arg(allergenCodes()[group].code, allergenCodes()[group].name);
    // With seven groups or fewer the second line is an empty string; any beyond fourteen would
    // lengthen it.
    return {QStringLiteral("Allergene: ") + names.mid(0, 7).join(QStringLiteral(", ")),
            names.mid(7).join(QStringLiteral(", "))};
}

QString additiveWordings(const AllergenSet& codes) {
    QStringList wordings;
    // Additive numbers count from 1, so `additiveCount` itself is a valid number and the loop
    // includes it.
    for (int number = 1; number <= additiveCount; ++number) {
        if (codes.hasAdditive(number))
            wordings << QStringLiteral("%1 %2").arg(number).arg(additiveWording(number));
    }
    return wordings.join(QStringLiteral(", "));
}

// The legend's rows: each code and additive of `used` with its name or wording.
QList<QStringList> legendRows(const AllergenSet& used) {
    QList<QStringList> rows;
    const QList<AllergenCode>& all = allergenCodes();
    for (int i = 0; i < all.size(); ++i) {
        // A group gets a row if either test holds, any other code only if `namesAllergen` does.
        // The two empty cells fill the row up to the menu card's three columns.
        if (used.namesAllergen(i) || (all[i].isGroup() && used.hasAllergen(i)))
            rows.append({QStringLiteral("%1 %2").arg(all[i].code, all[i].name), {}, {}});
    }
    for (int number = 1; number <= additiveCount; ++number) {
        if (used.hasAdditive(number))
            rows.append({QStringLiteral("%1 %2").arg(number).arg(additiveWording(number)), {}, {}});
    }
    return rows;
}

} // namespace

TablePrintout menuCardPrintout(const Datenbestand& daten, int filterIndex, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Gericht"), 260, ColumnKind::Text},
                     {QStringLiteral("Kennzeichen"), 120, ColumnKind::Text},
                     {QStringLiteral("Preis"), 70, ColumnKind::Number}};
    const TextComparison names(locale);
    AllergenSet used;
    for (int gruppe = 0; gruppe < Gruppentabelle::anzahl; ++gruppe) {
        // Pointers into `daten.rezepte` spare copying whole records during the sort; they hold
        // because nothing here changes that list.
        QList<const TRezeptRec*> dishes;
        for (const TRezeptRec& rezept : daten.rezepte) {
            if (rezept.gruppe == gruppe && passesDishFilter(filterIndex, rezept))
                dishes.append(&rezept);
        }
        // Leaving before the heading is appended keeps a group without shown dishes off the card
        // altogether.
        if (dishes.isEmpty())
            continue;
        // The sort is stable, so dishes whose names compare equal keep their order from
        // `daten.rezepte`.
        std::stable_sort(dishes.begin(), dishes.end(), [&names](const TRezeptRec* a, const TRezeptRec* b) {
            return names.compare(a->name, b->name) < 0;
        });
        table.rows.append({daten.gruppen.GetGruppe(gruppe), {}, {}});
        for (const TRezeptRec* rezept : dishes) {
            const AllergenSet codes = recipeAllergens(daten, *rezept);
            // The union grows with every dish printed, and the legend can be built only once the
            // last group is done.
            used |= codes;
            // A dish without codes gets a blank cell instead of empty brackets.
            table.rows.append({rezept->name, codes.isEmpty() ? QString() : QStringLiteral("(%1)").arg(codes.text()),
                               numbertext::fixed(rezept->vkbrutto, 2, locale)});
        }
    }
    // From here on the local `legend` hides the function of the same name above.
    const QList<QStringList> legend = legendRows(used);
    if (!legend.isEmpty()) {
        table.rows.append({QStringLiteral("Kennzeichen:"), {}, {}});
        // Appending a list of rows adds them one by one, so each becomes a table row of its own.
        table.rows.append(legend);
    }
    return {QStringLiteral("Speisekarte"), {QStringLiteral("Preise in Euro einschließlich Mehrwertsteuer")}, table};
}

TablePrintout allergenListPrintout(const Datenbestand& daten, int filterIndex, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Gericht"), 150, ColumnKind::Text},
                     {QStringLiteral("Gruppe"), 100, ColumnKind::Text}};
    // One column per group, in the order of `allergenGroups()`. The loop that writes the ticks
    // runs over the same list, and cells belong to columns by position, so both must keep the same
    // order.
    for (const int group : allergenGroups())
        table.columns.append({allergenCodes()[group].code, 20, ColumnKind::Text});
    table.columns.append({QStringLiteral("Zusatzstoffe"), 160, ColumnKind::Text});
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!passesDishFilter(filterIndex, rezept))
            continue;
        const AllergenSet codes = recipeAllergens(daten, rezept);
        QStringList row{rezept.name, daten.gruppen.GetGruppe(rezept.gruppe)};
        for (const int group : allergenGroups())
            row << (codes.hasAllergen(group) ? QStringLiteral("x") : QString());
        row << additiveWordings(codes);
        table.rows.append(row);
    }
    // The rows are sorted only when complete: `sortedOrder` returns row indexes, and copying whole
    // rows by index keeps each dish's ticks and additives beside its name.
    TextTable sorted{table.columns, {}};
    for (const int row : sortedOrder(table, SortState{}, locale))
        sorted.rows.append(table.rows[row]);
    QStringList lines = legend();
    lines << QStringLiteral("Betrieb: ______________________________")
          << QStringLiteral("Verantwortlich: ______________________________");
    return {QStringLiteral("Allergen- und Zusatzstoffliste"), lines, sorted};
}

} // namespace tw
