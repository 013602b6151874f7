// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Runs the tool's calc command on the costing example and compares the printed text with literal
// figures. SetUp fills a Datenbestand, writes it into a fresh temporary folder and keeps the path;
// the tool runs as a separate process, so the data reaches it through that file alone. gtest
// builds a new fixture for each test, so no test sees another's folder. The expected texts rely on
// recipe 0 having two lines and recipe 1 none.
class CliCalc : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        fillCostingExample(daten);
        path = writeDataFile(daten, dir);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(CliCalc, ShowsTheEditorFieldsWithTheShownLineCostsSummed) {
    const CliResult result = runTool({QStringLiteral("calc"), path, QStringLiteral("--recipe"), QStringLiteral("0"),
                                      QStringLiteral("--locale"), QStringLiteral("de_DE")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    // The purchase cost adds the line costs as shown: 3.33 + 0.83 = 4.16, halved for 2 portions,
    // gives 2.0800, where unrounded lines would give 2.0825. The actual net price is 9.90 / 1.19 =
    // 8.3193 and the margin 8.3193 - 2.08 = 6.2393. The calculated net price is 2.08 / 0.30 =
    // 6.9333, and the gross price follows from that rounded value: 6.9333 * 1.19 = 8.2506, not
    // 8.2507.
    EXPECT_EQ(result.out, QStringLiteral("Menge in Portionen:\t2,0000\n"
                                         "Einkaufspreis:\t2,0800\n"
                                         "Deckungsbeitrag:\t6,2393\n"
                                         "Wareneinsatz-Quote:\t25,0021\n"
                                         "Kalkulierter VK-Preis brutto:\t8,2506\n"
                                         "Kalkulierter VK-Preis netto:\t6,9333\n"
                                         "Tatsächlicher VK-Preis brutto:\t9,9000\n"
                                         "Tatsächlicher VK-Preis netto:\t8,3193\n"
                                         "\n"
                                         "Rinderfilet\t250\tg\t3,33\n"
                                         "Rotwein\t1\tFl.\t0,83\n"));
}

TEST_F(CliCalc, ScalesToTheGivenPortionsAsTheScalingDialogDoes) {
    const CliResult result =
        runTool({QStringLiteral("calc"), path, QStringLiteral("--recipe=0"), QStringLiteral("--portions"),
                 QStringLiteral("10"), QStringLiteral("--locale=de_DE")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The money figures are the per-portion values times 10, so 6.9333 becomes 69.3330 and not
    // 69.3333, while the ratio stays. The lines grow by 10 / 2 = 5: 250 g becomes 1250 g, for
    // which 1250 / 0.75 = 1666.6667 g must be bought, and 3.33 becomes 16.65.
    EXPECT_EQ(result.out, QStringLiteral("Menge in Portionen:\t10,0000\n"
                                         "Einkaufspreis:\t20,8000\n"
                                         "Deckungsbeitrag:\t62,3930\n"
                                         "Wareneinsatz-Quote:\t25,0021\n"
                                         "Kalkulierter VK-Preis brutto:\t82,5060\n"
                                         "Kalkulierter VK-Preis netto:\t69,3330\n"
                                         "Tatsächlicher VK-Preis brutto:\t99,0000\n"
                                         "Tatsächlicher VK-Preis netto:\t83,1930\n"
                                         "\n"
                                         "Rinderfilet\t1250,0000\t1666,6667\tg\t16,6500\n"
                                         "Rotwein\t5,0000\t5,0000\tFl.\t4,1500\n"))
        << "beside each amount what to buy for it: the fillet loses 25 % of its weight";
}

TEST_F(CliCalc, ARecipeWithoutLinesEndsAfterTheEmptyLine) {
    const CliResult result = runTool({QStringLiteral("calc"), path, QStringLiteral("--recipe"), QStringLiteral("1"),
                                      QStringLiteral("--locale"), QStringLiteral("de_DE")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Without lines the cost is 0, so the margin equals the net price, 2.00 / 1.19 = 1.6807. The
    // blank separator line is still expected at the end.
    EXPECT_EQ(result.out, QStringLiteral("Menge in Portionen:\t1,0000\n"
                                         "Einkaufspreis:\t0,0000\n"
                                         "Deckungsbeitrag:\t1,6807\n"
                                         "Wareneinsatz-Quote:\t0,0000\n"
                                         "Kalkulierter VK-Preis brutto:\t0,0000\n"
                                         "Kalkulierter VK-Preis netto:\t0,0000\n"
                                         "Tatsächlicher VK-Preis brutto:\t2,0000\n"
                                         "Tatsächlicher VK-Preis netto:\t1,6807\n"
                                         "\n"));
}

TEST_F(CliCalc, NumbersFollowTheLocaleGivenOrTheUsersOwn) {
    struct Case {
        QStringList localeOption;
        const char* lcAll;
        const char* einkaufspreisLine;
    };
    // The first case sets LC_ALL against the option, so a tool that ignored --locale would print a
    // comma and fail. The other two leave the option out and change LC_ALL alone.
    const Case cases[] = {
        {{QStringLiteral("--locale"), QStringLiteral("en_US")}, "de_DE.UTF-8", "Einkaufspreis:\t2.0800\n"},
        {{}, "de_DE.UTF-8", "Einkaufspreis:\t2,0800\n"},
        {{}, "en_US.UTF-8", "Einkaufspreis:\t2.0800\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = runTool(
            QStringList{QStringLiteral("calc"), path, QStringLiteral("--recipe"), QStringLiteral("0")} + c.localeOption,
            environmentWithLocale(QLatin1String(c.lcAll)));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QLatin1String(c.einkaufspreisLine))) << c.lcAll << result.out.toStdString();
    }
}

} // namespace
} // namespace tw::testing
