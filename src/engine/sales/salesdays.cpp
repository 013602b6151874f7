// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesdays.h"

#include "engine/sales/salesrecording.h"

#include <algorithm>
#include <optional>

namespace tw {

namespace {

// A day as one number; none for a record whose month or day no calendar day has, which no sale finds.
std::optional<std::uint32_t> dayKey(int jahr, int monat, int tag) {
    if (jahr < 0 || jahr > 0xFFFF || monat < 1 || monat > 12 || tag < 1 || tag > 31)
        return std::nullopt;
    // The day takes the low 5 bits, the month the next 4 and the year those above, so no two days
    // share a key: 15.03.2024 gives 2024 * 512 + 3 * 32 + 15 = 1036399.
    return static_cast<std::uint32_t>(jahr) << 9 | static_cast<std::uint32_t>(monat) << 5 |
           static_cast<std::uint32_t>(tag);
}

} // namespace

TVerkaufRec* SalesDays::find(int recipe, TRezeptRec& rezept, QDate day) {
    const std::optional<std::uint32_t> key = day.isValid() ? dayKey(day.year(), day.month(), day.day()) : std::nullopt;
    if (recipe < 0 || !key)
        return nullptr;
    const auto slot = static_cast<std::size_t>(recipe);
    if (slot >= walks_.size())
        walks_.resize(slot + 1);
    // The first 16 lookups of a recipe walk its sales; the 17th is the first to build and use the
    // index.
    if (walks_[slot] < walksBeforeIndex) {
        ++walks_[slot];
        return verkaufDesTages(rezept, day.year(), day.month(), day.day());
    }
    if (slot >= indexes_.size())
        indexes_.resize(slot + 1);
    std::unique_ptr<Index>& index = indexes_[slot];
    if (!index)
        index = std::make_unique<Index>();
    // Has to come before the lookup, so that the position found lies within the sales as they are
    // now.
    follow(*index, rezept);
    const auto found = index->first.constFind(*key);
    return found == index->first.cend() ? nullptr : &rezept.verkaeufe[*found];
}

void SalesDays::follow(Index& index, const TRezeptRec& rezept) {
    const std::uint32_t count = rezept.verkaeufe.count();
    // `byPosition` is in rising order of position, so the days whose first record was taken off
    // the end are all at its back.
    while (!index.byPosition.empty() && index.first.value(index.byPosition.back()) >= count) {
        index.first.remove(index.byPosition.back());
        index.byPosition.pop_back();
    }
    if (index.covered == 0)
        index.first.reserve(count);
    // Goes back to `count` after records were taken off, so that records added there later are
    // read: covered 5 with 3 records left continues at 3.
    for (index.covered = std::min(index.covered, count); index.covered < count; ++index.covered) {
        const TVerkaufRec& v = rezept.verkaeufe[index.covered];
        const std::optional<std::uint32_t> key = dayKey(v.jahr, v.monat, v.tag);
        // A later record of the same day is passed over, which keeps the first one as the answer.
        if (key && !index.first.contains(*key)) {
            index.first.insert(*key, index.covered);
            index.byPosition.push_back(*key);
        }
    }
}

void SalesDays::forget(int recipe) {
    const auto slot = static_cast<std::size_t>(recipe);
    // Starts the count of walks afresh as well, so the index is built again only if many more
    // lookups follow.
    if (slot < walks_.size())
        walks_[slot] = 0;
    if (slot < indexes_.size())
        indexes_[slot].reset();
}

void SalesDays::forgetAll() {
    walks_.clear();
    indexes_.clear();
}

} // namespace tw
