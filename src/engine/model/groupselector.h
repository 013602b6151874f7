// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/gruppentabelle.h"
#include "engine/model/records.h"

#include <QStringList>

namespace tw {

// The group selector of the recipe and sales lists' filters and the evaluation's rows: 0 "Alle", 1 "Alle
// Speisen", 2 "Alle Getränke", 3 + n group n.
inline constexpr int groupSelectorCount = 3 + Gruppentabelle::anzahl;

// Whether a recipe of group `gruppe` passes the selector at `filterIndex`; −1 (nothing selected) lets none pass.
bool passesFilter(int filterIndex, int gruppe);

// The 43 entries of the selector: "Alle", "Alle Speisen", "Alle Getränke" and the forty group names.
QStringList filterEntries(const Gruppentabelle& gruppen);

// The recipe and sales lists' filters have one entry more, after the selector's: "Archivierte".
inline constexpr int archivedFilterIndex = groupSelectorCount;

// The recipe list's filter has one more after it: "Grundrezepte".
inline constexpr int baseRecipeFilterIndex = archivedFilterIndex + 1;

// Whether a recipe shows in the recipe or sales list filtered at `filterIndex`: the archived recipes at
// "Archivierte" alone, the base recipes in use at "Grundrezepte", the others as the selector lets them pass.
bool passesListFilter(int filterIndex, const TRezeptRec& rezept);
// Whether a recipe is one of the dishes a filter gives the guests' lists (the allergen list, the menu card): as the
// lists' filter, without the base recipes, which are not sold, unless the filter is the one that shows them.
bool passesDishFilter(int filterIndex, const TRezeptRec& rezept);

// The 44 entries of the lists' filters: the selector's and "Archivierte".
QStringList listFilterEntries(const Gruppentabelle& gruppen);

} // namespace tw
