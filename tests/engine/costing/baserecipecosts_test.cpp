// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/baserecipecosts.h"
#include "engine/costing/listfigures.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// Bones at 6,00 € for 2 kg, red wine at 8,00 € for 1 l; recipe 0 is the brown sauce "Jus", 10 portions that yield
// 2,5 l from 2 kg bones (6,0000 €) and 0,5 l wine (4,0000 €): 10,0000 € ÷ 2,5 l = 4,0000 € per litre. Recipe 1 is
// "Bordelaise", a base recipe of 1 l from 0,5 l Jus and 0,5 l wine; recipe 2 is the dish, 4 portions, without lines.
struct Kitchen {
    Kitchen() {
        addZutat(daten, QStringLiteral("Knochen"), 6, 2, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Rotwein"), 8, 1, QStringLiteral("l"));
        jus = addRezept(daten, QStringLiteral("Jus"), 10, 0, 0);
        addZeile(daten, jus, 0, 2);
        addZeile(daten, jus, 1, 0.5);
        yields(jus, 2.5, QStringLiteral("l"));
        bordelaise = addRezept(daten, QStringLiteral("Bordelaise"), 4, 0, 0);
        addZeile(daten, bordelaise, 1, 0.5);
        yields(bordelaise, 1, QStringLiteral("l"));
        uses(bordelaise, jus, 0.5);
        dish = addRezept(daten, QStringLiteral("Rinderbraten"), 4, 24, 0);
    }

    void yields(int nr, double menge, const QString& einheit) {
        TRezeptRec& r = daten.rezepte[static_cast<std::uint32_t>(nr)];
        r.zutatenrezeptur = true;
        r.ertrag = menge;
        r.ertragEinheit = einheit;
    }
    void uses(int nr, int base, double menge, double gewichtsverlust = 0) {
        TRezeptRec& r = daten.rezepte[static_cast<std::uint32_t>(nr)];
        const auto position = static_cast<std::uint32_t>(r.zeilen.count() + r.grundzeilen.size());
        r.grundzeilen.append({base, menge, gewichtsverlust, position});
    }
    TRezeptRec& rezept(int nr) { return daten.rezepte[static_cast<std::uint32_t>(nr)]; }

    Datenbestand daten;
    int jus = 0;
    int bordelaise = 0;
    int dish = 0;
};

// The dish's purchase cost per portion (with weight loss) and cost of goods per portion (without), each worked by
// hand to four decimals.
TEST(BaseRecipeCosts, TheDishCostsWhatItsBaseRecipesCostPerUnit) {
    const struct {
        const char* name;
        std::function<void(Kitchen&)> prepare;
        double einkaufspreis;
        double wareneinsatz;
    } cases[] = {
        // 0,2 l × 4,0000 €/l = 0,8000 €; ÷ 4 portions = 0,2000 €.
        {"one base-recipe line", [](Kitchen& k) { k.uses(k.dish, k.jus, 0.2); }, 0.2, 0.2},
        // 0,8000 € ÷ 0,8 = 1,0000 €; ÷ 4 = 0,2500 €; the cost of goods leaves the loss out: 0,2000 €.
        {"weight loss on the line", [](Kitchen& k) { k.uses(k.dish, k.jus, 0.2, 20); }, 0.25, 0.2},
        // Bones with 50 % loss: 6,0000 ÷ 0,5 = 12,0000 € + 4,0000 € = 16,0000 € ÷ 2,5 l = 6,4000 €/l; 0,2 l = 1,2800 €
        // ÷ 4 = 0,3200 €; without losses 4,0000 €/l as above.
        {"weight loss inside the base recipe",
         [](Kitchen& k) {
             k.rezept(k.jus).zeilen[0].gewichtsverlust = 50;
             k.uses(k.dish, k.jus, 0.2);
         },
         0.32, 0.2},
        // The yield in portions: 10,0000 € ÷ 10 portions = 1,0000 € a portion; 2 portions ÷ 4 = 0,5000 €.
        {"yield in portions",
         [](Kitchen& k) {
             k.rezept(k.jus).ertragEinheit.clear();
             k.uses(k.dish, k.jus, 2);
         },
         0.5, 0.5},
        // Bordelaise: 0,5 l Jus (2,0000 €) + 0,5 l wine (4,0000 €) = 6,0000 € for 1 l; 0,1 l = 0,6000 € ÷ 4 = 0,1500 €.
        {"two levels deep", [](Kitchen& k) { k.uses(k.dish, k.bordelaise, 0.1); }, 0.15, 0.15},
        // 0,2 l Jus (0,8000 €) + 0,1 l Bordelaise (0,6000 €, itself using Jus) = 1,4000 € ÷ 4 = 0,3500 €.
        {"a base recipe used directly and through another",
         [](Kitchen& k) {
             k.uses(k.dish, k.jus, 0.2);
             k.uses(k.dish, k.bordelaise, 0.1);
         },
         0.35, 0.35},
        // 0,2 l + 0,3 l Jus = 2,0000 € ÷ 4 = 0,5000 €.
        {"a base recipe on two lines",
         [](Kitchen& k) {
             k.uses(k.dish, k.jus, 0.2);
             k.uses(k.dish, k.jus, 0.3);
         },
         0.5, 0.5},
        // An ingredient line and a base-recipe line: 1 l wine 8,0000 € + 0,8000 € = 8,8000 € ÷ 4 = 2,2000 €.
        {"beside an ingredient line",
         [](Kitchen& k) {
             addZeile(k.daten, k.dish, 1, 1);
             k.uses(k.dish, k.jus, 0.2);
         },
         2.2, 2.2},
        {"an empty base recipe",
         [](Kitchen& k) {
             const int leer = addRezept(k.daten, QStringLiteral("Leer"), 1, 0, 0);
             k.yields(leer, 1, QStringLiteral("l"));
             k.uses(k.dish, leer, 3);
         },
         0, 0},
        {"a yield of 0 costs nothing",
         [](Kitchen& k) {
             k.rezept(k.jus).ertrag = 0;
             k.uses(k.dish, k.jus, 0.2);
         },
         0, 0},
        {"a line naming no recipe", [](Kitchen& k) { k.uses(k.dish, 17, 1); }, 0, 0},
        // Jus uses Bordelaise, which uses Jus: both cycle lines count nothing, so Jus is 4,0000 €/l again; 0,2 l ÷ 4.
        {"a cycle in the data",
         [](Kitchen& k) {
             k.uses(k.jus, k.bordelaise, 1);
             k.uses(k.dish, k.jus, 0.2);
         },
         0.2, 0.2},
        // Bordelaise without its Jus line (a cycle): 0,5 l wine 4,0000 € for 1 l; 0,1 l = 0,4000 € ÷ 4 = 0,1000 €.
        {"the other end of the cycle",
         [](Kitchen& k) {
             k.uses(k.jus, k.bordelaise, 1);
             k.uses(k.dish, k.bordelaise, 0.1);
         },
         0.1, 0.1},
        {"a base recipe that uses itself",
         [](Kitchen& k) {
             k.uses(k.jus, k.jus, 1);
             k.uses(k.dish, k.jus, 0.2);
         },
         0.2, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        c.prepare(k);
        const TRezeptRec& dish = k.rezept(k.dish);
        EXPECT_NEAR(listFigures(k.daten, dish).einkaufspreis, c.einkaufspreis, 1e-12);
        EXPECT_NEAR(portionswareneinsatz(k.daten, dish), c.wareneinsatz, 1e-12);
        BaseRecipeCosts shared(k.daten, true);
        EXPECT_NEAR(listFigures(k.daten, dish, shared).einkaufspreis, c.einkaufspreis, 1e-12) << "in a pass";
    }
}

// A base recipe's own figures stay those of a dish: its lines per portion.
TEST(BaseRecipeCosts, ABaseRecipeKeepsItsOwnFiguresPerPortionAndGivesItsCostPerUnit) {
    Kitchen k;
    EXPECT_NEAR(listFigures(k.daten, k.rezept(k.jus)).einkaufspreis, 1.0, 1e-12);
    BaseRecipeCosts costs(k.daten, true);
    EXPECT_NEAR(costs.perUnit(k.jus), 4.0, 1e-12);
    EXPECT_NEAR(costs.perUnit(k.bordelaise), 6.0, 1e-12);
    EXPECT_EQ(costs.perUnit(-1), 0);
    EXPECT_EQ(ertragseinheit(k.rezept(k.jus)), "l");
    k.rezept(k.jus).ertragEinheit.clear();
    EXPECT_EQ(ertragseinheit(k.rezept(k.jus)), "Portion");
    EXPECT_EQ(ertragsmenge(k.rezept(k.jus)), 10);
}

TEST(BaseRecipeCosts, ACycleIsFoundAndNamedAsAChain) {
    Kitchen k;
    EXPECT_EQ(firstBaseRecipeCycle(k.daten), std::nullopt);
    EXPECT_EQ(baseRecipeCycle(k.daten, k.jus, k.bordelaise),
              QStringList({QStringLiteral("Jus"), QStringLiteral("Bordelaise"), QStringLiteral("Jus")}))
        << "Jus using Bordelaise would close a cycle";
    EXPECT_EQ(baseRecipeCycle(k.daten, k.bordelaise, k.jus), std::nullopt);
    EXPECT_EQ(baseRecipeCycle(k.daten, k.dish, k.jus), std::nullopt);

    k.uses(k.dish, k.bordelaise, 1);
    k.uses(k.jus, k.dish, 1);
    const std::optional<QStringList> chain = firstBaseRecipeCycle(k.daten);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chainText(*chain), "„Jus“ → „Rinderbraten“ → „Bordelaise“ → „Jus“");
}

// A chain far deeper than a call stack would hold is costed: each of 20 000 levels yields 1 l from 1 l of wine
// (8,0000 €) and 0,5 l of the level below, so its cost per litre comes ever closer to 16,0000 €.
TEST(BaseRecipeCosts, AChainOfAnyDepthIsCosted) {
    Kitchen k;
    constexpr int depth = 20000;
    int below = k.jus;
    for (int i = 0; i < depth; ++i) {
        const int nr = addRezept(k.daten, QStringLiteral("Stufe %1").arg(i), 1, 0, 0);
        k.yields(nr, 1, QStringLiteral("l"));
        addZeile(k.daten, nr, 1, 1);
        k.uses(nr, below, 0.5);
        below = nr;
    }
    BaseRecipeCosts costs(k.daten, true);
    EXPECT_NEAR(costs.perUnit(below), 16, 1e-9);
}

} // namespace
} // namespace tw::testing
