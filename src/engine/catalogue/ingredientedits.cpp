#include "engine/catalogue/ingredientedits.h"

#include "engine/costing/preisjeeinheit.h"

#include <QSet>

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
    QStringList& texts_;
    QSet<QString> seen_;
};

} // namespace

IngredientChoices ingredientChoices(const Datenbestand& daten) {
    IngredientChoices choices;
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

bool deleteIngredient(Datenbestand& daten, int nr) {
    if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten.zutats.count() || ingredientInUse(daten, nr))
        return false;
    // The entry goes first (its texts with it): when the catalogue cannot be shrunk, the lines still name the
    // entries they named.
    const std::uint32_t before = daten.zutats.count();
    daten.zutats.Delete(nr);
    if (daten.zutats.count() == before)
        return false;
    for (TRezeptRec& rezept : daten.rezepte) {
        for (TRezeptZeileRec& zeile : rezept.zeilen) {
            if (zeile.zutatnr > nr)
                --zeile.zutatnr;
        }
    }
    return true;
}

} // namespace tw
