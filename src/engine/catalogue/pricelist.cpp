// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/pricelist.h"

#include "engine/catalogue/ingredientedits.h"
#include "engine/catalogue/ingredientnames.h"
#include "engine/costing/guardedmath.h"
#include "engine/costing/listfigures.h"
#include "engine/csv/csvimport.h"
#include "engine/text/numbertext.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tw {

namespace {

using numbertext::fixed;

// Reads a supplier's price list against the catalogue and shows what it would change, leaving the
// data as it is. `readPriceList` matches rows to ingredients and collects the updates; the two
// table functions then set old against new values, for the ingredients and for the recipes they
// reach. Both get the new records from `withPrice`, so they agree with each other. The updates
// name ingredients by index, so a list belongs with the catalogue it was read against.
constexpr ColumnKind text = ColumnKind::Text;
constexpr ColumnKind number = ColumnKind::Number;

// The fields of a price list's row that it reads, in the CSV import's order.
struct Feld {
    // Positions 2 and 3, the group and the price per unit, are left out because nothing here reads
    // them.
    enum : int { Name = 0, Lieferant = 1, Gesamtpreis = 4, Menge = 5 };
};

// A number of the price list, read with "." or "," as the CSV import reads it and held with the ingredient dialog's
// decimals; nothing when the text is no number or one too large for the field.
std::optional<double> typedValue(const QString& typed, const QLocale& locale) {
    const std::optional<double> value = csvNumber(typed, locale);
    if (!value)
        return std::nullopt;
    // With four decimals 1.23456 is held as 1.2346. The finite check comes after the rounding, so
    // that it covers the value really kept.
    const double held = numbertext::rounded(*value, ingredientDecimals);
    return std::isfinite(held) ? std::optional(held) : std::nullopt;
}

// „Butter“ von „Metro“, or „Butter“ ohne Lieferanten.
QString named(const QString& name, const QString& lieferant) {
    // Both texts go in with one call of `arg`, so a "%2" that is part of the name is not taken for
    // the supplier's place.
    return lieferant.isEmpty() ? QStringLiteral("„%1“ ohne Lieferanten").arg(name)
                               : QStringLiteral("„%1“ von „%2“").arg(name, lieferant);
}

// The change from `alt` to `neu` in % with two decimals; empty when `alt` is 0 or the change is no number.
QString changeText(double alt, double neu, const QLocale& locale) {
    GuardedMath m;
    // From 2 to 2.5 this gives 0.5 / 2 * 100 = 25.00. A failure in one of the three steps is
    // remembered, so one check at the end is enough.
    const double change = m.mul(m.div(m.sub(neu, alt), alt), 100);
    return m.failed() ? QString() : fixed(change, 2, locale);
}

// The price per unit of a price and an amount, or nothing when it cannot be worked out.
std::optional<double> perUnit(double preis, double menge) {
    GuardedMath m;
    const double value = m.div(preis, menge);
    return m.failed() ? std::nullopt : std::optional(value);
}

} // namespace

PriceList readPriceList(QByteArrayView bytes, bool skipHeader, const Datenbestand& daten, const QLocale& locale) {
    const IngredientNames names(daten);
    PriceList list;
    // Each ingredient's place in `updates`, so that a later row replaces the values of an earlier one.
    QHash<int, qsizetype> slotOf;
    // A `return` inside the lambda ends only the current row; the reading goes on with the next
    // one.
    forEachCsvLine(bytes, [&](int lineNumber, const QStringList& fields) {
        if (skipHeader && lineNumber == 1)
            return;
        // Counted before the checks, so that rows which end up in `notApplied` are included.
        ++list.rows;
        // `value` gives an empty text where the row has too few fields, so a short row causes no
        // access out of range.
        const QString& name = fields.value(Feld::Name);
        const QString& lieferant = fields.value(Feld::Lieferant);
        const auto problem = [&](const QString& why) {
            // The line number goes in first and the reason last, so a "%1" or "%2" within a name
            // in the reason stays as it is.
            list.notApplied << QStringLiteral("Zeile %1: %2").arg(lineNumber).arg(why);
        };
        // The result is either an index or one of two markers. Both markers must be dealt with
        // before `nr` goes into an update, as the tables use it as an index unchecked.
        const int nr = names.find(name, lieferant);
        if (nr == IngredientNames::unknown) {
            problem(QStringLiteral("%1 gibt es nicht im Katalog (neu).").arg(named(name, lieferant)));
            return;
        }
        if (nr == IngredientNames::ambiguous) {
            problem(QStringLiteral("Es gibt mehrere Zutaten %1.").arg(named(name, lieferant)));
            return;
        }
        const QString preisText = fields.value(Feld::Gesamtpreis);
        const QString mengeText = fields.value(Feld::Menge);
        // Both texts are read before either is judged, so that a row with two bad cells gets one
        // message naming both.
        const std::optional<double> preis = typedValue(preisText, locale);
        const std::optional<double> menge = typedValue(mengeText, locale);
        if (!preis || !menge) {
            QStringList why;
            if (!preis)
                why << QStringLiteral("Der Gesamtpreis „%1“ ist keine Zahl.").arg(preisText);
            if (!menge)
                why << QStringLiteral("Die Menge „%1“ ist keine Zahl.").arg(mengeText);
            problem(why.join(QLatin1Char(' ')));
            return;
        }
        const PriceUpdate update{nr, *preis, *menge};
        // For rows of ingredients 7, 3 and 7 again, 7 gets place 0 and 3 place 1, and the third
        // row overwrites place 0. A later row with a bad number has returned above and leaves the
        // earlier values standing.
        if (const auto slot = slotOf.constFind(nr); slot != slotOf.cend()) {
            list.updates[*slot] = update;
            return;
        }
        slotOf.insert(nr, list.updates.size());
        list.updates.append(update);
    });
    // Sorting has to wait until all rows are read, because `slotOf` holds places in the unsorted
    // list. No number occurs twice, so the order is definite.
    std::sort(list.updates.begin(), list.updates.end(),
              [](const PriceUpdate& a, const PriceUpdate& b) { return a.nr < b.nr; });
    return list;
}

TZutatRec withPrice(const TZutatRec& zutat, const PriceUpdate& update, const QLocale& locale) {
    // Starting from all values of the ingredient carries over what the update does not name. The
    // result goes into a new record, so `zutat` stays as it was and can be shown as the old side.
    IngredientValues values = ingredientValues(zutat);
    values.preis = update.preis;
    values.menge = update.menge;
    TZutatRec changed;
    storeIngredient(changed, values, locale);
    return changed;
}

TextTable preislisteZutatenTabelle(const PriceList& list, const Datenbestand& daten, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, text},
                     {QStringLiteral("Lieferant"), 130, text},
                     {QStringLiteral("Einheit"), 55, text},
                     {QStringLiteral("Gesamtpreis alt"), 105, number},
                     {QStringLiteral("Gesamtpreis neu"), 105, number},
                     {QStringLiteral("Menge alt"), 80, number},
                     {QStringLiteral("Menge neu"), 80, number},
                     {QStringLiteral("Preis/Einheit alt"), 110, number},
                     {QStringLiteral("Preis/Einheit neu"), 120, number},
                     {QStringLiteral("Änderung (%)"), 95, number},
                     TableColumn::nr()};
    table.rows.reserve(list.updates.size());
    for (const PriceUpdate& update : list.updates) {
        const TZutatRec& alt = daten.zutats[static_cast<std::uint32_t>(update.nr)];
        const TZutatRec neu = withPrice(alt, update, locale);
        // The change in % is worked out from price and amount, not from the stored texts shown in
        // the two columns before it. If either side has no value, its cell stays empty.
        const std::optional<double> altJeEinheit = perUnit(alt.preis, alt.menge);
        const std::optional<double> neuJeEinheit = perUnit(neu.preis, neu.menge);
        table.rows.append({alt.name, alt.lieferant, alt.einheit, fixed(alt.preis, ingredientDecimals, locale),
                           fixed(neu.preis, ingredientDecimals, locale), fixed(alt.menge, ingredientDecimals, locale),
                           fixed(neu.menge, ingredientDecimals, locale),
                           numbertext::inLocale(alt.preisjeeinheit, locale),
                           numbertext::inLocale(neu.preisjeeinheit, locale),
                           altJeEinheit && neuJeEinheit ? changeText(*altJeEinheit, *neuJeEinheit, locale) : QString(),
                           QString::number(update.nr)});
    }
    return table;
}

TextTable preislisteRezepteTabelle(const PriceList& list, const Datenbestand& daten, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 250, text},
                     {QStringLiteral("EK Preis alt"), 90, number},
                     {QStringLiteral("EK Preis neu"), 90, number},
                     {QStringLiteral("Änderung (%)"), 95, number},
                     {QStringLiteral("WE- Quote alt"), 100, number},
                     {QStringLiteral("WE- Quote neu"), 100, number},
                     {QStringLiteral("DB alt"), 75, number},
                     {QStringLiteral("DB neu"), 75, number},
                     {QStringLiteral("Soll-WE-Quote"), 105, number},
                     {QStringLiteral("Über Soll"), 75, text},
                     TableColumn::nr()};
    QHash<int, TZutatRec> ersetzt;
    ersetzt.reserve(list.updates.size());
    for (const PriceUpdate& update : list.updates)
        ersetzt.insert(update.nr, withPrice(daten.zutats[static_cast<std::uint32_t>(update.nr)], update, locale));
    // Two sets of costs over the same data, differing only in the replaced ingredients. `ersetzt`
    // is passed by address, so it is filled before this and not changed afterwards.
    BaseRecipeCosts altCosts(daten, true);
    BaseRecipeCosts neuCosts(daten, true, &ersetzt);
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& r = daten.rezepte[i];
        const auto usesUpdated = [&ersetzt](const TRezeptZeileRec& zeile) { return ersetzt.contains(zeile.zutatnr); };
        // A base recipe whose cost per unit the new prices change, named so that the user sees the way.
        const auto changes = [&](const TGrundrezeptZeileRec& zeile) {
            // Compares the resulting costs instead of looking for updated ingredients, so a base
            // recipe whose cost per unit stays equal does not bring in the recipes that use it.
            return altCosts.perUnit(zeile.rezeptnr) != neuCosts.perUnit(zeile.rezeptnr);
        };
        // Stops at the first such line: of several changed base recipes only the first is named.
        const auto through = std::find_if(r.grundzeilen.begin(), r.grundzeilen.end(), changes);
        const bool direct = std::any_of(r.zeilen.begin(), r.zeilen.end(), usesUpdated);
        // Past this check `through` points to a line whenever `direct` is false, which the name
        // below relies on when it dereferences it.
        if (!direct && through == r.grundzeilen.end())
            continue;
        // Direct use goes first: a recipe reached both ways shows its plain name.
        const QString name = direct
                                 ? r.name
                                 : QStringLiteral("%1 (über Grundrezept „%2“)")
                                       .arg(r.name, daten.rezepte[static_cast<std::uint32_t>(through->rezeptnr)].name);
        const RezeptKennzahlen alt = listFigures(daten, r, altCosts);
        // `ersetzt` is needed beside `neuCosts`, so that the recipe's own ingredient lines see the
        // new prices as well as its base recipes.
        const RezeptKennzahlen neu = listFigures(daten, r, neuCosts, ersetzt);
        const double soll = daten.gruppen.GetGruppeWE(r.gruppe);
        // "ja" needs a quota strictly above the target and is decided on the unrounded value: with
        // a target of 30, a quota of 30.00001 shows as 30.0000 and still says "ja".
        table.rows.append({name, fixed(alt.einkaufspreis, 4, locale), fixed(neu.einkaufspreis, 4, locale),
                           changeText(alt.einkaufspreis, neu.einkaufspreis, locale), fixed(alt.wequote, 4, locale),
                           fixed(neu.wequote, 4, locale), fixed(alt.deckungsbeitrag, 4, locale),
                           fixed(neu.deckungsbeitrag, 4, locale), fixed(soll, 2, locale),
                           neu.wequote > soll ? QStringLiteral("ja") : QString(), QString::number(i)});
    }
    return table;
}

} // namespace tw
