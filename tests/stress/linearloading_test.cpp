// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/csvimport.h"
#include "engine/storage/datafile.h"
#include "stress/allocationcounter.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QTemporaryDir>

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

// The shape of the large business of the benchmarks: 5,000 ingredients, 2,000 recipes of 10 lines, and
// `salesEach` sales per recipe (165 for its 330,000 sales, 1,650 for ten times that), written to `path`.
void writeBusiness(const QString& path, int salesEach) {
    Datenbestand daten;
    daten.zutats.Reserve(5000);
    for (int i = 0; i < 5000; ++i)
        addZutat(daten, QStringLiteral("Zutat %1").arg(i), 2.5, 1000, QStringLiteral("g"));
    daten.rezepte.Reserve(2000);
    for (int r = 0; r < 2000; ++r) {
        TRezeptRec* rezept = daten.AddRezept();
        rezept->name = QStringLiteral("Gericht %1").arg(r);
        rezept->portionen = 4;
        rezept->zeilen.Reserve(10);
        for (int z = 0; z < 10; ++z)
            *rezept->zeilen.Add() = {(r * 10 + z) % 5000, 0.25, 0};
        rezept->verkaeufe.Reserve(salesEach);
        for (int v = 0; v < salesEach; ++v) {
            TVerkaufRec* verkauf = rezept->verkaeufe.Add();
            verkauf->jahr = 2022 + v % 3;
            verkauf->monat = 1 + v % 12;
            verkauf->tag = 1 + v % 28;
            verkauf->portionen = 2;
        }
    }
    testing::writeFile(path, serializeDatenbestand(daten));
}

// The bytes of the record arrays' blocks.
std::size_t recordBlockBytes(const Datenbestand& daten) {
    std::size_t bytes = daten.zutats.amemsize() + daten.rezepte.amemsize();
    for (const TRezeptRec& r : daten.rezepte)
        bytes += r.zeilen.amemsize() + r.verkaeufe.amemsize();
    return bytes;
}

// Reading a data file from disk works in blocks: at the large business and at ten times its sales it allocates the
// record arrays, the texts and one block of the file, so ten times the sales allocate about ten times the sales'
// records, and never a buffer for the whole file (166 MB at ten times the sales).
TEST(LinearLoading, ReadingTheLargeBusinessFromDiskAllocatesTheRecordsAndOneBlockAtBothSizes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    std::size_t salesBytes[2] = {};
    const int salesEach[2] = {165, 1650};
    for (int size = 0; size < 2; ++size) {
        writeBusiness(path, salesEach[size]);
        Datenbestand daten;
        const Allocations allocated = allocationsOf([&] { EXPECT_TRUE(LoadOptionsFile(daten, path).ok()); });
        ASSERT_EQ(daten.rezepte.count(), 2000U);
        ASSERT_EQ(daten.rezepte[1999].verkaeufe.count(), std::uint32_t(salesEach[size]));
        const std::size_t records = recordBlockBytes(daten);
        EXPECT_GE(allocated.bytes, records) << "the counter misses the record arrays";
        // Besides the records: the texts (under 1 MB here) and the block the file is read in.
        EXPECT_LE(allocated.bytes, records + 2 * 1024 * 1024) << salesEach[size] << " sales per recipe";
        EXPECT_LE(allocated.calls, 5000U * 6 + 2000U * 4 + 100) << salesEach[size] << " sales per recipe";
        salesBytes[size] = allocated.bytes;
    }
    EXPECT_LE(salesBytes[1], 10 * salesBytes[0]) << "ten times the sales allocate more than ten times as much";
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
