// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tw {

// Finds recipes by the names a till writes: the recipe of exactly that name, or else the one whose name equals it
// ignoring case, when there is exactly one. The recipes in use come first, so that a dish put back on the menu under
// the name of an archived one takes its sales; an archived recipe is found only by a name no other has. Built once,
// so that long files look names up quickly.
class RecipeNames final {
public:
    static constexpr int unknown = -1;
    static constexpr int ambiguous = -2;

    explicit RecipeNames(const Datenbestand& daten);

    // The recipe's index, `unknown` when no recipe has the name, `ambiguous` when two or more have it.
    int find(const QString& name) const;

private:
    struct Index {
        QHash<QString, QList<int>> exact;
        QHash<QString, QList<int>> folded;

        int find(const QString& name) const;
    };

    Index inUse_;
    Index archived_;
};

} // namespace tw
