// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/recipeprintouts.h"

#include "engine/costing/editorlines.h"
#include "painting/listlayout.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::english;
using ::testing::Field;
using testing::german;

// German field texts with four decimals, more than a printout shows, so that the tests below see
// the rounding: 8,7655 prints as 8,77 and 4,0000 portions as 4. The seven figures stand in the
// order in which the calculation printout lists them.
RecipeFields bratkartoffeln() {
    return {QStringLiteral("Bratkartoffeln"),
            QStringLiteral("4,0000"),
            {QStringLiteral("1,2345"), QStringLiteral("8,7655"), QStringLiteral("12,3450"), QStringLiteral("9,8700"),
             QStringLiteral("8,2941"), QStringLiteral("12,5000"), QStringLiteral("10,5042")}};
}

// The texts of a printout as the table printer places them, with fixed metrics on an A4 page at 600 dpi.
QStringList printedTexts(const TablePrintout& printout) {
    // The layout is computed without a painter or real fonts. Texts come out in the order title,
    // lines, captions, rows, and empty ones are left out.
    const ListPrintLayout pages = listPrintLayout(printout.title, printout.lines, printout.table,
                                                  {QSize(4960, 7016), QSize(7016, 4960)}, 600, testing::fixedMetrics);
    QStringList texts;
    for (const ListPage& page : pages.pages) {
        for (const PlacedText& text : page.texts)
            texts << text.text;
    }
    return texts;
}

TEST(RecipePrintouts, CalculationPrintsTheSevenFiguresAndThePortions) {
    TextTable lines;
    // A table without rows is enough: the test is about the lines, and of the table it checks only
    // that the one column arrives.
    lines.columns = {{QStringLiteral("Name"), 150}};
    const TablePrintout printout = kalkulationPrintout(bratkartoffeln(), lines, german());
    EXPECT_EQ(printout.title, u"Bratkartoffeln");
    EXPECT_THAT(printout.lines,
                ElementsAre(u"", u"Einkaufspreis pro Portion: 1,23", u"Deckungsbeitrag: 8,77",
                            u"Wareneinsatzquote: 12,35", u"Kalkulierter Verkaufspreis brutto: 9,87",
                            u"Kalkulierter Verkaufspreis netto: 8,29", u"Tatsächlicher Verkaufspreis brutto: 12,50",
                            u"Tatsächlicher Verkaufspreis netto: 10,50", u"", u"Zutaten für 4 Portionen:", u""));
    EXPECT_EQ(printout.table.columns.size(), 1);
}

// The field texts are read and printed in the same locale, the price with two decimals and the
// portions without trailing zeros.
TEST(RecipePrintouts, RecipePrintsTheGrossPriceAndThePortionsInTheLocale) {
    RecipeFields fields = bratkartoffeln();
    fields.portionen = QStringLiteral("2,5");
    EXPECT_THAT(rezeptPrintout(fields, {}, german()).lines,
                ElementsAre(u"", u"Verkaufspreis brutto: 12,50", u"", u"Zutaten für 2,5 Portionen:", u""));

    // The same values written the English way. Replacing this one figure is enough, because the
    // recipe printout shows no other.
    fields.portionen = QStringLiteral("2.5");
    fields.figures[Figure::TatsVkBrutto] = QStringLiteral("12.5");
    EXPECT_THAT(rezeptPrintout(fields, {}, english()).lines,
                ElementsAre(u"", u"Verkaufspreis brutto: 12.50", u"", u"Zutaten für 2.5 Portionen:", u""));

    // Fields that do not read print as 0.
    fields.portionen.clear();
    fields.figures[Figure::TatsVkBrutto] = QStringLiteral("–");
    EXPECT_THAT(rezeptPrintout(fields, {}, german()).lines,
                ElementsAre(u"", u"Verkaufspreis brutto: 0,00", u"", u"Zutaten für 0 Portionen:", u""));
}

// Follows a stored recipe through the editor's draft and its line table to the placed texts.
TEST(RecipePrintouts, EditorPrintoutShowsTheColumnsTheDialogHides) {
    Datenbestand daten;
    // Added first, so the potatoes get number 1, which the row checked at the end shows.
    testing::addZutat(daten, QStringLiteral("Salz"), 1, 1, QStringLiteral("kg"));
    const int kartoffeln = testing::addZutat(daten, QStringLiteral("Kartoffeln"), 2, 1, QStringLiteral("kg"));
    const int rezept = testing::addRezept(daten, QStringLiteral("Bratkartoffeln"), 4, 12.5, 0);
    testing::addZeile(daten, rezept, kartoffeln, 0.5, 12.5);
    const RezeptEntwurf entwurf = rezeptEntwurf(daten, daten.rezepte[static_cast<std::uint32_t>(rezept)], german());

    const QStringList texts = printedTexts(rezeptPrintout(recipeFields(entwurf), editorLineTable(entwurf), german()));
    EXPECT_THAT(texts, Contains(u"Bratkartoffeln"));
    EXPECT_THAT(texts, Contains(u"Zutaten für 4 Portionen:"));
    EXPECT_THAT(texts, Contains(u"Gewichtsverlust"));
    // The line's row: name, amount, unit, cost, the ingredient's number and the weight loss.
    const qsizetype row = texts.indexOf(u"Kartoffeln");
    // indexOf compares whole texts, so the title Bratkartoffeln does not match. Without this stop
    // a missing row would call mid with -1.
    ASSERT_GE(row, 0);
    // Nothing may follow the row, not even a page number, so the printout must fit one page. The
    // cost comes from the weight loss: 0.5 / 0.875 = 0.571 kg at 2 per kg is 1.14.
    EXPECT_THAT(texts.mid(row), ElementsAre(u"Kartoffeln", u"0,5", u"kg", u"1,14", u"1", u"12,5"));
}

// Scales 4 portions to 10, a factor of 2.5: 2 kg become 5, of which a loss of 20 % makes 5 / 0.8 =
// 6.25 to buy, and the price goes from 4 to 10. The cost of 1.2345 per portion becomes 12.345,
// printed as 12,35.
TEST(RecipePrintouts, ScalingPrintoutShowsTheScaledFiguresAndWhatToBuy) {
    const ScalingInput input{QStringLiteral("Bratkartoffeln"),
                             QStringLiteral("10"),
                             QStringLiteral("4,0000"),
                             bratkartoffeln().figures,
                             {{QStringLiteral("Kartoffeln"), QStringLiteral("2"), QStringLiteral("kg"),
                               QStringLiteral("4,00"), QStringLiteral("20")}}};
    const ScalingResult scaled = scalePortions(input, german());
    const TablePrintout printout =
        scaledKalkulationPrintout({scaled.name, scaled.menge, scaled.figures}, scaledLineTable(scaled.lines), german());

    // Every figure is that of all ten portions, and says so.
    EXPECT_EQ(printout.lines[1], u"Einkaufspreis für 10 Portionen: 12,35");
    for (int line = 1; line <= 7; ++line)
        EXPECT_TRUE(printout.lines[line].contains(u" für 10 Portionen: ")) << printout.lines[line].toStdString();
    EXPECT_EQ(printout.lines[9], u"Zutaten für 10 Portionen:");
    EXPECT_THAT(printout.table.columns,
                ElementsAre(Field(&TableColumn::caption, u"Name"), Field(&TableColumn::caption, u"Menge"),
                            Field(&TableColumn::caption, u"Einkaufsmenge"), Field(&TableColumn::caption, u"Einheit"),
                            Field(&TableColumn::caption, u"Preis")));
    EXPECT_THAT(printout.table.rows, ElementsAre(ElementsAre(u"Kartoffeln", u"5,0000", u"6,2500", u"kg", u"10,0000")));
}

} // namespace
} // namespace tw
