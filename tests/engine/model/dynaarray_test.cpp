// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/dynaarray.h"
#include "support/memoryerrors.h"

#include "engine/model/records.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace tw {
namespace {

using Array = TDynaArray<TRezeptZeileRec>;
// The byte counts below, also those inside the expected messages, rest on this size: 100 records
// of 24 bytes are 2400. If the record changes, the build stops here instead of many tests failing
// with odd numbers.
static_assert(sizeof(TRezeptZeileRec) == 24);
constexpr std::uint32_t hundredRecords = 2400;

// A record outside every array, to see whether an array published into a variable.
TRezeptZeileRec outside;
// A pointer that no array can publish tells "left alone" from "set to null".
TRezeptZeileRec* const sentinel = &outside;

// Appends records numbered first, first + 1, ... through their `zutatnr`.
void fill(Array& array, int records, int first = 0) {
    // The result of Add is used without a check, so this helper must not be called where a new
    // block is meant to fail.
    for (int i = 0; i < records; ++i)
        array.Add()->zutatnr = first + i;
}

// Reads through a const array and leaves the cursor where it is, so tests can check the current
// record afterwards.
std::vector<int> numbers(const Array& array) {
    std::vector<int> result;
    for (const TRezeptZeileRec& r : array)
        result.push_back(r.zutatnr);
    return result;
}

std::vector<int> range(int from, int to) {
    std::vector<int> result;
    for (int i = from; i < to; ++i)
        result.push_back(i);
    return result;
}

bool isZero(const TRezeptZeileRec& r) {
    return r.zutatnr == 0 && r.menge == 0 && r.gewichtsverlust == 0;
}

TEST(DynaArray, NewArrayHasNoRecordAndLeavesThePublishedVariableAlone) {
    TRezeptZeileRec* current = sentinel;
    Array array(&current);
    // With no records, each of these calls must do nothing: no position changes and nothing is
    // published, not even a null pointer.
    array.First();
    EXPECT_FALSE(array.WhileNext());
    EXPECT_FALSE(array.Next());
    array.Delete(0);
    array.Change(0, 0);
    EXPECT_EQ(current, sentinel);
    EXPECT_EQ(array.count(), 0u);
    EXPECT_EQ(array.aobjnr(), -1);
    EXPECT_EQ(array.amemsize(), 0u);
    EXPECT_EQ(array.poi(), nullptr);
}

TEST(DynaArray, BlockHoldsRoomForWholeHundredsOfRecords) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);

    fill(array, 1);
    EXPECT_EQ(array.amemsize(), hundredRecords);
    // Kept only to compare addresses; after the block changes it must not be read through.
    const TRezeptZeileRec* firstBlock = array.poi();
    fill(array, 99, 1);
    EXPECT_EQ(array.poi(), firstBlock);
    EXPECT_EQ(array.amemsize(), hundredRecords);

    // The 101st record no longer fits in 100 places, so a block for 200 is taken, 4800 bytes, and
    // the records move there.
    fill(array, 1, 100);
    EXPECT_EQ(array.amemsize(), 2 * hundredRecords);
    EXPECT_NE(array.poi(), firstBlock);
    EXPECT_EQ(numbers(array), range(0, 101));
    EXPECT_EQ(current, &array[100]);

    // Back at 100 records the block shrinks at once, and this too keeps the order of the others.
    array.Delete(0);
    EXPECT_EQ(array.amemsize(), hundredRecords);
    EXPECT_EQ(numbers(array), range(1, 101));

    while (array.count() > 1)
        array.Delete(0);
    EXPECT_EQ(array.amemsize(), hundredRecords);
    // From 100 records down to one the block stays the same; only the removal of the last record
    // gives it back.
    array.Delete(0);
    EXPECT_EQ(array.amemsize(), 0u);
    EXPECT_EQ(array.poi(), nullptr);
}

TEST(DynaArray, AddMakesAZeroFilledRecordCurrent) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    TRezeptZeileRec* first = array.Add();
    *first = {7, 1.5, 20};
    TRezeptZeileRec* second = array.Add();
    *second = {8, 2.5, 30};
    // The place behind the new end stays part of the block and is handed out again by the next
    // Add, which therefore has to clear it.
    array.Delete(1);

    TRezeptZeileRec* again = array.Add();
    EXPECT_TRUE(isZero(*again)) << "the spare room still held the deleted record";
    EXPECT_EQ(current, again);
    EXPECT_EQ(array.aobjnr(), 1);
    EXPECT_EQ(array.aobj(), again);

    // The same holds for records with texts: the new one must not show the name of the deleted
    // one.
    TDynaArray<TZutatRec> texts;
    texts.Add()->name = QStringLiteral("Mehl");
    texts.Delete(0);
    EXPECT_TRUE(texts.Add()->name.isEmpty());
}

TEST(DynaArray, InsertPutsAZeroFilledRecordAtAnIndexFromZeroToCount) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 3, 1);

    // Index 0 pushes all records up by one. The new record's zutatnr is 0 without being set, as it
    // comes zero-filled.
    TRezeptZeileRec* front = array.Insert(0);
    EXPECT_EQ(numbers(array), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(front, &array[0]);
    EXPECT_EQ(current, front);
    EXPECT_EQ(array.aobjnr(), 0);

    array.Insert(2)->zutatnr = 9;
    EXPECT_EQ(numbers(array), (std::vector<int>{0, 1, 9, 2, 3}));
    EXPECT_EQ(array.aobjnr(), 2);

    // The mark on the last record shows that inserting behind it neither moves nor clears it. 5
    // equals the count and is the highest index allowed.
    array[4].menge = 5;
    TRezeptZeileRec* end = array.Insert(5);
    EXPECT_TRUE(isZero(*end));
    EXPECT_EQ(end, &array[5]);
    EXPECT_EQ(array[4].menge, 5);
    EXPECT_EQ(array.count(), 6u);
}

TEST(DynaArray, InsertOutsideZeroToCountReturnsNullAndChangesNothing) {
    // With three records 0 to 3 are allowed, so -1 and 4 are the nearest wrong ones. The second
    // record is made current first, to show that a refused Insert does not move it.
    for (int nr : {-1, 4, 1000}) {
        TRezeptZeileRec* current = nullptr;
        Array array(&current);
        fill(array, 3);
        array.GetObject(1);
        EXPECT_EQ(array.Insert(nr), nullptr) << nr;
        EXPECT_EQ(numbers(array), range(0, 3)) << nr;
        EXPECT_EQ(array.aobjnr(), 1) << nr;
        EXPECT_EQ(current, &array[1]) << nr;
    }
}

TEST(DynaArray, DeleteRemovesTheRecordAndLeavesNoCurrentRecord) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 4);
    // The deleted record is not the current one, and still no record is current afterwards,
    // because those behind it have moved.
    array.Delete(1);
    EXPECT_EQ(numbers(array), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(array.aobj(), nullptr);
    EXPECT_EQ(array.aobjnr(), -1);
    EXPECT_FALSE(array.WhileNext()) << "a walk needs First after a Delete";

    EXPECT_TRUE(array.Next()) << "Next without a current record goes to the first";
    EXPECT_EQ(current, &array[0]);

    array.Delete(2);
    EXPECT_EQ(numbers(array), (std::vector<int>{0, 2}));
}

TEST(DynaArray, DeleteOutsideTheRecordsChangesNothing) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    for (int nr : {-1, 0, 1})
        array.Delete(nr);
    EXPECT_EQ(array.count(), 0u);

    fill(array, 3);
    array.GetObject(2);
    // 3 equals the count: Insert accepts it, Delete does not. The current record survives a
    // refused Delete.
    for (int nr : {-1, 3, 1000})
        array.Delete(nr);
    EXPECT_EQ(numbers(array), range(0, 3));
    EXPECT_EQ(array.aobjnr(), 2);
    EXPECT_EQ(current, &array[2]);
}

TEST(DynaArray, WalkVisitsEveryRecordOnceAndEndsOnTheLast) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 5);

    std::vector<int> seen;
    array.First();
    // First goes to record 0, and the first WhileNext returns true for that same record, so the
    // walk does not skip it.
    while (array.WhileNext())
        seen.push_back(current->zutatnr);
    EXPECT_EQ(seen, range(0, 5));
    EXPECT_EQ(current, &array[4]);
    // After the walk the position is the count, one past the last record, while the published
    // pointer stays on the last one. Code that uses aobjnr after a walk must not take it for a
    // valid index.
    EXPECT_EQ(array.aobjnr(), 5);
    EXPECT_FALSE(array.WhileNext());
    EXPECT_EQ(current, &array[4]);

    // GetObject inside a walk moves the cursor: the walk goes on from that record, seeing it again.
    seen.clear();
    array.First();
    while (array.WhileNext()) {
        seen.push_back(current->zutatnr);
        // The size is 4 only once, right after record 3 was seen, so the jump back happens once
        // and the walk comes to an end.
        if (seen.size() == 4)
            array.GetObject(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 4}));
}

TEST(DynaArray, NextStaysOnTheLastRecord) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 2);
    array.First();
    // Unlike WhileNext, the first Next after First moves straight on to the second record.
    EXPECT_TRUE(array.Next());
    EXPECT_EQ(current, &array[1]);
    EXPECT_FALSE(array.Next());
    // At the end the position stays on the last valid index and does not run past it as in a walk.
    EXPECT_EQ(array.aobjnr(), 1);
    EXPECT_EQ(current, &array[1]);
}

TEST(DynaArray, ChangeSwapsTwoRecordsAndEndsOnTheSecondIndex) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 3);

    array.Change(0, 2);
    EXPECT_EQ(numbers(array), (std::vector<int>{2, 1, 0}));
    // The second index is current and now holds the record that was at 0.
    EXPECT_EQ(array.aobjnr(), 2);
    EXPECT_EQ(current->zutatnr, 0);

    // Swapping a record with itself changes no order but still makes it current.
    array.Change(1, 1);
    EXPECT_EQ(numbers(array), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(current, &array[1]);

    // One wrong index, on either side, is enough to stop the swap and to leave the current record
    // alone.
    for (auto [nr1, nr2] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}})
        array.Change(nr1, nr2);
    EXPECT_EQ(numbers(array), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(current, &array[1]);
}

TEST(DynaArray, ClearReleasesEverything) {
    TRezeptZeileRec* current = nullptr;
    Array array(&current);
    fill(array, 150);
    array.Clear();
    EXPECT_EQ(array.count(), 0u);
    EXPECT_EQ(array.amemsize(), 0u);
    EXPECT_EQ(array.poi(), nullptr);
    // Clear sets the variable to null, so it does not keep pointing into the released block.
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(array.aobjnr(), -1);
    array.First();
    EXPECT_FALSE(array.WhileNext());

    fill(array, 1);
    EXPECT_EQ(array.amemsize(), hundredRecords);
}

TEST(DynaArray, ArraysSharingAVariablePublishTheOneThatMovedLast) {
    TRezeptZeileRec* current = nullptr;
    Array a(&current);
    Array b(&current);
    // Built without a variable, this array keeps its own position but publishes nothing.
    Array silent;
    fill(a, 2);
    fill(b, 2, 10);
    a.GetObject(1);
    EXPECT_EQ(current->zutatnr, 1);
    b.First();
    EXPECT_EQ(current->zutatnr, 10);
    fill(silent, 3);
    silent.GetObject(2);
    EXPECT_EQ(current->zutatnr, 10);
}

// Records holding texts and nested arrays are moved whole when the block changes, and the nested arrays keep
// publishing into their variable.
TEST(DynaArray, RecordsWithTextsAndNestedArraysSurviveEveryMove) {
    TRezeptRec* arezept = nullptr;
    TRezeptZeileRec* azutat = nullptr;
    TDynaArray<TRezeptRec> rezepte(&arezept);
    auto add = [&](TRezeptRec* r, int i) {
        r->name = QStringLiteral("Rezept %1").arg(i);
        // A nested array has to be given its variable for each new recipe, as the outer array does
        // not do it.
        r->zeilen.setPublishTarget(&azutat);
        r->zeilen.Add()->zutatnr = i;
    };
    for (int i = 0; i < 150; ++i)
        add(rezepte.Add(), i);
    // From here on index i holds recipe i - 1. Change(1, 150) therefore swaps recipes 0 and 149,
    // and Delete(75) takes out recipe 74, which moves recipe 0 from index 150 to 149.
    add(rezepte.Insert(0), -1);
    rezepte.Change(1, 150);
    rezepte.Delete(75);

    QStringList names;
    for (TRezeptRec& r : rezepte) {
        r.zeilen.First();
        ASSERT_NE(azutat, nullptr);
        names << r.name;
        // Each recipe got its number in its name and in its only line. If a move parted a recipe
        // from its lines, the two would no longer agree.
        EXPECT_EQ(r.name, QStringLiteral("Rezept %1").arg(azutat->zutatnr));
    }
    ASSERT_EQ(names.size(), 150);
    EXPECT_EQ(names[0], QStringLiteral("Rezept -1"));
    EXPECT_EQ(names[1], QStringLiteral("Rezept 149"));
    EXPECT_EQ(names[149], QStringLiteral("Rezept 0"));
}

// Hands out blocks through the system allocator until told to fail the next one.
class FailingAllocator final : public BlockAllocator {
public:
    bool failNext = false;
    int allocations = 0;

    // The failure is used up by one call, so a test has to set it again for each step that should
    // fail. errno is set because the message for a failed growth ends with it. A refused request
    // is not counted in allocations.
    void* allocate(std::size_t bytes) noexcept override {
        if (failNext) {
            failNext = false;
            errno = ENOMEM;
            return nullptr;
        }
        ++allocations;
        return BlockAllocator::allocate(bytes);
    }
};

// Members are destroyed in reverse order, so the allocator and the published variable have to
// stand before the array, which uses both.
class DynaArrayMemory : public ::testing::Test {
protected:
    const QStringList& reported() const { return memoryErrors.messages; }

    testing::MemoryErrorCollector memoryErrors;

    FailingAllocator allocator;
    TRezeptZeileRec* current = nullptr;
    Array array{&current, allocator};
};

TEST_F(DynaArrayMemory, OnlyTheHundredthRecordStepsAllocate) {
    fill(array, 250);
    for (int i = 0; i < 151; ++i)
        array.Delete(0);
    // Three blocks while growing, at records 1, 101 and 201, and two while shrinking, at 200 and
    // at 100 records.
    EXPECT_EQ(allocator.allocations, 5);

    // 99 records are left, so one more fits. The flag that is still set afterwards proves that the
    // allocator was not asked.
    allocator.failNext = true;
    fill(array, 1);
    EXPECT_EQ(array.count(), 100u);
    EXPECT_TRUE(allocator.failNext) << "adding within the block allocated";
    allocator.failNext = false;
}

TEST_F(DynaArrayMemory, ReservingTakesTheFinalBlockAtOnce) {
    fill(array, 30);
    ASSERT_TRUE(array.Reserve(250));
    // One block for the first 30 records and one for the reserve. 250 is rounded up to 300 places,
    // and the count stays at 30.
    EXPECT_EQ(allocator.allocations, 2);
    EXPECT_EQ(array.amemsize(), 300 * sizeof(TRezeptZeileRec)) << "the block the array has at 250 records";
    EXPECT_EQ(array.count(), 30u);
    fill(array, 220);
    EXPECT_EQ(allocator.allocations, 2) << "filling up to the reserved count moves nothing";
    EXPECT_EQ(array[29].zutatnr, 29);
    EXPECT_TRUE(array.Reserve(10)) << "a smaller count changes nothing";
    EXPECT_EQ(allocator.allocations, 2);

    allocator.failNext = true;
    // A reserve that fails is reported and returned as false; the records stay, so the caller can
    // go on with the array as it is.
    EXPECT_FALSE(array.Reserve(1000));
    EXPECT_EQ(array.count(), 250u);
    EXPECT_EQ(reported().size(), 1);
}

TEST_F(DynaArrayMemory, FirstBlockThatCannotBeAllocatedLeavesTheArrayEmpty) {
    current = sentinel;
    allocator.failNext = true;
    EXPECT_EQ(array.Add(), nullptr);
    // The number in the message tells the step: 1 for a first block, 2 for growing, 3 for
    // shrinking.
    EXPECT_EQ(reported(), QStringList{"Error 1 while trying to allocate 2400 bytes of RAM. Not enough memory."});
    EXPECT_EQ(array.count(), 0u);
    EXPECT_EQ(array.amemsize(), 0u);
    EXPECT_EQ(array.poi(), nullptr);
    // The variable is not set to null either, because no record was made or lost.
    EXPECT_EQ(current, sentinel);
    EXPECT_NE(array.Add(), nullptr) << "the array still works";
}

TEST_F(DynaArrayMemory, GrowingThatFailsLeavesTheRecordsInPlace) {
    fill(array, 100);
    // A current record in the middle shows that neither failed call moves the cursor or the
    // records behind it.
    array.GetObject(42);
    const TRezeptZeileRec* block = array.poi();

    allocator.failNext = true;
    EXPECT_EQ(array.Add(), nullptr);
    allocator.failNext = true;
    EXPECT_EQ(array.Insert(0), nullptr);

    // Growing from 100 to 200 places asks for 4800 bytes. ENOMEM is put in from the macro because
    // its value depends on the platform.
    const QString message =
        QStringLiteral("Error 2 while trying to allocate 4800 bytes of RAM. Not enough memory.%1").arg(ENOMEM);
    EXPECT_EQ(reported(), QStringList({message, message}));
    EXPECT_EQ(numbers(array), range(0, 100));
    EXPECT_EQ(array.poi(), block);
    EXPECT_EQ(array.amemsize(), hundredRecords);
    EXPECT_EQ(array.aobjnr(), 42);
    EXPECT_EQ(current, &array[42]);
}

TEST_F(DynaArrayMemory, ShrinkingThatFailsKeepsTheRecord) {
    fill(array, 101);
    array.GetObject(7);
    allocator.failNext = true;
    // Going from 101 to 100 records needs a new block of 2400 bytes. If there is none, Delete
    // takes nothing out and keeps the larger block, so a caller cannot count on the record being
    // gone.
    array.Delete(0);
    EXPECT_EQ(reported(), QStringList{"Error 3 while trying to allocate 2400 bytes of RAM. Not enough memory."});
    EXPECT_EQ(numbers(array), range(0, 101));
    EXPECT_EQ(array.amemsize(), 2 * hundredRecords);
    EXPECT_EQ(current, &array[7]);

    // The failure was used up, so the same call now succeeds and removes record 0.
    array.Delete(0);
    EXPECT_EQ(numbers(array), range(1, 101));
}

TEST_F(DynaArrayMemory, DeletingTheLastRecordNeedsNoMemory) {
    fill(array, 1);
    allocator.failNext = true;
    // With no record left the block is only released, so deleting the last record works even when
    // memory is short.
    array.Delete(0);
    EXPECT_EQ(array.count(), 0u);
    EXPECT_TRUE(reported().isEmpty());
    // The flag is still set, as nothing was allocated, and is cleared by hand.
    allocator.failNext = false;
}

} // namespace
} // namespace tw
