// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/ingredientedits.h"

#include "engine/costing/preisjeeinheit.h"

#include <QSet>

#include <algorithm>

namespace tw {

namespace {

// Collects distinct texts in the order they first appear.
class DistinctTexts final {
public:
    explicit DistinctTexts(QStringList& texts) : texts_(texts) {}
    void add(const QString& text) {
        if (!seen_.contains(text)) {
            seen_.insert(text);
            texts_.append(text);
        }
    }

private:
    // Refers to the caller's list, which must outlive this object.
    QStringList& texts_;
    // Holds the same texts as the list, so that a repeat is found by hash instead of searching the
    // list for each ingredient.
    QSet<QString> seen_;
};

} // namespace

IngredientChoices ingredientChoices(const Datenbestand& daten) {
    IngredientChoices choices;
    // The collectors write straight into the lists of `choices`, so one pass over the catalogue
    // fills all three.
    DistinctTexts lieferanten(choices.lieferanten);
    DistinctTexts gruppen(choices.gruppen);
    DistinctTexts einheiten(choices.einheiten);
    for (const TZutatRec& zutat : daten.zutats) {
        lieferanten.add(zutat.lieferant);
        gruppen.add(zutat.gruppe);
        einheiten.add(zutat.einheit);
    }
    return choices;
}

IngredientValues ingredientValues(const TZutatRec& zutat) {
    return {zutat.name, zutat.lieferant, zutat.gruppe, zutat.einheit, zutat.menge, zutat.preis};
}

void storeIngredient(TZutatRec& zutat, const IngredientValues& values, const QLocale& locale) {
    zutat.name = values.name;
    zutat.lieferant = values.lieferant;
    zutat.gruppe = values.gruppe;
    // Computed from the incoming values, not from the record, whose price and amount are still the
    // old ones here.
    zutat.preisjeeinheit = preisJeEinheitText(values.preis, values.menge, locale);
    zutat.preis = values.preis;
    zutat.menge = values.menge;
    zutat.einheit = values.einheit;
}

bool ingredientInUse(const Datenbestand& daten, int nr) {
    for (const TRezeptRec& rezept : daten.rezepte) {
        for (const TRezeptZeileRec& zeile : rezept.zeilen) {
            if (zeile.zutatnr == nr)
                return true;
        }
    }
    return false;
}

QString recipeNamesText(const QStringList& names) {
    constexpr qsizetype named = 5;
    QStringList users;
    users.reserve(names.size());
    for (const QString& name : names)
        users.append(QStringLiteral("„%1“").arg(name));
    // Eight names give the first five, separated by commas, and then "und 3 weiteren Rezepten".
    if (users.size() > named)
        return users.first(named).join(QStringLiteral(", ")) +
               QStringLiteral(" und %1 weiteren Rezepten").arg(users.size() - named);
    // Three names give "„A“, „B“ und „C“": all but the last joined by commas, then the last.
    if (users.size() > 1)
        return users.first(users.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + users.last();
    // Gives the single name, or an empty text for an empty list, where first() would need an
    // element.
    return users.value(0);
}

QString ingredientInUseRefusal(const Datenbestand& daten, int nr) {
    QStringList users;
    for (const TRezeptRec& rezept : daten.rezepte) {
        const auto uses = [nr](const TRezeptZeileRec& zeile) { return zeile.zutatnr == nr; };
        if (std::any_of(rezept.zeilen.begin(), rezept.zeilen.end(), uses))
            users.append(rezept.name);
    }
    if (users.isEmpty())
        return {};
    return QStringLiteral("Diese Zutat kann nicht gelöscht werden, da sie in %1 verwendet wird.")
        .arg(recipeNamesText(users));
}

bool deleteIngredient(Datenbestand& daten, int nr) {
    // The range is checked before the search for uses. As no line names `nr` past this point, the
    // renumbering below has no line to handle that would lose its ingredient.
    if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten.zutats.count() || ingredientInUse(daten, nr))
        return false;
    // The entry goes first (its texts with it): when the catalogue cannot be shrunk, the lines still name the
    // entries they named.
    const std::uint32_t before = daten.zutats.count();
    daten.zutats.Delete(nr);
    // An unchanged count is how a failed deletion shows; returning here keeps the lines in step
    // with the catalogue.
    if (daten.zutats.count() == before)
        return false;
    for (TRezeptRec& rezept : daten.rezepte) {
        for (TRezeptZeileRec& zeile : rezept.zeilen) {
            // After deleting entry 3, lines naming 4 and 5 name 3 and 4, and a line naming 2
            // stays. Base-recipe lines are numbered by recipe and are not touched.
            if (zeile.zutatnr > nr)
                --zeile.zutatnr;
        }
    }
    return true;
}

} // namespace tw
