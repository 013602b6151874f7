#pragma once

#include "engine/model/datenbestand.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tw {

// Finds recipes by the names a till writes: the recipe of exactly that name, or else the one whose name equals it
// ignoring case, when there is exactly one. Built once, so that long files look names up quickly.
class RecipeNames final {
public:
    static constexpr int unknown = -1;
    static constexpr int ambiguous = -2;

    explicit RecipeNames(const Datenbestand& daten);

    // The recipe's index, `unknown` when no recipe has the name, `ambiguous` when two or more have it.
    int find(const QString& name) const;

private:
    QHash<QString, QList<int>> exact_;
    QHash<QString, QList<int>> folded_;
};

} // namespace tw
