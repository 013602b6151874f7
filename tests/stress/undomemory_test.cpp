// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "stress/allocationcounter.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::stress {
namespace {

using testing::addRezept;
using testing::addVerkauf;

constexpr int recipes = 100;
constexpr int daysEach = 3650;

// Ten years of daily sales of a hundred recipes: 365,000 sales records, 17 MB.
void tenYearsOfSales(Betrieb& betrieb) {
    Datenbestand daten;
    daten.rezepte.Reserve(recipes);
    for (int r = 0; r < recipes; ++r) {
        addRezept(daten, QStringLiteral("Gericht %1").arg(r), 4, 12.5, 0);
        daten.rezepte[r].verkaeufe.Reserve(daysEach);
        const QDate first(2014, 1, 1);
        for (int d = 0; d < daysEach; ++d) {
            const QDate day = first.addDays(d);
            addVerkauf(daten, r, day.year(), day.month(), day.day(), 3).db = 7.5;
        }
    }
    betrieb.replaceWith(daten);
}

// A step holds what its operation changed: recording a sale keeps one record or two, deleting a recipe moves the
// recipe with its ten years of sales into the step without copying them. The memory a step allocates does not grow
// with the data, so the steps kept stay far below the data's size.
TEST(UndoMemory, AStepAllocatesWhatItChangedNotTheData) {
    Betrieb betrieb;
    tenYearsOfSales(betrieb);
    const std::size_t salesBytes = std::size_t{recipes} * daysEach * sizeof(TVerkaufRec);

    const Allocations newDay = allocationsOf([&] {
        ASSERT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 1, 1), 2}).refused());
    });
    const Allocations sameDay = allocationsOf([&] {
        ASSERT_FALSE(betrieb.run(RecordSale{1, QDate(2020, 5, 5), 2}).refused());
    });
    const Allocations deletion = allocationsOf([&] { ASSERT_FALSE(betrieb.run(DeleteRecipe{2}).refused()); });
    RecordProperty("recordSaleNewDayBytes", static_cast<int>(newDay.bytes));
    RecordProperty("recordSaleSameDayBytes", static_cast<int>(sameDay.bytes));
    RecordProperty("deleteRecipeBytes", static_cast<int>(deletion.bytes));
    constexpr std::size_t small = 1024;
    EXPECT_LT(newDay.bytes, small);
    EXPECT_LT(sameDay.bytes, small);
    EXPECT_LT(deletion.bytes, small) << "the recipe's " << daysEach * sizeof(TVerkaufRec) << " bytes of sales";

    const Allocations hundredSteps = allocationsOf([&] {
        for (int i = 0; i < 50; ++i) {
            betrieb.run(RecordSale{3 + i, QDate(2024, 2, 1), 1});
            betrieb.run(DeleteRecipe{3});
        }
    });
    RecordProperty("hundredStepsBytes", static_cast<int>(hundredSteps.bytes));
    EXPECT_LT(hundredSteps.bytes, salesBytes / 100);
    EXPECT_EQ(betrieb.history().size(), UndoHistory::kept);
}

} // namespace
} // namespace tw::stress
