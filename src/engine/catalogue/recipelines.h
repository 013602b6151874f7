// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QLocale>

#include <optional>

namespace tw {

// Column positions of the recipes' lines.
struct RezeptZeilenSpalte {
    enum : int { Rezept, Zeile, Art, Name, Menge, Einheit, Gewichtsverlust, Preis };
};

// One row per line of each recipe, or of `recipe` alone, in the editor's order: the recipe's name, the line's place
// from 1, "Zutat" or "Grundrezept", the ingredient's or base recipe's name, the amount and the weight loss as
// general texts, the unit, and the line's cost for the whole recipe with 2 decimals, as the editor shows them.
TextTable recipeLinesTable(const Datenbestand& daten, std::optional<int> recipe, const QLocale& locale);

} // namespace tw
