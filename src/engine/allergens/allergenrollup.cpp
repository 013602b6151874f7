// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenrollup.h"

namespace tw {

namespace {

void addIngredient(AllergenSet& codes, const Datenbestand& daten, std::int32_t zutatnr) {
    if (zutatnr >= 0 && static_cast<std::uint32_t>(zutatnr) < daten.zutats.count())
        codes |= daten.zutats[static_cast<std::uint32_t>(zutatnr)].allergene;
}

} // namespace

AllergenSet lineAllergens(const Datenbestand& daten, const TRezeptRec& rezept) {
    AllergenSet codes;
    for (const TRezeptZeileRec& zeile : rezept.zeilen)
        addIngredient(codes, daten, zeile.zutatnr);
    return codes;
}

AllergenSet lineAllergens(const Datenbestand& daten, const RezeptEntwurf& entwurf) {
    AllergenSet codes;
    for (const EntwurfZeile& zeile : entwurf.lines())
        addIngredient(codes, daten, zeile.zutatnr);
    return codes;
}

AllergenSet recipeAllergens(const Datenbestand& daten, const TRezeptRec& rezept) {
    AllergenSet codes = lineAllergens(daten, rezept);
    codes |= rezept.zusatzAllergene;
    return codes;
}

} // namespace tw
