// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

namespace tw::bench {

// Fills `daten` with a large business: 5,000 ingredients, 2,000 recipes of 10 lines each, and `salesFactor` times
// 330,000 sales records spread over the three years 2022 to 2024. Deterministic, so every run measures the same
// data; the catalogue and the recipes are the same at every factor.
void buildLargeBusiness(Datenbestand& daten, int salesFactor = 1);

// Makes the first 200 recipes base recipes three levels deep (100 of ingredients alone, 70 that use two of those, 30
// that use two of the second level), each yielding 5 l, and gives every other recipe two base-recipe lines, one of
// the third level and one of the first.
void addBaseRecipes(Datenbestand& daten);

} // namespace tw::bench
