#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/datenbestand.h"

#include <optional>

namespace tw {

// Stores a draft into a recipe: texts, the numbers read from the draft's texts (0 when unreadable), the group, the
// hidden flag, and the lines anew. The sales stay as they are.
void speichereRezept(const RezeptEntwurf& entwurf, TRezeptRec& rezept);

// Appends a new recipe with empty lines and sales and stores the draft into it; false when there is no memory
// for it.
bool fuegeRezeptAn(Datenbestand& daten, const RezeptEntwurf& entwurf);

// Deletes the recipe at `nr` with its lines and sales; the recipes behind it move up. Returns the recipe taken out
// (moved, not copied), or none when `nr` names no recipe or the array could not shrink.
std::optional<TRezeptRec> loescheRezept(Datenbestand& daten, int nr);

} // namespace tw
