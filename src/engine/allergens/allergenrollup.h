// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/allergencodes.h"
#include "engine/model/datenbestand.h"

namespace tw {

// The codes a recipe's lines bring with their ingredients: the union of the ingredients' codes, and for a line that
// names a base recipe all the codes of that base recipe (its lines', through the base recipes it uses in turn, and
// those added to it). A line that names no ingredient or recipe brings none.
AllergenSet lineAllergens(const Datenbestand& daten, const TRezeptRec& rezept);
// The same for the lines of a recipe being edited.
AllergenSet lineAllergens(const Datenbestand& daten, const RezeptEntwurf& entwurf);

// A recipe's codes: those of its lines and those the cook added.
AllergenSet recipeAllergens(const Datenbestand& daten, const TRezeptRec& rezept);

} // namespace tw
