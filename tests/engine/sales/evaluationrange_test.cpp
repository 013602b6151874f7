// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/evaluationrange.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Checks that the starting range runs from 1 January to the given day, and that keptInOrder, when
// the start lies after the end, moves the other date onto the one just set. A range already in
// order stays as it is.
TEST(EvaluationRange, StartsWithTheYearSoFarAndTheDateSetLastWins) {
    EXPECT_EQ(startingRange(QDate(2024, 3, 5)), (EvaluationRange{QDate(2024, 1, 1), QDate(2024, 3, 5)}));
    const QDate early(2024, 2, 1);
    const QDate late(2024, 5, 1);
    const struct {
        EvaluationRange range;
        SetDate set;
        EvaluationRange kept;
    } cases[] = {
        {{early, late}, SetDate::Start, {early, late}},
        {{early, late}, SetDate::Ende, {early, late}},
        {{late, early}, SetDate::Start, {late, late}},
        {{late, early}, SetDate::Ende, {early, early}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptInOrder(c.range, c.set), c.kept) << int(c.set);
}

} // namespace
} // namespace tw::testing
