// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/vathistory.h"

#include <algorithm>

namespace tw {

// Stores one optional VAT history per group and answers which rate held on a day. rateOn stops at
// the first change after the day, so it relies on the day order that setFrom keeps.
bool VatHistory::isEmpty() const {
    return std::none_of(groups_.begin(), groups_.end(), [](const auto& group) { return group.has_value(); });
}

void VatHistory::set(int group, std::optional<GroupVatHistory> history) {
    groups_.at(static_cast<std::size_t>(group)) = std::move(history);
}

std::optional<double> VatHistory::rateOn(int group, QDate day) const {
    const std::optional<GroupVatHistory>& history = of(group);
    if (!history)
        return std::nullopt;
    double rate = history->earlier;
    for (const VatChange& change : history->changes) {
        if (change.from > day)
            break;
        rate = change.rate;
    }
    return rate;
}

void VatHistory::setFrom(int group, QDate day, double rate, double rateUntilNow) {
    GroupVatHistory history = of(group).value_or(GroupVatHistory{rateUntilNow, {}});
    // Dropping every change from the day on keeps the list sorted, as the new change goes to the
    // end.
    history.changes.removeIf([day](const VatChange& change) { return change.from >= day; });
    // With 19 earlier and 7 from 1 July, setting 19 from 1 July removes the change, finds 19
    // holding and leaves the group without a history.
    const double holding = history.changes.isEmpty() ? history.earlier : history.changes.constLast().rate;
    if (rate != holding)
        history.changes.append({day, rate});
    if (history.changes.isEmpty())
        set(group, std::nullopt);
    else
        set(group, std::move(history));
}

} // namespace tw
