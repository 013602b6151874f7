// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/portionscaling.h"
#include "engine/costing/rezeptentwurf.h"
#include "engine/model/datenbestand.h"

#include <QLocale>

namespace tw {

// What "Mengen berechnen" scales with the base recipes' ingredients in place of the lines that name them: `input`
// (the editor's lines, as `scalingInput` makes them from `entwurf`) with each line naming a base recipe replaced by
// that base recipe's own lines, in their order, for the share of its yield the line takes, and so on through the
// base recipes those use. A line of m units at a weight loss of v percent takes m × 100 ÷ (100 − v) units of the
// yield; each ingredient line counts its amount and its cost times that share of the yield and keeps its own weight
// loss. A line that names no recipe, closes a cycle, or takes no readable share (a loss of 100 % or more, a yield of
// 0) stays as it is.
ScalingInput expandBaseRecipes(const Datenbestand& daten, const RezeptEntwurf& entwurf, const ScalingInput& input);

} // namespace tw
