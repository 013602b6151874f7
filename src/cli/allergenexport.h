// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"

#include <QString>

namespace tw::cli {

// The allergen lists that "export" writes beside the window's lists: "allergens" (the recipes, "--filter") and
// "allergens-ingredients".
bool isAllergenList(const QString& name);

// Writes the allergen list the arguments name (LISTE DATEN.zat AUSGABE.csv) in name order.
void exportAllergenList(const ParsedArguments& arguments);

} // namespace tw::cli
