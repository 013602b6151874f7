#pragma once

#include "engine/model/gruppentabelle.h"

#include <QStringList>

namespace tw {

// The group selector of the recipe and sales lists' filters and the evaluation's rows: 0 "Alle", 1 "Alle
// Speisen", 2 "Alle Getränke", 3 + n group n.
inline constexpr int groupSelectorCount = 3 + Gruppentabelle::anzahl;

// Whether a recipe of group `gruppe` passes the selector at `filterIndex`; −1 (nothing selected) lets none pass.
bool passesFilter(int filterIndex, int gruppe);

// The 43 entries of the selector: "Alle", "Alle Speisen", "Alle Getränke" and the forty group names.
QStringList filterEntries(const Gruppentabelle& gruppen);

} // namespace tw
