/*
 * Checks how recordSale books sold portions into a recipe's list of daily sales records. A call
 * either adds to the record of that day or appends a new one, and returns a pointer to it, or null
 * when it refuses. Amounts are worked out from the prices valid at the call and added up, while
 * the cost ratio and the margin follow from the new totals. The fixture provides one recipe, which
 * the tests change before or between calls.
 */
#include "sales/salesrecording.h"

#include "costing/listfigures.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;

// Absolute tolerance for sums of doubles, far below a cent.
constexpr double genau = 1e-9;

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
    // Must stay declared before the two numbers below: members initialise in this order, and their
    // initialisers already add to the data.
    Datenbestand daten;
    int zutat = addZutat(daten, QStringLiteral("Lachs"), 3.0, 1.0);
    int rezept = addRezept(daten, QStringLiteral("Lachsteller"), 1, 11.90, 0);
    const QDate tag{2024, 3, 5};

    void SetUp() override { addZeile(daten, rezept, zutat, 0.5); }
    TRezeptRec& rec() { return daten.rezepte[static_cast<std::uint32_t>(rezept)]; }
};

TEST_F(SalesRecording, SameDayAddsToOneRecord) {
    const TVerkaufRec* erster = recordSale(daten, rezept, tag, 3);
    ASSERT_NE(erster, nullptr);
    ASSERT_EQ(rec().verkaeufe.count(), 1u);
    EXPECT_EQ(erster->jahr, 2024);
    EXPECT_EQ(erster->monat, 3);
    EXPECT_EQ(erster->tag, 5);
    // Net is 3 × 11.90 ÷ 1.19 = 30, cost 3 × 1.50 = 4.50, ratio 4.50 × 100 ÷ 30 = 15 and margin 30
    // − 4.50.
    expectVerkauf(*erster, {3, 30.00, 35.70, 4.50, 15, 25.50});

    const TVerkaufRec* zweiter = recordSale(daten, rezept, tag, 2);
    ASSERT_EQ(rec().verkaeufe.count(), 1u);
    EXPECT_EQ(zweiter, &rec().verkaeufe[0]);
    expectVerkauf(rec().verkaeufe[0], {5, 50.00, 59.50, 7.50, 15, 42.50});
}

TEST_F(SalesRecording, OtherDaysAppendInRecordingOrder) {
    recordSale(daten, rezept, tag, 1);
    recordSale(daten, rezept, QDate(2024, 3, 4), 2);
    recordSale(daten, rezept, QDate(2023, 3, 5), 3);
    recordSale(daten, rezept, QDate(2024, 3, 4), 4);

    ASSERT_EQ(rec().verkaeufe.count(), 3u);
    // The second sale of 4 March joins the first, 2 + 4 = 6, and keeps its place. The earlier year
    // stays last: records are not sorted by date, and the same day and month of another year is a
    // different day.
    const struct { int jahr, monat, tag, portionen; } erwartet[] = {{2024, 3, 5, 1}, {2024, 3, 4, 6}, {2023, 3, 5, 3}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        const TVerkaufRec& v = rec().verkaeufe[i];
        EXPECT_EQ(v.jahr, erwartet[i].jahr) << i;
        EXPECT_EQ(v.monat, erwartet[i].monat) << i;
        EXPECT_EQ(v.tag, erwartet[i].tag) << i;
        EXPECT_EQ(v.portionen, erwartet[i].portionen) << i;
    }
}

TEST_F(SalesRecording, GrossPriceZeroRecordsOnlyTheCost) {
    rec().vkbrutto = 0;
    // With no net revenue the ratio is set to 0 instead of dividing by zero, and the margin is the
    // cost as a loss.
    expectVerkauf(*recordSale(daten, rezept, tag, 3), {3, 0, 0, 4.50, 0, -4.50});
}

TEST_F(SalesRecording, CostOfGoodsLeavesOutWeightLoss) {
    rec().zeilen[0].gewichtsverlust = 50;
    const TVerkaufRec* v = recordSale(daten, rezept, tag, 3);
    EXPECT_NEAR(v->wareneinsatz, 4.50, genau);
    // The list figures do count the loss: 1.50 ÷ (1 − 0.5) = 3.00 per portion, so twice the
    // recorded cost.
    EXPECT_NEAR(listFigures(daten, rec()).einkaufspreis * 3, 9.00, genau);
}

TEST_F(SalesRecording, RecipeWithoutPortionsCostsNothing) {
    rec().portionen = 0;
    // Dividing the cost by zero portions is avoided by taking 0; revenue still counts, as the
    // selling price is per portion.
    expectVerkauf(*recordSale(daten, rezept, tag, 3), {3, 30.00, 35.70, 0, 0, 30.00});
}

TEST_F(SalesRecording, EachRecordingFreezesThePricesOfItsMoment) {
    recordSale(daten, rezept, tag, 3);
    daten.zutats[static_cast<std::uint32_t>(zutat)].preis = 5.0; // portion now costs 2.50
    rec().vkbrutto = 23.80;
    // The first three portions keep net 30 and cost 4.50; the two new ones add 40 and 5.00. The
    // ratio comes from the totals, not from averaging the two sales.
    expectVerkauf(*recordSale(daten, rezept, tag, 2), {5, 70.00, 83.30, 9.50, 9.50 * 100 / 70, 60.50});
}

TEST_F(SalesRecording, VatOfMinusHundredLeavesNetRevenueAsItWas) {
    recordSale(daten, rezept, tag, 3);
    daten.gruppen.SetGruppeMwst(0, -100);
    // A rate of −100 would make the net divisor zero, so this sale adds no net revenue. Gross and
    // cost still grow, and the ratio becomes 7.50 × 100 ÷ 30 = 25.
    expectVerkauf(*recordSale(daten, rezept, tag, 2), {5, 30.00, 59.50, 7.50, 25, 22.50});
    expectVerkauf(*recordSale(daten, rezept, tag.addDays(1), 2), {2, 0, 23.80, 3.00, 0, -3.00});
}

TEST_F(SalesRecording, FirstOfTwoRecordsOfTheDayGetsTheAddition) {
    addVerkauf(daten, rezept, 2024, 3, 5, 1);
    addVerkauf(daten, rezept, 2024, 3, 5, 7);
    // The additions go to the first match only, 1 + 2 = 3; the later record keeps its 7.
    EXPECT_EQ(recordSale(daten, rezept, tag, 2), &rec().verkaeufe[0]);
    EXPECT_EQ(rec().verkaeufe[0].portionen, 3);
    EXPECT_EQ(rec().verkaeufe[1].portionen, 7);
}

TEST_F(SalesRecording, RefusesWhatCannotBeRecorded) {
    EXPECT_EQ(recordSale(daten, -1, tag, 1), nullptr);
    // The only recipe has number 0, so 1 is just past the end.
    EXPECT_EQ(recordSale(daten, 1, tag, 1), nullptr);
    EXPECT_EQ(recordSale(daten, rezept, QDate(), 1), nullptr);
    // A valid date for Qt, refused because of its year.
    EXPECT_EQ(recordSale(daten, rezept, QDate(70000, 1, 1), 1), nullptr);
    EXPECT_EQ(rec().verkaeufe.count(), 0u);

    // Portions beyond what the record holds leave the day's record untouched.
    recordSale(daten, rezept, tag, std::numeric_limits<std::int32_t>::max() - 1);
    // The sum would pass the 32-bit limit by one.
    EXPECT_EQ(recordSale(daten, rezept, tag, 2), nullptr);
    EXPECT_EQ(rec().verkaeufe[0].portionen, std::numeric_limits<std::int32_t>::max() - 1);
    // Near 2.6 × 10^10 neighbouring doubles lie about 4 × 10^-6 apart, so the usual tolerance
    // would be too fine.
    EXPECT_NEAR(rec().verkaeufe[0].umsatzbrutto, 11.90 * (std::numeric_limits<std::int32_t>::max() - 1), 1e-3);
}

} // namespace
} // namespace tw
