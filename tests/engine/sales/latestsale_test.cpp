// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/latestsale.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The latest day over every recipe, whatever the order of the records; a record whose date is no day of the program
// (as a damaged or foreign file may hold) does not count.
TEST(LatestSale, IsTheLatestProgramDayOverAllRecipes) {
    Datenbestand daten;
    EXPECT_EQ(latestSaleDay(daten), std::nullopt);
    addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
    addRezept(daten, QStringLiteral("Bier"), 1, 3, 20);
    EXPECT_EQ(latestSaleDay(daten), std::nullopt) << "recipes without sales";
    addVerkauf(daten, 1, 2025, 2, 3, 1);
    addVerkauf(daten, 0, 2026, 11, 30, 1);
    addVerkauf(daten, 0, 2026, 9, 1, 1);
    addVerkauf(daten, 1, 2026, 13, 1, 1);
    addVerkauf(daten, 1, 2026, 2, 30, 1);
    addVerkauf(daten, 1, 2200, 1, 1, 1);
    EXPECT_EQ(latestSaleDay(daten), QDate(2026, 11, 30));
}

} // namespace
} // namespace tw::testing
