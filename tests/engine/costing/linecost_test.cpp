// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/linecost.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

// Pins down the cost of one recipe line: purchase price ÷ purchase amount × amount used ÷ (1 −
// loss ÷ 100). The overload taking bare numbers returns an empty optional when that has no finite
// result; the one taking a stored line looks up price and purchase amount first.
TEST(LineCost, WeightLossRaisesTheProportionalCost) {
    const struct {
        const char* was;
        double preis, zutatMenge, zeilenMenge, verlust, soll;
    } cases[] = {
        {"loss 25", 10.00, 1000, 250, 25, 10.0 / 3},
        {"no loss", 4.99, 6, 1, 0, 4.99 / 6},
        {"loss 20 is 1.25 times", 10, 100, 10, 20, 1.25},
        {"loss 50 doubles", 10, 100, 10, 50, 2},
        {"negative loss lowers", 10, 100, 10, -100, 0.5},
        {"loss above 100 is negative", 10, 100, 10, 150, -2},
        {"nothing used", 10, 100, 0, 0, 0},
    };
    // For "loss 25", 10 ÷ 1000 × 250 = 2.5, and 2.5 ÷ 0.75 = 3.3333.
    for (const auto& c : cases)
        EXPECT_NEAR(zeilenpreis(c.preis, c.zutatMenge, c.zeilenMenge, c.verlust).value(), c.soll, 1e-12) << c.was;
}

TEST(LineCost, FailsOnDivisionByZeroAndOverflow) {
    const double riesig = std::numeric_limits<double>::max();
    EXPECT_FALSE(zeilenpreis(10, 0, 5, 0)) << "purchase amount 0";
    EXPECT_FALSE(zeilenpreis(0, 0, 5, 0)) << "0 ÷ 0";
    EXPECT_FALSE(zeilenpreis(10, 100, 5, 100)) << "loss 100";
    // The largest double times 10 becomes infinite, which counts as a failure and not as a price.
    EXPECT_FALSE(zeilenpreis(riesig, 1, 10, 0)) << "overflow";
    EXPECT_FALSE(zeilenpreis(std::numeric_limits<double>::quiet_NaN(), 1, 1, 0)) << "not a number";
}

TEST(LineCost, StoredLineWithoutIngredientCostsNothing) {
    Datenbestand daten;
    testing::addZutat(daten, QStringLiteral("Mehl"), 10, 1000);
    EXPECT_DOUBLE_EQ(zeilenpreis(daten, {.zutatnr = 0, .menge = 250, .gewichtsverlust = 25}).value(), 10.0 / 3);
    // The catalogue holds only number 0. Numbers past either end give a real 0.0, not the empty
    // optional of a failed calculation.
    EXPECT_EQ(zeilenpreis(daten, {.zutatnr = 1, .menge = 250}), 0.0);
    EXPECT_EQ(zeilenpreis(daten, {.zutatnr = -1, .menge = 250}), 0.0);
}

} // namespace
} // namespace tw
