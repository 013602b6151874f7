// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace tw {

// Finds catalogue ingredients by name and supplier as a supplier's price list names them: the ingredient of exactly
// that name and supplier, or else the one whose name and supplier equal them ignoring case, when there is exactly
// one. Built once, so that long price lists look ingredients up quickly.
class IngredientNames final {
public:
    static constexpr int unknown = -1;
    static constexpr int ambiguous = -2;

    explicit IngredientNames(const Datenbestand& daten);

    // The ingredient's index, `unknown` when none has the name and supplier, `ambiguous` when two or more have them.
    int find(const QString& name, const QString& lieferant) const;

private:
    using Key = QPair<QString, QString>;
    QHash<Key, QList<int>> exact_;
    QHash<Key, QList<int>> folded_;
};

} // namespace tw
