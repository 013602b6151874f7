// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QDate>
#include <QHash>

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// Finds a recipe's first sales record of a day, as verkaufDesTages does, without walking its sales each time: a
// recipe's days are looked up by a walk the first few times and from an index of the first record of each day
// after that, so that recording many sales costs the same however many records a recipe holds. Building the index
// costs as much as some dozen walks, and memory besides, so a recipe that gets a few sales only is walked.
//
// It follows the sales of the data it is asked about as long as they change only in place (a record of the same
// day), by records added at the end, or by records taken off the end; whoever moves records to other positions
// (deleting or inserting before the end, deleting or inserting a recipe) or replaces the data has it forget.
class SalesDays final {
public:
    // The lookups of a recipe walked before its index is built: inserting a record's day into the index takes some
    // dozen times as long as comparing it in a walk.
    static constexpr std::uint8_t walksBeforeIndex = 16;

    // The first record of `day` in the sales of `rezept`, recipe `recipe` of the data; null when there is none.
    TVerkaufRec* find(int recipe, TRezeptRec& rezept, QDate day);
    // The recipe's records moved.
    void forget(int recipe);
    // The recipes or their records moved, or the data was replaced.
    void forgetAll();

private:
    // The first position of each day in a recipe's sales, for its records up to `covered`.
    struct Index {
        QHash<std::uint32_t, std::uint32_t> first;
        // The days of `first` by their position, so that records taken off the end leave it.
        std::vector<std::uint32_t> byPosition;
        std::uint32_t covered = 0;
    };

    // Brings a recipe's index up to its sales as they are now.
    static void follow(Index& index, const TRezeptRec& rezept);

    // The lookups walked so far, one count for each recipe, up to the walks an index costs.
    std::vector<std::uint8_t> walks_;
    std::vector<std::unique_ptr<Index>> indexes_;
};

} // namespace tw
