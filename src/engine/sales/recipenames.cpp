// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/recipenames.h"

namespace tw {

namespace {

// Numbers the recipes in stored order, files each number under its exact and its case-folded name,
// and answers from the recipes in use before the archived ones. Ambiguity ends the search where it
// arises: with "Suppe" and "suppe" in use, "Suppe" finds the first, while "SUPPE" is ambiguous
// even if one archived recipe is called that.
int only(const QList<int>& recipes) {
    return recipes.size() == 1 ? recipes.first() : RecipeNames::ambiguous;
}

} // namespace

RecipeNames::RecipeNames(const Datenbestand& daten) {
    int nr = 0;
    for (const TRezeptRec& rezept : daten.rezepte) {
        Index& index = rezept.archiviert ? archived_ : inUse_;
        index.exact[rezept.name].append(nr);
        index.folded[rezept.name.toCaseFolded()].append(nr);
        // Counts archived recipes too, so that the number is the position in `daten.rezepte`
        // whichever index holds it.
        ++nr;
    }
}

int RecipeNames::find(const QString& name) const {
    const int found = inUse_.find(name);
    return found == unknown ? archived_.find(name) : found;
}

int RecipeNames::Index::find(const QString& name) const {
    if (const auto same = exact.constFind(name); same != exact.cend())
        return only(*same);
    if (const auto same = folded.constFind(name.toCaseFolded()); same != folded.cend())
        return only(*same);
    return unknown;
}

} // namespace tw
