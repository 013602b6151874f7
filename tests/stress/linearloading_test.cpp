#include "engine/core/datafile.h"
#include "engine/csv/csvimport.h"
#include "stress/allocationcounter.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::stress {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZutat;

// A load that moved all earlier records at every hundredth record allocates ten times as much per record at 100,000
// records as at 10,000, and a thousand times as much for 330,000 sales of one recipe as for 100 sales of each of
// 3,300; a load in linear time allocates about the same.
constexpr double smallFactor = 1.5;

::testing::AssertionResult withinSmallFactor(const Allocations& large, const Allocations& thin) {
    if (large.bytes <= smallFactor * thin.bytes && large.calls <= smallFactor * thin.calls)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the large load allocates " << large.bytes << " bytes in " << large.calls
                                         << " calls, the same records spread thin " << thin.bytes << " bytes in "
                                         << thin.calls << " calls";
}

// What the same load allocates `times` times over: a load allocates the same on every run.
Allocations operator*(std::size_t times, const Allocations& a) {
    return {times * a.bytes, times * a.calls};
}

// The files are built with room reserved: adding one record at a time moves the earlier ones at every hundredth.
QByteArray zutatenFile(int count) {
    Datenbestand daten;
    daten.zutats.Reserve(count);
    for (int i = 0; i < count; ++i)
        addZutat(daten, QStringLiteral("Zutat %1").arg(i), 2.5, 1000, QStringLiteral("g"));
    return serializeDatenbestand(daten);
}

// `recipes` recipes of `salesEach` sales each.
QByteArray verkaeufeFile(int recipes, int salesEach) {
    Datenbestand daten;
    daten.rezepte.Reserve(recipes);
    for (int r = 0; r < recipes; ++r) {
        addRezept(daten, QStringLiteral("Gericht %1").arg(r), 4, 12.5, 0);
        daten.rezepte[r].verkaeufe.Reserve(salesEach);
        for (int s = 0; s < salesEach; ++s)
            addVerkauf(daten, r, 2024, 1 + s % 12, 1 + s % 28, 2).db = 7.5;
    }
    return serializeDatenbestand(daten);
}

Allocations parsing(const QByteArray& file, std::uint32_t zutaten, std::uint32_t verkaeufe) {
    Datenbestand target;
    const Allocations allocated = allocationsOf([&] { EXPECT_TRUE(parseDatenbestand(file, target).ok()); });
    std::uint32_t read = 0;
    for (const TRezeptRec& r : target.rezepte)
        read += r.verkaeufe.count();
    EXPECT_EQ(target.zutats.count(), zutaten);
    EXPECT_EQ(read, verkaeufe);
    return allocated;
}

TEST(LinearLoading, HundredThousandIngredientsAllocateNoMorePerIngredientThanTenThousand) {
    const Allocations once = parsing(zutatenFile(100000), 100000, 0);
    const Allocations tenTimes = 10 * parsing(zutatenFile(10000), 10000, 0);
    EXPECT_GE(once.bytes, 100000 * sizeof(TZutatRec)) << "the counter misses the record array's block";
    EXPECT_TRUE(withinSmallFactor(once, tenTimes));
}

TEST(LinearLoading, OneRecipeWith330000SalesAllocatesNoMoreThan3300RecipesOf100) {
    const Allocations thick = parsing(verkaeufeFile(1, 330000), 0, 330000);
    const Allocations thin = parsing(verkaeufeFile(3300, 100), 0, 330000);
    EXPECT_GE(thick.bytes, 330000 * sizeof(TVerkaufRec)) << "the counter misses the record array's block";
    EXPECT_TRUE(withinSmallFactor(thick, thin));
}

QByteArray csvLines(int count) {
    QByteArray csv;
    for (int i = 0; i < count; ++i)
        csv += "Zutat " + QByteArray::number(i) + ";Gro\xC3\x9Fmarkt;Gem\xC3\xBCse;0,25;2,5;10;kg\r\n";
    return csv;
}

Allocations importing(const QByteArray& csv, int lines) {
    Datenbestand daten;
    return allocationsOf([&] { EXPECT_EQ(importZutaten(daten, csv, false, testing::german()), lines); });
}

TEST(LinearLoading, ImportingHundredThousandCsvLinesAllocatesNoMorePerLineThanTenThousand) {
    const Allocations once = importing(csvLines(100000), 100000);
    const Allocations tenTimes = 10 * importing(csvLines(10000), 10000);
    EXPECT_GE(once.bytes, 100000 * sizeof(TZutatRec)) << "the counter misses the record array's block";
    EXPECT_TRUE(withinSmallFactor(once, tenTimes));
}

} // namespace
} // namespace tw::stress
