// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/listfigures.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using testing::addRezept;
using testing::addZeile;
using testing::addZutat;

// Checks the price figures worked out for a stored recipe, and its cost of goods without weight
// loss. Each fixture test describes a recipe by its lines, stores it through the fixture's
// rezept() and hands the stored record to the calculation. The expected figures come in the same
// struct that the calculation returns, where members left out stand for 0. Lines that cannot be
// costed add nothing, and a figure that cannot be calculated becomes 0 without spoiling the
// others.
struct Zeile {
    int zutatnr;
    double menge;
    double verlust = 0;
};

// A catalogue of three ingredients (10.00 for 1000, 4.99 for 6, and one with purchase amount 0) and three
// groups: 0 with the defaults (MwSt 19, target ratio 30), 1 with target ratio 0, 2 with MwSt −100.
class ListFigures : public ::testing::Test {
protected:
    // The order of these calls fixes the ingredient numbers 0, 1 and 2 that the tests' lines refer
    // to.
    ListFigures() {
        addZutat(daten, QStringLiteral("Mehl"), 10.00, 1000);
        addZutat(daten, QStringLiteral("Sahne"), 4.99, 6);
        addZutat(daten, QStringLiteral("Ohne Menge"), 3, 0);
        daten.gruppen.SetGruppeWE(1, 0);
        daten.gruppen.SetGruppeMwst(2, -100);
    }

    // The result refers to the record inside daten, and each test reads it before adding another
    // recipe.
    const TRezeptRec& rezept(double portionen, double vkbrutto, int gruppe, const std::vector<Zeile>& zeilen) {
        const int r = addRezept(daten, QStringLiteral("R"), portionen, vkbrutto, gruppe);
        for (const Zeile& z : zeilen)
            addZeile(daten, r, z.zutatnr, z.menge, z.verlust);
        return daten.rezepte[static_cast<std::uint32_t>(r)];
    }

    Datenbestand daten;
};

// The figures come out of several divisions, so they are compared within a tolerance; exact
// equality could fail on the last bits.
void expectFigures(const RezeptKennzahlen& k, const RezeptKennzahlen& soll) {
    EXPECT_NEAR(k.einkaufspreis, soll.einkaufspreis, 1e-12);
    EXPECT_NEAR(k.vknettokalk, soll.vknettokalk, 1e-12);
    EXPECT_NEAR(k.vkbruttokalk, soll.vkbruttokalk, 1e-12);
    EXPECT_NEAR(k.vknetto, soll.vknetto, 1e-12);
    EXPECT_NEAR(k.deckungsbeitrag, soll.deckungsbeitrag, 1e-12);
    EXPECT_NEAR(k.wequote, soll.wequote, 1e-12);
}

TEST_F(ListFigures, AddsUnroundedLineCostsPerPortion) {
    // 2.5 / 2 / 0.75 + 4.99 / 6 / 2 = 1.6666… + 0.41583… = 2.0825 (the editor shows 2.0800 for the same recipe).
    const auto& r = rezept(2, 9.90, 0, {{0, 250, 25}, {1, 1}});
    const double ek = 2.0825;
    // The net price takes 19 % MwSt out of the gross price: 9.90 × 100 ÷ 119 = 8.3193.
    const double netto = 990.0 / 119.0;
    // In numbers: a target ratio of 30 asks for 2.0825 × 100 ÷ 30 = 6.9417 net, or 8.2606 gross.
    // The actual price leaves 8.3193 − 2.0825 = 6.2368, and the cost is 25.03 % of it.
    expectFigures(listFigures(daten, r), {.einkaufspreis = ek,
                                          .vknettokalk = ek * 100 / 30,
                                          .vkbruttokalk = 119 * (ek * 100 / 30) / 100,
                                          .vknetto = netto,
                                          .deckungsbeitrag = netto - ek,
                                          .wequote = 100 * ek / netto});
}

TEST_F(ListFigures, FailingFiguresAreZeroAndTheOthersStillCount) {
    const double netto = 990.0 / 119.0;
    const struct {
        const char* was;
        double portionen;
        double vkbrutto;
        int gruppe;
        std::vector<Zeile> zeilen;
        // Positional values follow the member order: purchase cost, calculated net, calculated
        // gross, net price, margin, cost ratio. With 100 of the flour the cost is 1, so the
        // calculated net is 100 ÷ 30 = 3.3333 and the gross 3.9667.
        RezeptKennzahlen soll;
    } cases[] = {
        {"no lines", 2, 9.90, 0, {}, {.vknetto = netto, .deckungsbeitrag = netto}},
        {"portions 0: every line fails", 0, 9.90, 0, {{0, 250}, {1, 1}}, {.vknetto = netto, .deckungsbeitrag = netto}},
        {"purchase amount 0 adds nothing",
         1,
         9.90,
         0,
         {{2, 5}, {0, 100}},
         {1, 10.0 / 3, 1.19 * 10.0 / 3, netto, netto - 1, 100 / netto}},
        {"weight loss 100 adds nothing",
         1,
         9.90,
         0,
         {{1, 1, 100}, {0, 100}},
         {1, 10.0 / 3, 1.19 * 10.0 / 3, netto, netto - 1, 100 / netto}},
        {"weight loss 50 doubles, negative loss lowers",
         1,
         9.90,
         0,
         {{0, 100, 50}, {0, 100, -100}},
         {2.5, 25.0 / 3, 1.19 * 25.0 / 3, netto, netto - 2.5, 250 / netto}},
        {"ingredient number outside the catalogue",
         1,
         9.90,
         0,
         {{3, 5}, {-1, 5}},
         {.vknetto = netto, .deckungsbeitrag = netto}},
        {"target ratio 0", 1, 11.90, 1, {{0, 100}}, {1, 0, 0, 10, 9, 10}},
        {"gross price 0", 1, 0, 0, {{0, 100}}, {1, 10.0 / 3, 1.19 * 10.0 / 3, 0, -1, 0}},
        {"MwSt -100", 1, 9.90, 2, {{0, 100}}, {1, 10.0 / 3, 0, 0, -1, 0}},
        {"group outside 0..39: no VAT, no target", 1, 9.90, 45, {{0, 100}}, {1, 0, 0, 9.90, 8.90, 100 / 9.90}},
    };
    // A zero divisor stops only its own figure. Target ratio 0 clears both calculated prices but
    // leaves the margin 10 − 1 = 9; MwSt −100 makes the net price 0, so the margin is 0 − 1 = −1
    // and the ratio, which divides by that net price, is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        expectFigures(listFigures(daten, rezept(c.portionen, c.vkbrutto, c.gruppe, c.zeilen)), c.soll);
    }
}

TEST_F(ListFigures, CostOfGoodsLeavesOutTheWeightLoss) {
    // Flour without its loss: 10 ÷ 1000 × 250 ÷ 2 portions = 1.25. With the loss of 25 % it would
    // be 1.6667.
    EXPECT_NEAR(portionswareneinsatz(daten, rezept(2, 9.90, 0, {{0, 250, 25}, {1, 1}})), 1.25 + 4.99 / 12, 1e-12);
    // The loss of 100 that makes the purchase cost fail does not count here.
    EXPECT_DOUBLE_EQ(portionswareneinsatz(daten, rezept(1, 0, 0, {{0, 100, 100}})), 1);
    // Ingredient 2 has purchase amount 0 and number 7 does not exist; both are skipped, and the
    // flour's 1 remains.
    EXPECT_DOUBLE_EQ(portionswareneinsatz(daten, rezept(1, 0, 0, {{2, 5}, {0, 100}, {7, 1}})), 1);
    EXPECT_DOUBLE_EQ(portionswareneinsatz(daten, rezept(0, 0, 0, {{0, 100}})), 0);
}

TEST(VkNetto, FailsOnlyForMwStMinus100) {
    EXPECT_NEAR(*vknetto(11.90, 19), 10, 1e-12);
    // A gross price of 0 is a valid input with the result 0, not a failure.
    EXPECT_EQ(*vknetto(0, 7), 0);
    // The divisor 100 + MwSt is 0 here, so there is no net price.
    EXPECT_FALSE(vknetto(9.90, -100).has_value());
}

} // namespace
} // namespace tw
