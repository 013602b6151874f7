// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// What an operation on the business's data changed, so that the window refills just that; or why it refused, in
// German, when it changed nothing.
struct Change {
    enum Part : unsigned {
        Catalogue = 1u << 0, // the ingredients
        Recipes = 1u << 1,   // recipes, their lines and fields
        Sales = 1u << 2,     // sales records
        Groups = 1u << 3,    // the group table's names and rates
    };
    static constexpr unsigned everything = Catalogue | Recipes | Sales | Groups;

    unsigned parts = 0;
    // The recipe whose record or sales changed; −1 when none or several.
    int recipe = -1;
    QString refusal;
    // The refusal is a record array's message that memory ran out.
    bool outOfMemory = false;

    bool refused() const { return !refusal.isEmpty(); }

    static Change of(unsigned parts, int recipe = -1) { return {parts, recipe, {}, false}; }
    static Change refusedBecause(const QString& why) { return {0, -1, why, false}; }
};

} // namespace tw
