// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/datenbestand.h"

#include <optional>

namespace tw {

// Stores a draft into a recipe: texts, the numbers read from the draft's texts (0 when unreadable), the group, the
// base-recipe flag and yield, and the lines anew (those naming base recipes with their places). The sales stay as they
// are.
void speichereRezept(const RezeptEntwurf& entwurf, TRezeptRec& rezept);

// Appends a new recipe with empty lines and sales and stores the draft into it; false when there is no memory
// for it.
bool fuegeRezeptAn(Datenbestand& daten, const RezeptEntwurf& entwurf);

// Deletes the recipe at `nr` with its lines and sales; the recipes behind it move up, and the base-recipe lines of
// the others follow them, while the recipe taken out keeps its numbers for its return to the same data. Returns the
// recipe taken out (moved, not copied), or none when `nr` names no recipe or the array could not shrink.
std::optional<TRezeptRec> loescheRezept(Datenbestand& daten, int nr);

// Puts a recipe taken out back at `nr` (moved) into the data it was taken from; the recipes from there on move
// down, and the base-recipe lines of the others follow them. Null when there is no memory for it.
TRezeptRec* fuegeRezeptEin(Datenbestand& daten, int nr, TRezeptRec&& rezept);

// Moves the base-recipe lines naming recipe `from` or a later one by `by` places.
void renumberBaseLines(TRezeptRec& rezept, int from, int by);
void renumberBaseLines(Datenbestand& daten, int from, int by);

} // namespace tw
