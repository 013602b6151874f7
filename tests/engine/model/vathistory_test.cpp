// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/vathistory.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Checks how a history of VAT rates answers for a day and how a new rate rewrites it. A group's
// history is its earliest rate followed by dated changes in ascending order; rateOn reads it and
// setFrom replaces everything from the given day on. A group whose rate never changed has no
// history at all, which of and rateOn report as nullopt, so setFrom must be told the rate valid
// until now.
const QDate from2026(2026, 1, 1);
const QDate july2027(2027, 7, 1);

// A food group at 19 % until 2025, 7 % from 2026 and 10 % from July 2027.
GroupVatHistory threeRates() {
    return {19, {{from2026, 7}, {july2027, 10}}};
}

TEST(VatHistory, ADayHasTheRateOfTheLastChangeOnOrBeforeIt) {
    VatHistory history;
    history.set(3, threeRates());
    // The days lie on both sides of each change: 31 December 2025 still has 19, 1 January 2026
    // already has 7.
    const struct {
        QDate day;
        double rate;
    } days[] = {
        {QDate(1900, 1, 1), 19}, {QDate(2025, 12, 31), 19}, {from2026, 7}, {QDate(2027, 6, 30), 7},
        {july2027, 10},          {QDate(2199, 12, 31), 10},
    };
    for (const auto& d : days)
        EXPECT_EQ(history.rateOn(3, d.day), d.rate) << d.day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(history.rateOn(4, from2026), std::nullopt) << "a group without a history";
    EXPECT_FALSE(history.isEmpty());
    EXPECT_TRUE(VatHistory().isEmpty());
}

TEST(VatHistory, ARateFromADayKeepsTheEarlierDaysAndReplacesTheLaterOnes) {
    const QDate today(2027, 1, 3);
    const struct {
        const char* name;
        std::optional<GroupVatHistory> before;
        QDate day;
        double rate;
        std::optional<GroupVatHistory> after;
    } cases[] = {
        {"a group without a history keeps its rate until then", std::nullopt, from2026, 7,
         GroupVatHistory{19, {{from2026, 7}}}},
        {"the rate it has already is no change", std::nullopt, from2026, 19, std::nullopt},
        {"a later day adds a change", GroupVatHistory{19, {{from2026, 7}}}, today, 10,
         GroupVatHistory{19, {{from2026, 7}, {today, 10}}}},
        {"an earlier day drops the changes from then on", threeRates(), from2026, 8,
         GroupVatHistory{19, {{from2026, 8}}}},
        {"the rate of the day before takes the day's change back", GroupVatHistory{19, {{from2026, 7}, {today, 10}}},
         today, 7, GroupVatHistory{19, {{from2026, 7}}}},
        {"back to the earliest rate leaves no history", GroupVatHistory{19, {{from2026, 7}}}, from2026, 19,
         std::nullopt},
        {"a day before the first change moves it", GroupVatHistory{19, {{from2026, 7}}}, QDate(2025, 7, 1), 7,
         GroupVatHistory{19, {{QDate(2025, 7, 1), 7}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VatHistory history;
        // Passing nullopt leaves group 3 without a history, the starting point of the first two
        // cases.
        history.set(3, c.before);
        // The rate until now counts only for a group without a history.
        history.setFrom(3, c.day, c.rate, c.before ? 99 : 19);
        // A 99 in the result would mean that the passed rate was used although the group had a
        // history.
        EXPECT_EQ(history.of(3), c.after);
        // Group 3 is the only one set, so once its last change is gone the whole history must be
        // empty.
        EXPECT_EQ(history.isEmpty(), !c.after.has_value());
    }
}

} // namespace
} // namespace tw
