// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesrecording.h"

#include "engine/costing/listfigures.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;

// Revenue and cost are sums of binary fractions, so they are compared with a tolerance and not for
// equality.
constexpr double genau = 1e-9;

// The figures of one day's record, filled by position in the tests, so the order of the fields
// must stay. `wequote` is the cost of goods in percent of net revenue, and `db` is net revenue
// less cost of goods.
struct Erwartet {
    int portionen;
    double umsatznetto;
    double umsatzbrutto;
    double wareneinsatz;
    double wequote;
    double db;
};

void expectVerkauf(const TVerkaufRec& v, const Erwartet& e) {
    EXPECT_EQ(v.portionen, e.portionen);
    EXPECT_NEAR(v.umsatznetto, e.umsatznetto, genau);
    EXPECT_NEAR(v.umsatzbrutto, e.umsatzbrutto, genau);
    EXPECT_NEAR(v.wareneinsatz, e.wareneinsatz, genau);
    EXPECT_NEAR(v.wequote, e.wequote, genau);
    EXPECT_NEAR(v.db, e.db, genau);
}

// A recipe of group 0 (VAT 19 %) selling at 11.90 whose portion costs 1.50: half of an ingredient bought at 3.00
// per unit, one portion per recipe, with the given weight loss on the line.
struct SalesRecording : ::testing::Test {
    // Must stay the first member: the two indices below are initialised by calls that already add
    // to it, and members are initialised in the order of their declaration.
    Datenbestand daten;
    int zutat = addZutat(daten, QStringLiteral("Lachs"), 3.0, 1.0);
    int rezept = addRezept(daten, QStringLiteral("Lachsteller"), 1, 11.90, 0);
    const QDate tag{2024, 3, 5};

    void SetUp() override { addZeile(daten, rezept, zutat, 0.5); }
    // A reference into the data, so tests can change price, portions or lines between two sales.
    TRezeptRec& rec() { return daten.rezepte[static_cast<std::uint32_t>(rezept)]; }
};

// Three portions bring 3 × 11.90 = 35.70 gross, which is 35.70 / 1.19 = 30.00 net. They cost 3 ×
// 1.50 = 4.50, which is 15 % of net and leaves 25.50. The two portions sold later on that day are
// added to the same record.
TEST_F(SalesRecording, SameDayAddsToOneRecord) {
    const TVerkaufRec* erster = recordSale(daten, rezept, tag, 3).record;
    ASSERT_NE(erster, nullptr);
    ASSERT_EQ(rec().verkaeufe.count(), 1u);
    EXPECT_EQ(erster->jahr, 2024);
    EXPECT_EQ(erster->monat, 3);
    EXPECT_EQ(erster->tag, 5);
    expectVerkauf(*erster, {3, 30.00, 35.70, 4.50, 15, 25.50});

    const TVerkaufRec* zweiter = recordSale(daten, rezept, tag, 2).record;
    ASSERT_EQ(rec().verkaeufe.count(), 1u);
    // The pointer returned leads to the recipe's own record, not to a copy.
    EXPECT_EQ(zweiter, &rec().verkaeufe[0]);
    expectVerkauf(rec().verkaeufe[0], {5, 50.00, 59.50, 7.50, 15, 42.50});
}

// The fourth sale finds the record of 4 March although it is not the latest, giving 2 + 4 = 6
// portions. 5 March 2023 differs from the first day in the year only and still gets its own
// record. Earlier days are appended, not sorted in.
TEST_F(SalesRecording, OtherDaysAppendInRecordingOrder) {
    recordSale(daten, rezept, tag, 1);
    recordSale(daten, rezept, QDate(2024, 3, 4), 2);
    recordSale(daten, rezept, QDate(2023, 3, 5), 3);
    recordSale(daten, rezept, QDate(2024, 3, 4), 4);

    ASSERT_EQ(rec().verkaeufe.count(), 3u);
    const struct { int jahr, monat, tag, portionen; } erwartet[] = {{2024, 3, 5, 1}, {2024, 3, 4, 6}, {2023, 3, 5, 3}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        const TVerkaufRec& v = rec().verkaeufe[i];
        EXPECT_EQ(v.jahr, erwartet[i].jahr) << i;
        EXPECT_EQ(v.monat, erwartet[i].monat) << i;
        EXPECT_EQ(v.tag, erwartet[i].tag) << i;
        EXPECT_EQ(v.portionen, erwartet[i].portionen) << i;
    }
}

// Without net revenue there is nothing to divide by, so the quota is 0, and the contribution is
// the negative cost.
TEST_F(SalesRecording, GrossPriceZeroRecordsOnlyTheCost) {
    rec().vkbrutto = 0;
    expectVerkauf(*recordSale(daten, rezept, tag, 3).record, {3, 0, 0, 4.50, 0, -4.50});
}

// A loss of 50 % doubles what must be bought: the list figures give 3.00 a portion, 9.00 for
// three. The sale still records 3 × 1.50 = 4.50.
TEST_F(SalesRecording, CostOfGoodsLeavesOutWeightLoss) {
    rec().zeilen[0].gewichtsverlust = 50;
    const TVerkaufRec* v = recordSale(daten, rezept, tag, 3).record;
    EXPECT_NEAR(v->wareneinsatz, 4.50, genau);
    EXPECT_NEAR(listFigures(daten, rec()).einkaufspreis * 3, 9.00, genau);
}

// A cost per portion would mean dividing by zero here, so the cost is recorded as 0 while the
// revenue counts in full.
TEST_F(SalesRecording, RecipeWithoutPortionsCostsNothing) {
    rec().portionen = 0;
    expectVerkauf(*recordSale(daten, rezept, tag, 3).record, {3, 30.00, 35.70, 0, 0, 30.00});
}

// The later sale is added at its own prices, and the earlier part is not valued again: net 30 + 2
// × 20 = 70, gross 35.70 + 47.60 = 83.30, cost 4.50 + 2 × 2.50 = 9.50. The quota comes from the
// day's sums, 9.50 of 70, and is not an average of the two sales.
TEST_F(SalesRecording, EachRecordingFreezesThePricesOfItsMoment) {
    recordSale(daten, rezept, tag, 3);
    daten.zutats[static_cast<std::uint32_t>(zutat)].preis = 5.0; // portion now costs 2.50
    rec().vkbrutto = 23.80;
    expectVerkauf(*recordSale(daten, rezept, tag, 2).record, {5, 70.00, 83.30, 9.50, 9.50 * 100 / 70, 60.50});
}

// At -100 % the divisor 1 + VAT / 100 is zero, so the sale adds no net revenue. Gross and cost
// still grow to 59.50 and 7.50, and the quota becomes 7.50 of 30, which is 25 %. On a new day net
// stays 0, and with it the quota.
TEST_F(SalesRecording, VatOfMinusHundredLeavesNetRevenueAsItWas) {
    recordSale(daten, rezept, tag, 3);
    daten.gruppen.SetGruppeMwst(0, -100);
    expectVerkauf(*recordSale(daten, rezept, tag, 2).record, {5, 30.00, 59.50, 7.50, 25, 22.50});
    expectVerkauf(*recordSale(daten, rezept, tag.addDays(1), 2).record, {2, 0, 23.80, 3.00, 0, -3.00});
}

// Data may hold two records for one day. The first in stored order takes the sale, and the two are
// not merged.
TEST_F(SalesRecording, FirstOfTwoRecordsOfTheDayGetsTheAddition) {
    addVerkauf(daten, rezept, 2024, 3, 5, 1);
    addVerkauf(daten, rezept, 2024, 3, 5, 7);
    EXPECT_EQ(recordSale(daten, rezept, tag, 2).record, &rec().verkaeufe[0]);
    EXPECT_EQ(rec().verkaeufe[0].portionen, 3);
    EXPECT_EQ(rec().verkaeufe[1].portionen, 7);
}

// The only recipe has index 0, so -1 and 1 lie just outside on either side. The year 70000 makes a
// valid QDate, so a check of its validity alone would let it through.
TEST_F(SalesRecording, RefusesWhatCannotBeRecorded) {
    const struct {
        int rezept;
        QDate tag;
        SaleRefusal refusal;
    } cases[] = {
        {-1, tag, SaleRefusal::NoRecipe},
        {1, tag, SaleRefusal::NoRecipe},
        {rezept, QDate(), SaleRefusal::InvalidDay},
        {rezept, QDate(70000, 1, 1), SaleRefusal::InvalidDay},
    };
    for (const auto& c : cases) {
        const RecordedSale sale = recordSale(daten, c.rezept, c.tag, 1);
        EXPECT_EQ(sale.record, nullptr);
        EXPECT_EQ(sale.refusal, c.refusal);
        EXPECT_FALSE(saleRefusalText(c.refusal).isEmpty());
    }
    EXPECT_EQ(rec().verkaeufe.count(), 0u);

    // Portions beyond what the record holds leave the day's record untouched.
    recordSale(daten, rezept, tag, std::numeric_limits<std::int32_t>::max() - 1);
    // One more than the largest 32-bit number would result, so the sum has to be checked before it
    // is stored.
    const RecordedSale refused = recordSale(daten, rezept, tag, 2);
    EXPECT_EQ(refused.record, nullptr);
    EXPECT_EQ(refused.refusal, SaleRefusal::TooManyPortions);
    EXPECT_EQ(saleRefusalText(refused.refusal), "Der Abverkauf wurde nicht erfasst: Mehr als 2147483647 Portionen an "
                                                "einem Tag können nicht gespeichert werden.");
    EXPECT_EQ(rec().verkaeufe[0].portionen, std::numeric_limits<std::int32_t>::max() - 1);
    // The revenue is about 2.6e10, where neighbouring doubles lie some 4e-6 apart, so the usual
    // tolerance would be too strict.
    EXPECT_NEAR(rec().verkaeufe[0].umsatzbrutto, 11.90 * (std::numeric_limits<std::int32_t>::max() - 1), 1e-3);
}

// The serialised data, to show that a refused sale changed nothing.
QByteArray bytes(const Datenbestand& daten) {
    return serializeDatenbestand(daten);
}

// A double ends near 1.8e308, so 1e308 times 200,000,000 overflows. The comparison of the
// serialised bytes covers all that is saved, not only the fields a test would think of.
TEST_F(SalesRecording, RefusesASaleWhoseFiguresWouldOverflowAndChangesNothing) {
    rec().vkbrutto = 1e308;
    const QByteArray before = bytes(daten);
    const RecordedSale sale = recordSale(daten, rezept, tag, 200'000'000);
    EXPECT_EQ(sale.record, nullptr);
    EXPECT_EQ(sale.refusal, SaleRefusal::FiguresTooLarge);
    EXPECT_EQ(saleRefusalText(sale.refusal), "Der Abverkauf wurde nicht erfasst: Umsatz, Wareneinsatz oder "
                                             "Deckungsbeitrag dieses Tages wären zu groß, um gespeichert zu werden.");
    EXPECT_EQ(rec().verkaeufe.count(), 0u) << "no record is appended";
    EXPECT_EQ(bytes(daten), before);

    // One portion fits; the next 200,000,000 on that day would overflow the day's sums and leave them as they were.
    ASSERT_NE(recordSale(daten, rezept, tag, 1).record, nullptr);
    const QByteArray withOne = bytes(daten);
    EXPECT_EQ(recordSale(daten, rezept, tag, 200'000'000).refusal, SaleRefusal::FiguresTooLarge);
    EXPECT_EQ(bytes(daten), withOne);
    EXPECT_EQ(rec().verkaeufe[0].portionen, 1);
    EXPECT_EQ(rec().verkaeufe[0].umsatzbrutto, 1e308);

    // Sums that overflow only when added to the day's record are refused as well.
    rec().vkbrutto = 1e300;
    // 1e300 × 100,000,000 is 1e308 and fits. The same again would bring the day to 2e308, so the
    // check has to cover the sum and not just the new sale.
    ASSERT_NE(recordSale(daten, rezept, tag.addDays(1), 100'000'000).record, nullptr);
    const QByteArray withTwo = bytes(daten);
    EXPECT_EQ(recordSale(daten, rezept, tag.addDays(1), 100'000'000).refusal, SaleRefusal::FiguresTooLarge);
    EXPECT_EQ(bytes(daten), withTwo);
}

TEST_F(SalesRecording, RefusesASaleWhoseFiguresCannotBeComputed) {
    // A price that is no number, as a data file may hold it, would make the day's revenue none either.
    rec().vkbrutto = std::numeric_limits<double>::quiet_NaN();
    const QByteArray before = bytes(daten);
    const RecordedSale sale = recordSale(daten, rezept, tag, 3);
    EXPECT_EQ(sale.record, nullptr);
    // A figure that is no number gets a refusal of its own, apart from the one for figures that
    // are too large.
    EXPECT_EQ(sale.refusal, SaleRefusal::FiguresNotComputable);
    EXPECT_FALSE(saleRefusalText(sale.refusal).isEmpty());
    EXPECT_EQ(bytes(daten), before);

    // A cost of goods that overflows on its own is left out like any failed line, so it records.
    rec().vkbrutto = 11.90;
    daten.zutats[static_cast<std::uint32_t>(zutat)].preis = std::numeric_limits<double>::infinity();
    ASSERT_NE(recordSale(daten, rezept, tag, 3).record, nullptr);
    EXPECT_EQ(rec().verkaeufe[0].wareneinsatz, 0);
}

// Each price is tried with each number of portions. Whether a sale is refused does not matter
// here: what is stored must be finite in any case.
TEST_F(SalesRecording, RecordedFiguresAreAlwaysFinite) {
    const double werte[] = {0,
                            1,
                            -1,
                            11.90,
                            1e150,
                            -1e300,
                            1e308,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double vkbrutto : werte) {
        for (const int portionen : {1, 2, 100'000'000, std::numeric_limits<std::int32_t>::max()}) {
            // Fresh data for each pair, so that no sum carries over from the one before.
            Datenbestand d;
            const int r = testing::addRezept(d, QStringLiteral("R"), 1, vkbrutto, 0);
            const RecordedSale sale = recordSale(d, r, tag, portionen);
            // Callers may test either the pointer or the reason: a record comes back exactly when
            // nothing was refused.
            EXPECT_EQ(sale.record != nullptr, sale.refusal == SaleRefusal::None);
            // After a refusal the list is empty, and the loop checks nothing.
            for (const TVerkaufRec& v : d.rezepte[0].verkaeufe) {
                for (const double wert : {v.umsatznetto, v.umsatzbrutto, v.wareneinsatz, v.wequote, v.db})
                    EXPECT_TRUE(std::isfinite(wert)) << vkbrutto << " × " << portionen;
            }
        }
    }
}

} // namespace
} // namespace tw
