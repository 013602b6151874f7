// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/datenbestand.h"

#include <QString>
#include <QStringList>

namespace tw {

// The names of the recipes other than `nr` that have a line naming recipe `nr`, in list order.
QStringList baseRecipeUsers(const Datenbestand& daten, int nr);

// Why the base recipe `nr` cannot be deleted: the recipes that use it, up to five by name; empty when none does.
QString baseRecipeInUseRefusal(const Datenbestand& daten, int nr);

// Why a line cannot go into recipe `nr` (the index after the last for a new one): it names a base recipe that is
// not there, the recipe itself, or one that uses the recipe (the message names the chain a cycle would close);
// empty when it can, and for every ingredient line.
QString baseRecipeLineRefusal(const Datenbestand& daten, int nr, const EntwurfZeile& zeile);

// Why the draft cannot be stored as recipe `nr` (the index after the last for a new recipe): a base-recipe line
// that names no recipe or would close a cycle (the message names the chain), or a base recipe that other recipes
// use and the draft makes an ordinary recipe; empty when it can.
QString baseRecipeDraftRefusal(const Datenbestand& daten, int nr, const RezeptEntwurf& entwurf);

} // namespace tw
