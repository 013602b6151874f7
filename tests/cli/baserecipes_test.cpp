// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"
#include "engine/storage/baserecipesection.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Flour (1,20 € a kg) and butter (2,50 € for 250 g); the base recipe "Mürbeteig" (0) gives 1 kg from 0,5 kg flour
// and 0,25 kg butter: 3,10 € for 1 kg; the cake (1), 12 portions, 0,4 kg of it with 10 % loss (1,24 ÷ 0,9 = 1,38 €)
// after 0,1 kg flour (0,12 €): 1,4978 € ÷ 12 = 0,1248 € a portion.
class CliBaseRecipes : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        addRezept(daten, QStringLiteral("Mürbeteig"), 4, 0, 7);
        // The arguments are the recipe, the ingredient and the amount, the first two as positions
        // in the order added above: 0.5 kg of flour in the base recipe.
        addZeile(daten, 0, 0, 0.5);
        addZeile(daten, 0, 1, 0.25);
        daten.rezepte[0].zutatenrezeptur = true;
        daten.rezepte[0].ertrag = 1;
        daten.rezepte[0].ertragEinheit = QStringLiteral("kg");
        addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
        addZeile(daten, 1, 0, 0.1);
        // Refers to the base recipe by its position, 0, and takes 0.4 kg of it with 10 % loss.
        daten.rezepte[1].grundzeilen = {{0, 0.4, 10, 1}};
        // Comes after the recipes are filled in and before the file is written, since the tool
        // sees only what the file holds.
        storeBaseRecipes(daten);
        path = writeDataFile(daten, dir);
    }
    // The fixed locale makes the expected decimal commas independent of the machine that runs the
    // tests.
    CliResult run(const QStringList& arguments) {
        return runTool(arguments + QStringList{QStringLiteral("--locale"), QStringLiteral("de_DE")});
    }
    QTemporaryDir dir;
    QString path;
    // Its initial value uses `dir`, so it must stay declared below it: members are initialised in
    // the order of their declaration.
    QString out = dir.filePath(QStringLiteral("zeilen.csv"));
};

TEST_F(CliBaseRecipes, ExportLinesWritesEveryLineWithItsKindAndCost) {
    const QList<QStringList> header{{"Rezept", "Zeile", "Art", "Name", "Menge", "Einheit", "Gewichtsverlust", "Preis"}};
    // Flour costs 0.5 × 1.20 = 0.60, and 0.25 kg of butter is exactly the amount that costs 2.50.
    const QList<QStringList> teig{{"Mürbeteig", "1", "Zutat", "Mehl", "0,5", "kg", "0", "0,60"},
                                  {"Mürbeteig", "2", "Zutat", "Butter", "0,25", "kg", "0", "2,50"}};
    const QList<QStringList> kuchen{{"Kuchen", "1", "Zutat", "Mehl", "0,1", "kg", "0", "0,12"},
                                    {"Kuchen", "2", "Grundrezept", "Mürbeteig", "0,4", "kg", "10", "1,38"}};
    const struct {
        const char* name;
        QStringList options;
        QList<QStringList> rows;
    } cases[] = {
        {"every recipe", {}, header + teig + kuchen},
        {"one recipe", {QStringLiteral("--recipe"), QStringLiteral("1")}, header + kuchen},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, as both run through the same checks.
        SCOPED_TRACE(c.name);
        const CliResult result =
            run(QStringList{QStringLiteral("export"), QStringLiteral("lines"), path, out} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(csvRows(out), c.rows);
    }
    // "--day" is refused here rather than ignored.
    const CliResult wrong = run({QStringLiteral("export"), QStringLiteral("lines"), path, out, QStringLiteral("--day"),
                                 QStringLiteral("2024-01-01")});
    EXPECT_NE(wrong.exitCode, 0) << "an option of another list";
}

TEST_F(CliBaseRecipes, TheRecipeListAndCalcCountTheBaseRecipes) {
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("recipes"), path, out}).exitCode, 0);
    const QList<QStringList> rows = csvRows(out);
    // The header and both recipes: the base recipe is listed like any dish.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(0), "Kuchen");
    // (0.12 + 1.3778) ÷ 12 = 0.1248. With the flour alone it would be 0.0100, so a base recipe
    // left out of the sum shows at once.
    EXPECT_EQ(rows[1].value(2), "0,1248") << "the list's own columns, with the base recipe's line counted";
    EXPECT_EQ(rows[2].value(0), "Mürbeteig") << "no mark in the export";

    const CliResult calc = run({QStringLiteral("calc"), path, QStringLiteral("--recipe"), QStringLiteral("0")});
    ASSERT_EQ(calc.exitCode, 0) << calc.err.toStdString();
    // The cost per kg is the 3.10 of all lines divided by the yield of 1 kg. The price line before
    // and the blank line after are part of the text, so the place of the two yield lines is
    // checked too.
    EXPECT_TRUE(calc.out.contains(QStringLiteral("Tatsächlicher VK-Preis netto:\t0,0000\n"
                                                 "Ergibt:\t1,0000 kg\n"
                                                 "Kosten je kg:\t3,1000\n\n")))
        << calc.out.toStdString();
    const CliResult dish = run({QStringLiteral("calc"), path, QStringLiteral("--recipe"), QStringLiteral("1")});
    // The cake is given no yield, so its calculation must not show that line.
    EXPECT_FALSE(dish.out.contains(QStringLiteral("Ergibt:")));
    EXPECT_TRUE(dish.out.contains(QStringLiteral("Mürbeteig\t0,4\tkg\t1,38\n")));
}

} // namespace
} // namespace tw::testing
