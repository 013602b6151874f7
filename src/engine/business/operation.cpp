// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/operation.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Holds the checks and refusal texts that operations share, so that an index is tested before it
// reaches a record array. Zero and above is tested first, because −1 would turn into 4294967295 in
// the cast.
bool OperationContext::isIngredient(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten.zutats.count();
}

bool OperationContext::isRecipe(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten.rezepte.count();
}

QString noIngredientRefusal() {
    return QStringLiteral("Diese Zutat gibt es nicht.");
}

QString noRecipeRefusal() {
    return QStringLiteral("Dieses Rezept gibt es nicht.");
}

QString noGroupRefusal() {
    return QStringLiteral("Diese Rezeptgruppe gibt es nicht.");
}

// NaN and both infinities fail; an empty list passes.
bool areNumbers(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

} // namespace tw
