// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/baserecipeexpansion.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// The strudel dough yields 1,2 kg: 0,7 kg of flour (7,90 for 10 kg), 2 eggs (8,70 for 30) and 0,05 l of oil (21,50
// for 10 l); the strudel (recipe 1) takes 0,6 kg of it after its apples (2 kg at 2,44 a kg).
struct Bakery {
    Datenbestand daten;
    int teig = 0;
    int strudel = 0;

    Bakery() {
        const int mehl = addZutat(daten, QStringLiteral("Weizenmehl"), 7.9, 10, QStringLiteral("kg"));
        const int eier = addZutat(daten, QStringLiteral("Eier"), 8.7, 30, QStringLiteral("Stück"));
        const int oel = addZutat(daten, QStringLiteral("Rapsöl"), 21.5, 10, QStringLiteral("l"));
        const int aepfel = addZutat(daten, QStringLiteral("Äpfel"), 2.44, 1, QStringLiteral("kg"));
        teig = addRezept(daten, QStringLiteral("Strudelteig"), 1, 0, 6);
        addZeile(daten, teig, mehl, 0.7);
        addZeile(daten, teig, eier, 2);
        addZeile(daten, teig, oel, 0.05);
        TRezeptRec& dough = daten.rezepte[static_cast<std::uint32_t>(teig)];
        dough.zutatenrezeptur = true;
        dough.ertrag = 1.2;
        dough.ertragEinheit = QStringLiteral("kg");
        strudel = addRezept(daten, QStringLiteral("Apfelstrudel"), 12, 5.2, 6);
        addZeile(daten, strudel, aepfel, 2);
    }

    // The editor's draft of a recipe with one more line that names base recipe `base`.
    RezeptEntwurf draftWith(int base, const QString& menge, const QString& verlust) const {
        RezeptEntwurf entwurf(daten.gruppen, german());
        entwurf.setName(QStringLiteral("Apfelstrudel"));
        entwurf.setPortionen(QStringLiteral("12"));
        entwurf.insertLine(0, {3, QStringLiteral("Äpfel"), QStringLiteral("kg"), QStringLiteral("2"),
                               QStringLiteral("0"), QStringLiteral("4,88")});
        const TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(base)];
        entwurf.insertLine(1, {base, rezept.name, QStringLiteral("kg"), menge, verlust, QStringLiteral("0,62"), true});
        return entwurf;
    }
};

// Each line as "Name|Menge|Einheit|Preis|Gewichtsverlust".
QStringList linesOf(const ScalingInput& input) {
    QStringList texts;
    for (const ScalingLine& line : input.lines)
        texts << QStringList{line.name, line.menge, line.einheit, line.preis, line.gewichtsverlust}.join('|');
    return texts;
}

TEST(BaseRecipeExpansion, ABaseRecipesLinesTakeTheShareOfItsYieldTheLineUses) {
    const struct {
        const char* name;
        std::function<void(Bakery&)> setUp;
        QString menge;
        QString verlust;
        QStringList lines;
    } cases[] = {
        // 0,6 of 1,2 kg is half the dough: 0,35 kg of flour at 0,2765, 1 egg at 0,29, 0,025 l of oil at 0,05375.
        {"half the yield",
         [](Bakery&) {},
         QStringLiteral("0,6"),
         QStringLiteral("0"),
         {"Äpfel|2|kg|4,88|0", "Weizenmehl|0,35|kg|0,28|0", "Eier|1|Stück|0,29|0", "Rapsöl|0,025|l|0,05|0"}},
        // 0,54 kg left after 10 % loss takes 0,6 kg of the dough, the same half.
        {"a weight loss on the line",
         [](Bakery&) {},
         QStringLiteral("0,54"),
         QStringLiteral("10"),
         {"Äpfel|2|kg|4,88|0", "Weizenmehl|0,35|kg|0,28|0", "Eier|1|Stück|0,29|0", "Rapsöl|0,025|l|0,05|0"}},
        // The dough's own flour loses 30 %: its amount stays, its cost is that of the flour bought.
        {"a weight loss inside the base recipe",
         [](Bakery& b) { b.daten.rezepte[static_cast<std::uint32_t>(b.teig)].zeilen[0].gewichtsverlust = 30; },
         QStringLiteral("0,6"),
         QStringLiteral("0"),
         {"Äpfel|2|kg|4,88|0", "Weizenmehl|0,35|kg|0,40|30", "Eier|1|Stück|0,29|0", "Rapsöl|0,025|l|0,05|0"}},
        // A yield of 0 has no share to take: the line stays as the editor shows it.
        {"a yield of 0",
         [](Bakery& b) { b.daten.rezepte[static_cast<std::uint32_t>(b.teig)].ertrag = 0; },
         QStringLiteral("0,6"),
         QStringLiteral("0"),
         {"Äpfel|2|kg|4,88|0", "Strudelteig|0,6|kg|0,62|0"}},
        {"a loss of 100 %",
         [](Bakery&) {},
         QStringLiteral("0,6"),
         QStringLiteral("100"),
         {"Äpfel|2|kg|4,88|0", "Strudelteig|0,6|kg|0,62|100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bakery b;
        c.setUp(b);
        const RezeptEntwurf entwurf = b.draftWith(b.teig, c.menge, c.verlust);
        EXPECT_EQ(linesOf(expandBaseRecipes(b.daten, entwurf, scalingInput(entwurf, QStringLiteral("12")))), c.lines);
    }
}

// A base recipe inside a base recipe is expanded in its place among the lines; one that leads back into the chain
// stays a line of its own and costs nothing, as a cycle's lines count nothing.
TEST(BaseRecipeExpansion, BaseRecipesInsideAreExpandedInTheirPlaceAndACycleStops) {
    Bakery b;
    const int butter = addZutat(b.daten, QStringLiteral("Butter"), 8, 1, QStringLiteral("kg"));
    const int fuellung = addRezept(b.daten, QStringLiteral("Füllung"), 1, 0, 6);
    addZeile(b.daten, fuellung, butter, 0.2);
    TRezeptRec& filling = b.daten.rezepte[static_cast<std::uint32_t>(fuellung)];
    filling.zutatenrezeptur = true;
    filling.ertrag = 0.4;
    filling.ertragEinheit = QStringLiteral("kg");
    // The dough takes 0,2 kg of the filling as its second line: half the filling for the whole dough.
    b.daten.rezepte[static_cast<std::uint32_t>(b.teig)].grundzeilen.append({fuellung, 0.2, 0, 1});

    const RezeptEntwurf entwurf = b.draftWith(b.teig, QStringLiteral("0,6"), QStringLiteral("0"));
    const ScalingInput input = scalingInput(entwurf, QStringLiteral("12"));
    // Half the dough takes a quarter of the filling: 0,05 kg of butter at 0,40.
    EXPECT_EQ(linesOf(expandBaseRecipes(b.daten, entwurf, input)),
              QStringList({"Äpfel|2|kg|4,88|0", "Weizenmehl|0,35|kg|0,28|0", "Butter|0,05|kg|0,40|0",
                           "Eier|1|Stück|0,29|0", "Rapsöl|0,025|l|0,05|0"}));

    // The filling uses 0,1 kg of the dough in turn.
    filling.grundzeilen.append({b.teig, 0.1, 0, 1});
    EXPECT_EQ(linesOf(expandBaseRecipes(b.daten, entwurf, input)),
              QStringList({"Äpfel|2|kg|4,88|0", "Weizenmehl|0,35|kg|0,28|0", "Butter|0,05|kg|0,40|0",
                           "Strudelteig|0,025|kg|0,00|0", "Eier|1|Stück|0,29|0", "Rapsöl|0,025|l|0,05|0"}));
}

} // namespace
} // namespace tw::testing
