/*
 * Indexes the recipe names once, exactly and case-folded, and answers each lookup from the exact
 * index first.
 */
#include "engine/sales/recipenames.h"

namespace tw {

namespace {

int only(const QList<int>& recipes) {
    return recipes.size() == 1 ? recipes.first() : RecipeNames::ambiguous;
}

} // namespace

RecipeNames::RecipeNames(const Datenbestand& daten) {
    int nr = 0;
    for (const TRezeptRec& rezept : daten.rezepte) {
        exact_[rezept.name].append(nr);
        folded_[rezept.name.toCaseFolded()].append(nr);
        ++nr;
    }
}

int RecipeNames::find(const QString& name) const {
    // An exact hit settles the search: with "Tee" and "TEE" stored, "Tee" is found but "tee" is
    // ambiguous.
    if (const auto same = exact_.constFind(name); same != exact_.cend())
        return only(*same);
    if (const auto folded = folded_.constFind(name.toCaseFolded()); folded != folded_.cend())
        return only(*folded);
    return unknown;
}

} // namespace tw
