// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenrollup.h"

#include <QSet>

namespace tw {

namespace {

void addIngredient(AllergenSet& codes, const Datenbestand& daten, std::int32_t zutatnr) {
    if (zutatnr >= 0 && static_cast<std::uint32_t>(zutatnr) < daten.zutats.count())
        codes |= daten.zutats[static_cast<std::uint32_t>(zutatnr)].allergene;
}

void addBaseRecipe(AllergenSet& codes, const Datenbestand& daten, std::int32_t rezeptnr, QSet<std::int32_t>& seen);

// The codes of a recipe's lines: its ingredients', and those of the base recipes it uses with theirs.
void addLines(AllergenSet& codes, const Datenbestand& daten, const TRezeptRec& rezept, QSet<std::int32_t>& seen) {
    for (const TRezeptZeileRec& zeile : rezept.zeilen)
        addIngredient(codes, daten, zeile.zutatnr);
    for (const TGrundrezeptZeileRec& zeile : rezept.grundzeilen)
        addBaseRecipe(codes, daten, zeile.rezeptnr, seen);
}

// A base recipe brings all its codes, the added ones too; each is taken once, so a cycle ends.
void addBaseRecipe(AllergenSet& codes, const Datenbestand& daten, std::int32_t rezeptnr, QSet<std::int32_t>& seen) {
    if (rezeptnr < 0 || static_cast<std::uint32_t>(rezeptnr) >= daten.rezepte.count() || seen.contains(rezeptnr))
        return;
    seen.insert(rezeptnr);
    const TRezeptRec& grundrezept = daten.rezepte[static_cast<std::uint32_t>(rezeptnr)];
    addLines(codes, daten, grundrezept, seen);
    codes |= grundrezept.zusatzAllergene;
}

} // namespace

AllergenSet lineAllergens(const Datenbestand& daten, const TRezeptRec& rezept) {
    AllergenSet codes;
    QSet<std::int32_t> seen;
    addLines(codes, daten, rezept, seen);
    return codes;
}

AllergenSet lineAllergens(const Datenbestand& daten, const RezeptEntwurf& entwurf) {
    AllergenSet codes;
    QSet<std::int32_t> seen;
    for (const EntwurfZeile& zeile : entwurf.lines()) {
        if (zeile.grundrezept)
            addBaseRecipe(codes, daten, zeile.zutatnr, seen);
        else
            addIngredient(codes, daten, zeile.zutatnr);
    }
    return codes;
}

AllergenSet recipeAllergens(const Datenbestand& daten, const TRezeptRec& rezept) {
    AllergenSet codes = lineAllergens(daten, rezept);
    codes |= rezept.zusatzAllergene;
    return codes;
}

} // namespace tw
