// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/printdistances.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Looks up four distances at five resolutions. Margin and gap are rounded to the nearest pixel: at
// 1200 dpi six grid offsets make 708.66, so the margin is 709. The grid offset keeps its fraction,
// and the pen width is cut down, 11.81 to 11.
TEST(PrintDistances, FollowTheResolutionWithTheirOwnRounding) {
    const struct {
        int dpi;
        int margin;
        int gap;
        double gridOffset;
        int penWidth;
    } cases[] = {
        {300, 177, 59, 29.5276171803, 2},     {600, 354, 118, 59.0552343607, 5},
        {100, 59, 20, 9.8425390601, 1}, // the pen's 0.98 drops to 0 and is raised to one pixel
        {1200, 709, 236, 118.1104687214, 11}, {96, 57, 19, 9.4488374977, 1},
    };
    for (const auto& c : cases) {
        const PrintDistances d = printDistances(c.dpi);
        EXPECT_EQ(d.margin, c.margin) << c.dpi;
        EXPECT_EQ(d.gap, c.gap) << c.dpi;
        EXPECT_NEAR(d.gridOffset, c.gridOffset, 1e-9) << c.dpi;
        EXPECT_EQ(d.penWidth, c.penWidth) << c.dpi;
    }
}

} // namespace
} // namespace tw
