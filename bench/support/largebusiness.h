#pragma once

#include "engine/model/datenbestand.h"

namespace tw::bench {

// Fills `daten` with a large business: 5,000 ingredients, 2,000 recipes of 10 lines each, and `salesFactor` times
// 330,000 sales records spread over the three years 2022 to 2024. Deterministic, so every run measures the same
// data; the catalogue and the recipes are the same at every factor.
void buildLargeBusiness(Datenbestand& daten, int salesFactor = 1);

} // namespace tw::bench
