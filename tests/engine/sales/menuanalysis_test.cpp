// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/menuanalysis.h"

#include "engine/sales/salesrecording.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;
using testing::german;

// One recipe of a case: its sales as (portions, stored margin) and today's gross price at 0 % VAT.
struct Gericht {
    QList<std::pair<int, double>> verkaeufe;
    double vkbrutto = 0;
};

struct KlassenFall {
    // Becomes the last part of the test's name, so it must be unique among the cases and consist
    // of letters and digits.
    const char* name;
    QList<Gericht> gerichte;
    // The expected class names in the order of gerichte; an empty text stands for no class.
    QStringList klassen;
};

class MenuClasses : public ::testing::TestWithParam<KlassenFall> {};

TEST_P(MenuClasses, FollowTheThresholds) {
    Datenbestand daten;
    // At 0 % net equals gross, and the recipes have no ingredients, so today's margin of a portion
    // is simply vkbrutto.
    daten.gruppen.SetGruppeMwst(0, 0);
    for (const Gericht& g : GetParam().gerichte) {
        const int r = addRezept(daten, QStringLiteral("R"), 1, g.vkbrutto, 0);
        for (const auto& [portionen, db] : g.verkaeufe)
            addVerkauf(daten, r, 2024, 5, 1, portionen).db = db;
    }
    // Simulation is off, so sold recipes are judged by the margin stored above, not by today's
    // price.
    const std::optional<MenuAnalyse> analyse = menuAnalyse(daten, QDate(2024, 5, 1), QDate(2024, 5, 31), 0, false);
    ASSERT_TRUE(analyse);
    QStringList klassen;
    for (const MenuPosten& p : analyse->posten)
        klassen << menuKlassenName(p.klasse);
    EXPECT_EQ(klassen, GetParam().klassen);
}

// In RareAndLowIsVerlierer ten portions fall on two recipes, five on average, and the average
// margin is 28 ÷ 10 = 2.8. One portion at a margin of 1 is below both thresholds, while nine
// portions at 3 each are above both. In UnsoldRecipeUsesTodaysMargin the average is 20 ÷ 10 = 2,
// so the unsold recipe at 5 counts as high and the one at 1 as low.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuClasses,
    ::testing::Values(
        // 40 portions on four recipes: popular from 7 portions on; the average margin is 80 ÷ 40 = 2.
        KlassenFall{"EqualityCountsAsPopularAndHigh",
                    {{{{7, 14}}}, {{{6, 18}}}, {{{20, 30}}}, {{{7, 18}}}},
                    {"Renner", "Rätsel", "Arbeitspferd", "Renner"}},
        KlassenFall{"RareAndLowIsVerlierer", {{{{1, 1}}}, {{{9, 27}}}}, {"Verlierer", "Renner"}},
        // Margins summed from cents compare equal although the sums differ in the last bit.
        KlassenFall{"CentsSummedDifferentlyCompareEqual", {{{{1, 0.1}, {1, 0.2}}}, {{{2, 0.3}}}}, {"Renner", "Renner"}},
        // An unsold recipe is rare and judged by today's margin of one portion (price 5 or 1, no cost).
        KlassenFall{
            "UnsoldRecipeUsesTodaysMargin", {{{{10, 20}}}, {{}, 5}, {{}, 1}}, {"Renner", "Rätsel", "Verlierer"}},
        KlassenFall{"MenuWithoutSalesHasNoClass", {{{}, 5}, {{}, 1}}, {"", ""}}),
    [](const ::testing::TestParamInfo<KlassenFall>& fall) { return fall.param.name; });

TEST(MenuAnalysis, ListsTheFilteredRecipesOfTheRange) {
    Datenbestand daten;
    const int mehl = addZutat(daten, QStringLiteral("Mehl"), 2, 1);
    daten.gruppen.SetGruppeMwst(0, 19);
    daten.gruppen.SetGruppeMwst(1, 7);
    const int suppe = addRezept(daten, QStringLiteral("Suppe"), 2, 5.95, 0);
    addZeile(daten, suppe, mehl, 1, 50);
    const int bier = addRezept(daten, QStringLiteral("Bier"), 1, 3.5, 21);
    const int brot = addRezept(daten, QStringLiteral("Brot"), 1, 2.14, 1);
    recordSale(daten, suppe, QDate(2024, 3, 1), 3);
    recordSale(daten, suppe, QDate(2024, 4, 30), 2);
    // 1 May is the first day after the range, so these 100 portions must not count.
    recordSale(daten, suppe, QDate(2024, 5, 1), 100);
    recordSale(daten, brot, QDate(2024, 3, 2), 15);
    recordSale(daten, bier, QDate(2024, 3, 2), 50);

    // From 31 March to 1 April both months count whole, which brings in the sales of 1 March and
    // 30 April. Selector 1 keeps only food, so the beer in group 21 is missing.
    const std::optional<MenuAnalyse> speisen = menuAnalyse(daten, QDate(2024, 3, 31), QDate(2024, 4, 1), 1, false);
    ASSERT_TRUE(speisen);
    // 5 soups and 15 breads. The average is 10 portions a recipe, which makes the soup rare and
    // the bread popular; against the average margin of 2.50 the soup's 4.00 is high and the
    // bread's 2.00 low.
    EXPECT_EQ(speisen->portionen, 20);
    const TextTable t = menuTabelle(daten, *speisen, german());
    QStringList captions;
    for (const TableColumn& c : t.columns)
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{"Name", "Gruppe", "Portionen", "Anteil (%)", "DB pro Portion", "DB gesamt",
                                     "Klasse", "Nr"}));
    // The hidden last column carries the recipe's index, which ties a row to its recipe even where
    // names repeat.
    EXPECT_TRUE(t.columns.last().hidden());
    // Suppe: 5.00 net, a sold portion costs 1 (without its weight loss); Brot: 2.00 net. Average margin 50 ÷ 20.
    EXPECT_EQ(t.rows, (QList<QStringList>{{"Suppe", daten.gruppen.GetGruppe(0), "5", "25,00", "4,00", "20,00", "Rätsel",
                                           QString::number(suppe)},
                                          {"Brot", daten.gruppen.GetGruppe(1), "15", "75,00", "2,00", "30,00",
                                           "Arbeitspferd", QString::number(brot)}}));
}

TEST(MenuAnalysis, SimulationReCostsEachSale) {
    Datenbestand daten;
    daten.gruppen.SetGruppeMwst(0, 0);
    const int suppe = addRezept(daten, QStringLiteral("Suppe"), 1, 4, 0);
    // Three portions with a stored margin of 12, that is 4 each. At today's price of 6, with no
    // VAT and no cost, simulation makes it 18.
    addVerkauf(daten, suppe, 2024, 1, 5, 3).db = 12;
    daten.rezepte[static_cast<std::uint32_t>(suppe)].vkbrutto = 6;
    const auto dbGesamt = [&](bool simulation) {
        return menuAnalyse(daten, QDate(2024, 1, 1), QDate(2024, 1, 1), 0, simulation)->posten[0].dbGesamt;
    };
    EXPECT_DOUBLE_EQ(dbGesamt(false), 12);
    EXPECT_DOUBLE_EQ(dbGesamt(true), 18);
    daten.gruppen.SetGruppeMwst(0, -100);
    // A rate of -100 leaves no net price to work out a margin from, so the margin is 0, as in the
    // evaluation.
    EXPECT_DOUBLE_EQ(dbGesamt(true), 0);
}

TEST(MenuAnalysis, RefusesARangeInTheWrongOrder) {
    Datenbestand daten;
    EXPECT_FALSE(menuAnalyse(daten, QDate(2024, 2, 1), QDate(2024, 1, 31), 0, false));
    // An invalid date is refused in the same way as a start after the end.
    EXPECT_FALSE(menuAnalyse(daten, QDate(), QDate(2024, 1, 31), 0, false));
}

} // namespace
} // namespace tw
