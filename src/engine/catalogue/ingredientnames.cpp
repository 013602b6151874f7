// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/ingredientnames.h"

namespace tw {

namespace {

// Looks up ingredients through two hash tables, one keyed by the exact name and supplier and one
// by their case-folded forms, each listing the positions that share a key. The positions are those
// at construction, so a catalogue that has since been renumbered needs a new object.
int only(const QList<int>& ingredients) {
    return ingredients.size() == 1 ? ingredients.first() : IngredientNames::ambiguous;
}

} // namespace

IngredientNames::IngredientNames(const Datenbestand& daten) {
    exact_.reserve(daten.zutats.count());
    folded_.reserve(daten.zutats.count());
    int nr = 0;
    for (const TZutatRec& zutat : daten.zutats) {
        exact_[{zutat.name, zutat.lieferant}].append(nr);
        folded_[{zutat.name.toCaseFolded(), zutat.lieferant.toCaseFolded()}].append(nr);
        ++nr;
    }
}

int IngredientNames::find(const QString& name, const QString& lieferant) const {
    // An exact match is final, even an ambiguous one. With "Salz" and "salz" from one supplier,
    // "Salz" finds the first alone, while "SALZ" goes on to the folded table and is ambiguous.
    if (const auto same = exact_.constFind({name, lieferant}); same != exact_.cend())
        return only(*same);
    if (const auto folded = folded_.constFind({name.toCaseFolded(), lieferant.toCaseFolded()});
        folded != folded_.cend())
        return only(*folded);
    return unknown;
}

} // namespace tw
