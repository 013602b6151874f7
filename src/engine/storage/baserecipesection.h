// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/storage/sectionkinds.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tw {

// A line of a recipe that names a base recipe, as its section holds it: the base recipe by index and name, so that a
// line a program without base recipes left behind while it deleted recipes names no other recipe.
struct BaseLineEntry {
    std::uint32_t position = 0;
    std::uint32_t recipe = 0;
    QString name;
    double menge = 0;
    double gewichtsverlust = 0;
    bool operator==(const BaseLineEntry&) const = default;
};

// What the section holds of one recipe, named by its index and name: whether it is a base recipe, its yield, and
// its lines that name base recipes.
struct BaseRecipeEntry {
    std::uint32_t recipe = 0;
    QString name;
    bool zutatenrezeptur = false;
    double ertrag = 0;
    QString ertragEinheit;
    QList<BaseLineEntry> lines;
    bool operator==(const BaseRecipeEntry&) const = default;
};
using BaseRecipeEntries = QList<BaseRecipeEntry>;

// The section "GRRZ": a U32 count, then for each recipe, by ascending index, its U32 index, its name as a Text, a U32
// of flags (1: a base recipe), its yield as an F64 and a Text (the unit; empty: the portions), a U32 count of lines
// and the lines by ascending position, each its U32 position, the base recipe's U32 index and name, the amount and
// the weight loss as F64.
const SectionCodec<BaseRecipeEntries>& baseRecipeSection();

// The entries of the recipes in `daten` that are base recipes or use one, by ascending index.
BaseRecipeEntries baseRecipeEntries(const Datenbestand& daten);

// Sets the recipes' base-recipe data from the section just read: an entry applies to the recipe at its index when
// that recipe has its name, and a line when the base recipe it names has that name. What names no recipe so is
// dropped from the section.
void takeBaseRecipes(Datenbestand& daten);

// Writes the recipes' base-recipe data into the section; without any there is no section, so that such a file is
// written as before.
void storeBaseRecipes(Datenbestand& daten);

} // namespace tw
