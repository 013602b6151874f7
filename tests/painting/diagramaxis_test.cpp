// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagramaxis.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

using testing::german;

// Derives a diagram's value axis in three steps: largestValue() picks the value to fit,
// axisMaximum() rounds it up to a plain number above it, and axisLabels() writes the scale from
// there down to zero. The fallback of 1 for rows without a positive value leads to an axis up to
// 2, so the scale never collapses to zero.
TEST(DiagramAxis, LargestValueIgnoresNegativesAndDefaultsToOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN entries are passed over wherever they stand, even in first place.
    const struct {
        QList<double> values;
        double largest;
    } cases[] = {
        {{}, 1}, {{0, 0, 0}, 1}, {{-5, -0.5}, 1}, {{3, -40, 37, 12}, 37}, {{nan, 0.37, nan}, 0.37},
    };
    for (const auto& c : cases)
        EXPECT_EQ(largestValue(c.values), c.largest) << c.largest;
}

// 37 has the leading digit 3, so the axis ends at (3 + 1) × 10 = 40. The result lies above the
// value even for a round one: 40 gives 50.
TEST(DiagramAxis, MaximumIsLeadingDigitPlusOneTimesThePowerOfTen) {
    const struct {
        double x;
        double a;
    } cases[] = {
        {37, 40},          {40, 50}, {0.37, 0.4},  {5, 6},    {10, 20},     {9.99, 10},
        {12345.67, 20000}, {1, 2},   {0.01, 0.02}, {99, 100}, {1e18, 2e18}, {123456789012.34, 200000000000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(axisMaximum(c.x), c.a) << c.x;
}

TEST(DiagramAxis, MaximumIsAPositiveNumberForAnyInput) {
    const double inputs[] = {0,
                             -3,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             1e300,
                             1e-300};
    for (const double x : inputs) {
        const double a = axisMaximum(x);
        EXPECT_TRUE(std::isfinite(a) && a > 0) << x << " gives " << a;
        // Near the largest double, 1.8e308, the rule would give 2e308, which is not finite. Beyond
        // 1e300 only a finite positive result is therefore required, not one above x.
        if (x > 0 && x <= 1e300) {
            EXPECT_GT(a, x) << x;
        }
    }
    EXPECT_EQ(axisMaximum(0), 2);
    EXPECT_EQ(axisMaximum(-3), 2);
}

// Eleven labels mark ten equal steps: 40 / 10 = 4 from one to the next. Trailing zeros are
// dropped, so 1 stands between 1,2 and 0,8.
TEST(DiagramAxis, LabelsRunFromTheMaximumDownToZero) {
    EXPECT_EQ(axisLabels(axisMaximum(37), german()),
              (QStringList{"40", "36", "32", "28", "24", "20", "16", "12", "8", "4", "0"}));
    EXPECT_EQ(axisLabels(axisMaximum(largestValue({0, 0})), german()),
              (QStringList{"2", "1,8", "1,6", "1,4", "1,2", "1", "0,8", "0,6", "0,4", "0,2", "0"}));
    EXPECT_EQ(axisLabels(0.4, testing::english()),
              (QStringList{"0.4", "0.36", "0.32", "0.28", "0.24", "0.2", "0.16", "0.12", "0.08", "0.04", "0"}));
}

} // namespace
} // namespace tw
