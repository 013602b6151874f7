// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/marginvariance.h"

#include "engine/sales/salesrecording.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::addRezept;
using testing::addZeile;
using testing::addZutat;
using testing::german;

// Checks how a change in margin is split into purchase prices, sales prices and VAT. The fixture
// records sales under one set of settings, a test then changes a price or a rate, and zeile
// compares the stored margin with today's for June and July 2024. erwarte checks the three parts
// and that they add up to the whole difference. Rows are numbered as in the evaluation, with three
// sums before the groups.
enum { Alle, AlleSpeisen, AlleGetraenke, ErsteGruppe };

// A soup sold through the program at 11.90 gross and 19 % VAT (10.00 net), costing 4.00 a portion, and a beer at
// 7 % VAT; then one setting changes.
struct MarginVariance : ::testing::Test {
    Datenbestand daten;
    int zutat = 0;
    int suppe = 0;
    int bier = 0;
    void SetUp() override {
        // The rates come before the sales, because recordSale stores amounts based on the settings
        // at that time.
        daten.gruppen.SetGruppeMwst(0, 19);
        daten.gruppen.SetGruppeMwst(20, 7);
        zutat = addZutat(daten, QStringLiteral("Rind"), 8, 1);
        suppe = addRezept(daten, QStringLiteral("Suppe"), 2, 11.90, 0);
        // One unit at 8 makes two portions, so a portion costs 4.00; the 25 does not raise it.
        addZeile(daten, suppe, zutat, 1, 25);
        bier = addRezept(daten, QStringLiteral("Bier"), 1, 3.21, 20);
        recordSale(daten, suppe, QDate(2024, 6, 3), 10);
        recordSale(daten, suppe, QDate(2024, 7, 3), 5);
        recordSale(daten, bier, QDate(2024, 6, 4), 20);
        // Lies one day after the range; counting 1000 portions by mistake would upset each sum.
        recordSale(daten, suppe, QDate(2024, 8, 1), 1000);
    }
    // Works the figures out anew on each call, so a test sees the settings it has just changed.
    // The optional is dereferenced unchecked, which the fixed, ordered range allows.
    DbAbweichung zeile(int nr) const { return dbAbweichungen(daten, QDate(2024, 6, 1), QDate(2024, 7, 31))->at(nr); }
};

struct Aufteilung {
    double einkauf;
    double verkauf;
    double mwst;
};

void erwarte(const DbAbweichung& a, Aufteilung erwartet) {
    EXPECT_NEAR(a.einkaufspreise, erwartet.einkauf, 1e-9);
    EXPECT_NEAR(a.verkaufspreise, erwartet.verkauf, 1e-9);
    EXPECT_NEAR(a.mwst, erwartet.mwst, 1e-9);
    EXPECT_NEAR(a.differenz(), a.einkaufspreise + a.verkaufspreise + a.mwst, 1e-9);
}

TEST_F(MarginVariance, UnchangedSettingsChangeNothing) {
    const DbAbweichung alle = zeile(Alle);
    // 15 soups earn 10 - 4 = 6 each, and 20 beers without ingredients earn their net price of 3.
    EXPECT_NEAR(alle.original, 15 * 6 + 20 * 3, 1e-9);
    EXPECT_NEAR(alle.aktuell, alle.original, 1e-9);
    erwarte(alle, {0, 0, 0});
    EXPECT_EQ(dbAbweichungsSatz(alle, german()),
              "Mit den heutigen Preisen wäre der Deckungsbeitrag derselbe: Einkaufspreise 0,00, Verkaufspreise 0,00, "
              "MwSt 0,00.");
}

TEST_F(MarginVariance, SplitsEachChangeToItsCause) {
    // A price change alone: 15 soups at 23.80 gross, at the old 19 % 20.00 net instead of 10.00.
    daten.rezepte[static_cast<std::uint32_t>(suppe)].vkbrutto = 23.80;
    erwarte(zeile(AlleSpeisen), {0, 150, 0});
    // The old price is put back so that the next change stands alone. The beer's new rate stays
    // and is expected again further down.
    daten.rezepte[static_cast<std::uint32_t>(suppe)].vkbrutto = 11.90;
    // A VAT change alone: 20 beers at 3.21 gross, 3.00 net at the old 7 %, less at 19 %.
    daten.gruppen.SetGruppeMwst(20, 19);
    // Negative, about -6.05: net falls from 3.00 to roughly 2.70 a beer.
    const double mwst = 20 * (3.21 / 1.19 - 3);
    erwarte(zeile(AlleGetraenke), {0, 0, mwst});
    erwarte(zeile(Alle), {0, 0, mwst});
    // A purchase price change alone: the soup's portion costs 5.00 instead of 4.00.
    daten.zutats[static_cast<std::uint32_t>(zutat)].preis = 10;
    erwarte(zeile(ErsteGruppe), {-15, 0, 0});
    erwarte(zeile(ErsteGruppe + 20), {0, 0, mwst});
}

TEST_F(MarginVariance, WithoutStoredGrossTheWholeChangeOfNetIsThePrices) {
    // The old rate follows from stored gross and net, so without gross no VAT share can be told
    // apart. Net rises from 3.00 to 4.28 / 1.07 = 4.00, which makes 20 for 20 beers.
    daten.rezepte[static_cast<std::uint32_t>(bier)].verkaeufe[0].umsatzbrutto = 0;
    daten.rezepte[static_cast<std::uint32_t>(bier)].vkbrutto = 4.28;
    erwarte(zeile(AlleGetraenke), {0, 20, 0});
}

TEST_F(MarginVariance, VatOfMinusHundredLeavesNoMargin) {
    daten.gruppen.SetGruppeMwst(20, -100);
    const DbAbweichung getraenke = zeile(AlleGetraenke);
    EXPECT_EQ(getraenke.aktuell, 0);
    // The stored 60 is lost entirely, and all of it is put down to VAT.
    EXPECT_NEAR(getraenke.differenz(), -60, 1e-9);
    erwarte(getraenke, {0, 0, -60});
}

TEST_F(MarginVariance, ListHasOneRowPerEvaluationRow) {
    daten.rezepte[static_cast<std::uint32_t>(suppe)].vkbrutto = 23.80;
    daten.zutats[static_cast<std::uint32_t>(zutat)].preis = 10;
    const TextTable t =
        dbAbweichungsTabelle(daten, *dbAbweichungen(daten, QDate(2024, 6, 1), QDate(2024, 7, 31)), german());
    QStringList captions;
    for (const TableColumn& c : t.columns)
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{"Name", "DB Originaldaten", "DB aktuelle Einstellungen", "Differenz",
                                     "davon Einkaufspreise", "davon Verkaufspreise", "davon MwSt"}));
    ASSERT_EQ(t.rows.size(), 43);
    // The soup now earns 20 - 5 = 15, so 15 * 15 plus 60 from the beer gives 285. The difference
    // of 135 is 150 from the sales price less 15 from the purchase price.
    EXPECT_EQ(t.rows[Alle], (QStringList{"Alle", "150,00", "285,00", "135,00", "-15,00", "150,00", "0,00"}));
    EXPECT_EQ(t.rows[ErsteGruppe + 39][0], daten.gruppen.GetGruppe(39));
}

TEST(MarginVarianceSentence, NamesTheDirectionAndTheCauses) {
    DbAbweichung a;
    // Without a sale the sentence would only say that the period has none, as the default object
    // below shows.
    a.verkaeufe = 1;
    a.einkaufspreise = -1351.54;
    a.verkaufspreise = 308.24;
    a.mwst = 563.65;
    a.original = 1000;
    a.aktuell = 1000 - 479.65;
    EXPECT_EQ(dbAbweichungsSatz(a, german()),
              "Mit den heutigen Preisen wäre der Deckungsbeitrag um 479,65 geringer: Einkaufspreise −1.351,54, "
              "Verkaufspreise +308,24, MwSt +563,65.");
    // The three parts again add up to the difference, and a part of zero is written without a
    // sign.
    a.aktuell = 2234.5;
    a.einkaufspreise = 1234.5;
    a.verkaufspreise = 0;
    a.mwst = 0;
    EXPECT_EQ(dbAbweichungsSatz(a, german()),
              "Mit den heutigen Preisen wäre der Deckungsbeitrag um 1.234,50 höher: Einkaufspreise +1.234,50, "
              "Verkaufspreise 0,00, MwSt 0,00.");
    EXPECT_EQ(dbAbweichungsSatz(DbAbweichung{}, german()), "Im gewählten Zeitraum gibt es keine Abverkäufe.");
}

TEST(MarginVarianceRange, RefusesARangeInTheWrongOrder) {
    Datenbestand daten;
    EXPECT_FALSE(dbAbweichungen(daten, QDate(2024, 2, 1), QDate(2024, 1, 31)));
}

} // namespace
} // namespace tw
