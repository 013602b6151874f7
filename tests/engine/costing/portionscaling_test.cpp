// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/portionscaling.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using testing::english;
using testing::german;

// The editor as the worked recipe shows it: 2 portions, lines of 250 at 3,33 and 1 at 0,83.
ScalingInput beispiel(const QString& n, const QString& portionen = QStringLiteral("2,0000")) {
    // Only the requested number and the recipe's own portions vary between tests; all cells are
    // German text, as scalePortions reads them with the number format it is given.
    ScalingInput input;
    input.name = QStringLiteral("Rahmsuppe");
    input.n = n;
    input.portionen = portionen;
    // The order matters, as tests pick figures by index: purchase cost, margin, cost ratio in
    // percent, calculated gross, calculated net, gross price, net price. The cost is the sum of
    // the rounded line costs per portion: (3,33 + 0,83) ÷ 2 = 2,08.
    input.figures = {QStringLiteral("2,0800"), QStringLiteral("6,2393"), QStringLiteral("25,0021"),
                     QStringLiteral("8,2506"), QStringLiteral("6,9333"), QStringLiteral("9,9000"),
                     QStringLiteral("8,3193")};
    // The fifth cell, the weight loss, is left out, so the quantity to buy equals the amount in
    // tests that use these lines unchanged.
    input.lines = {{QStringLiteral("Mehl"), QStringLiteral("250"), QStringLiteral("g"), QStringLiteral("3,33")},
                   {QStringLiteral("Sahne"), QStringLiteral("1"), QStringLiteral("Becher"), QStringLiteral("0,83")}};
    return input;
}

// Converted to std::string, which GoogleTest prints as readable text when a comparison fails.
std::vector<std::string> figures(const ScalingResult& r) {
    std::vector<std::string> texts;
    for (const QString& t : r.figures)
        texts.push_back(t.toStdString());
    return texts;
}

// Each line as "Name|Menge|Einkaufsmenge|Einheit|Preis".
std::vector<std::string> lines(const ScalingResult& r) {
    std::vector<std::string> texts;
    for (const ScaledLine& l : r.lines)
        texts.push_back(
            QStringList{l.name, l.menge, l.einkaufsmenge, l.einheit, l.preis}.join(QLatin1Char('|')).toStdString());
    return texts;
}

// The worked recipe as a draft scales as the editor shows it: its name, portions, figures and the four shown cells of
// each line.
TEST(PortionScaling, ADraftScalesAsTheEditorShowsIt) {
    const Gruppentabelle gruppen;
    RezeptEntwurf entwurf(gruppen, german());
    entwurf.setName(QStringLiteral("Rahmsuppe"));
    // A draft line is ordered number, name, unit, amount, loss, cost, unlike a ScalingLine, which
    // has name, amount, unit, cost, loss. Swapped cells would still compile, since they are all
    // strings.
    entwurf.insertLine(0, {0, QStringLiteral("Mehl"), QStringLiteral("g"), QStringLiteral("250"), QStringLiteral("25"),
                           QStringLiteral("3,33")});
    entwurf.insertLine(1, {1, QStringLiteral("Sahne"), QStringLiteral("Becher"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("0,83")});
    entwurf.setPortionen(QStringLiteral("2,0000"));
    entwurf.setVkBrutto(QStringLiteral("9,9000"));
    const ScalingInput input = scalingInput(entwurf, QStringLiteral("10"));
    // The figures in beispiel() do not depend on the requested number, so an empty one will do
    // here.
    EXPECT_EQ(input.figures, beispiel({}).figures);
    EXPECT_EQ(scalePortions(input, german()).figures, scalePortions(beispiel(QStringLiteral("10")), german()).figures);
    // 250 ÷ 2 × 10 = 1250 of flour are used, and 1250 ÷ 0,75 = 1666,6667 bought. The cost is just
    // 3,33 ÷ 2 × 10 = 16,65: it already contains the loss, which must not be applied twice.
    EXPECT_EQ(lines(scalePortions(input, german())),
              (std::vector<std::string>{"Mehl|1250,0000|1666,6667|g|16,6500", "Sahne|5,0000|5,0000|Becher|4,1500"}))
        << "the flour's weight loss of 25 % is bought in addition";
    EXPECT_EQ(input.name, "Rahmsuppe");
    EXPECT_EQ(input.n, "10");
    EXPECT_EQ(input.portionen, "2,0000");
}

TEST(PortionScaling, WorkedExampleForTenPortions) {
    const ScalingResult r = scalePortions(beispiel(QStringLiteral("10")), german());
    EXPECT_EQ(r.name.toStdString(), "Rahmsuppe");
    EXPECT_EQ(r.menge.toStdString(), "10,0000");
    // The figures are per portion, so they are multiplied by 10 and not divided by the recipe's 2
    // portions first. The cost ratio, third in the list, is a percentage and stays 25,0021.
    EXPECT_EQ(figures(r),
              (std::vector<std::string>{"20,8000", "62,3930", "25,0021", "82,5060", "69,3330", "99,0000", "83,1930"}));
    EXPECT_EQ(lines(r),
              (std::vector<std::string>{"Mehl|1250,0000|1250,0000|g|16,6500", "Sahne|5,0000|5,0000|Becher|4,1500"}));
}

TEST(PortionScaling, NumberOfPortionsDecidesLinesNotTheRatio) {
    const struct {
        // The number asked for must be whole: "2,5", "abc" and an empty text all count as 1
        // portion. 10000000000 is beyond a 32-bit integer and must still scale exactly.
        const char* n;
        const char* menge;
        std::vector<std::string> lines;
        // The cost per portion times the number, so asking for the recipe's own 2 portions gives 2
        // × 2,08 = 4,16 and not 2,08.
        const char* einkaufspreis;
    } cases[] = {
        {"2", "2,0000", {"Mehl|250,0000|250,0000|g|3,3300", "Sahne|1,0000|1,0000|Becher|0,8300"}, "4,1600"},
        {"1", "1,0000", {"Mehl|125,0000|125,0000|g|1,6650", "Sahne|0,5000|0,5000|Becher|0,4150"}, "2,0800"},
        {"abc", "1,0000", {"Mehl|125,0000|125,0000|g|1,6650", "Sahne|0,5000|0,5000|Becher|0,4150"}, "2,0800"},
        {"10000000000",
         "10000000000,0000",
         {"Mehl|1250000000000,0000|1250000000000,0000|g|16650000000,0000",
          "Sahne|5000000000,0000|5000000000,0000|Becher|4150000000,0000"},
         "20800000000,0000"},
        {"2,5", "1,0000", {"Mehl|125,0000|125,0000|g|1,6650", "Sahne|0,5000|0,5000|Becher|0,4150"}, "2,0800"},
        {"", "1,0000", {"Mehl|125,0000|125,0000|g|1,6650", "Sahne|0,5000|0,5000|Becher|0,4150"}, "2,0800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const ScalingResult r = scalePortions(beispiel(QString::fromUtf8(c.n)), german());
        EXPECT_EQ(r.menge.toStdString(), c.menge);
        EXPECT_EQ(lines(r), c.lines);
        EXPECT_EQ(r.figures[0].toStdString(), c.einkaufspreis);
        // The ratio is the same whatever number is asked for.
        EXPECT_EQ(r.figures[2].toStdString(), "25,0021");
    }
}

TEST(PortionScaling, ZeroPortionsOrUnreadableCellsGiveZeroInThatCell) {
    const ScalingResult ohnePortionen =
        scalePortions(beispiel(QStringLiteral("10"), QStringLiteral("0,0000")), german());
    EXPECT_EQ(lines(ohnePortionen),
              (std::vector<std::string>{"Mehl|0,0000|0,0000|g|0,0000", "Sahne|0,0000|0,0000|Becher|0,0000"}));
    // Line cells are divided by the recipe's portions and become 0 when there are none. The
    // figures are per portion already and need no such division, so 2,08 × 10 still comes out.
    EXPECT_EQ(ohnePortionen.figures[0].toStdString(), "20,8000");

    ScalingInput input = beispiel(QStringLiteral("10"));
    // Three cells in different places are spoiled to show that each affects only itself: the flour
    // keeps its cost without an amount, and the cream keeps its amount without a cost.
    input.lines[0].menge = QStringLiteral("viel");
    input.lines[1].preis = QString();
    input.figures[1] = QStringLiteral("?");
    const ScalingResult r = scalePortions(input, german());
    EXPECT_EQ(lines(r),
              (std::vector<std::string>{"Mehl|0,0000|0,0000|g|16,6500", "Sahne|5,0000|5,0000|Becher|0,0000"}));
    EXPECT_EQ(r.figures[1].toStdString(), "0,0000");

    input.lines.clear();
    EXPECT_TRUE(scalePortions(input, german()).lines.isEmpty());
}

TEST(PortionScaling, EnglishSeparators) {
    ScalingInput input = beispiel(QStringLiteral("10"), QStringLiteral("2.0000"));
    input.figures = {QStringLiteral("2.0800"), QStringLiteral("6.2393"), QStringLiteral("25.0021"),
                     QStringLiteral("8.2506"), QStringLiteral("6.9333"), QStringLiteral("9.9000"),
                     QStringLiteral("8.3193")};
    // Only the flour's cost is rewritten with a point; the cream's keeps its comma, so just the
    // first line is compared below. Whole amounts such as 250 read the same in both formats.
    input.lines[0].preis = QStringLiteral("3.33");
    const ScalingResult r = scalePortions(input, english());
    EXPECT_EQ(r.figures[6].toStdString(), "83.1930");
    EXPECT_EQ(lines(r)[0], "Mehl|1250.0000|1250.0000|g|16.6500");
}

// What to buy makes up for the weight loss: amount × 100 ÷ (100 − loss). A loss of 100 % or more leaves nothing of
// any amount bought, so there is no quantity to show; a weight gain (a negative loss) needs less than the amount.
TEST(PortionScaling, OrderQuantityMakesUpForTheWeightLoss) {
    // 10 at 18 % loss needs 10 × 100 ÷ 82 = 12,1951, and at −25 % only 1000 ÷ 125 = 8. The dash
    // depends on the loss alone, so it appears for an amount of 0 as well. An overflow is shown
    // differently: twice 1e308 exceeds a double and gives 0,0000.
    const struct {
        double menge;
        double verlust;
        const char* einkaufsmenge;
    } cases[] = {
        {10, 18, "12,1951"}, {10, 0, "10,0000"}, {10, 50, "20,0000"}, {10, -25, "8,0000"}, {10, 99.99, "100000,0000"},
        {10, 100, "–"},      {10, 150, "–"},     {0, 18, "0,0000"},   {0, 100, "–"},       {1e308, 50, "0,0000"},
    };
    for (const auto& c : cases) {
        // Both values go into the trace, as several cases share the same amount.
        SCOPED_TRACE(::testing::Message() << c.menge << " at " << c.verlust << " %");
        EXPECT_EQ(einkaufsmenge(c.menge, c.verlust, german()).toStdString(), c.einkaufsmenge);
    }
    EXPECT_EQ(einkaufsmenge(10, 18, english()).toStdString(), "12.1951");
}

// The kitchen's case: a recipe of 4 Frikadellen with 1 kg of potatoes at 18 % loss, scaled to 40. The recipe uses
// 10 kg, and 12,1951 kg must be bought; the line's cost already counted the loss and stays as it was.
TEST(PortionScaling, ScaledLinesShowWhatToBuyBesideTheAmount) {
    ScalingInput input = beispiel(QStringLiteral("40"), QStringLiteral("4,0000"));
    // Potatoes: 1 ÷ 4 × 40 = 10 kg used, costing 1,22 ÷ 4 × 40 = 12,20. The onions' loss of 100 %
    // puts a dash only in the quantity to buy, while amount and cost still scale. The salt's
    // unreadable loss counts as 0, so as much is bought as is used.
    input.lines = {{QStringLiteral("Kartoffeln"), QStringLiteral("1"), QStringLiteral("kg"), QStringLiteral("1,22"),
                    QStringLiteral("18")},
                   {QStringLiteral("Zwiebeln"), QStringLiteral("0,2"), QStringLiteral("kg"), QStringLiteral("0,30"),
                    QStringLiteral("100")},
                   {QStringLiteral("Salz"), QStringLiteral("10"), QStringLiteral("g"), QStringLiteral("0,01"),
                    QStringLiteral("?")}};
    EXPECT_EQ(lines(scalePortions(input, german())),
              (std::vector<std::string>{"Kartoffeln|10,0000|12,1951|kg|12,2000", "Zwiebeln|2,0000|–|kg|3,0000",
                                        "Salz|100,0000|100,0000|g|0,1000"}));

    // With 0 portions the scaled amount is 0 before the loss is considered, so the potatoes' 18 %
    // yields 0,0000 to buy and not a dash.
    input.portionen = QStringLiteral("0");
    EXPECT_EQ(lines(scalePortions(input, german()))[0], "Kartoffeln|0,0000|0,0000|kg|0,0000")
        << "no amount to scale, nothing to buy";
}

} // namespace
} // namespace tw
