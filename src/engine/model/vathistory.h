// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>

#include <array>
#include <optional>

namespace tw {

// A VAT rate and the first day it holds on.
struct VatChange {
    QDate from;
    double rate = 0;
    bool operator==(const VatChange&) const = default;
};

// The rates one group had over time: `earlier` up to the day before the first change, then each change's rate up to
// the day before the next. The changes are in order of their days, one a day at most, and never empty.
struct GroupVatHistory {
    double earlier = 0;
    QList<VatChange> changes;
    bool operator==(const GroupVatHistory&) const = default;
};

// The VAT rates of the forty groups as they held on past days. A group without a history has had the group table's
// rate on every day.
class VatHistory final {
public:
    static constexpr int groupCount = 40;

    bool isEmpty() const;
    const std::optional<GroupVatHistory>& of(int group) const { return groups_.at(static_cast<std::size_t>(group)); }
    void set(int group, std::optional<GroupVatHistory> history);

    // The rate of `group` on `day`, or none when the group has no history.
    std::optional<double> rateOn(int group, QDate day) const;
    // `rate` holds from `day` on, and every earlier day keeps the rate it had: the history's, or `rateUntilNow` for
    // a group that has none yet. Changes from `day` on give way; a change to the rate that holds already is none.
    void setFrom(int group, QDate day, double rate, double rateUntilNow);

    bool operator==(const VatHistory&) const = default;

private:
    std::array<std::optional<GroupVatHistory>, groupCount> groups_;
};

} // namespace tw
