// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/pricelist.h"

#include "engine/business/betrieb.h"
#include "engine/catalogue/ingredientnames.h"
#include "engine/catalogue/lists.h"
#include "engine/costing/preisjeeinheit.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

int addZutatVon(Datenbestand& daten, const QString& name, const QString& lieferant, double preis, double menge) {
    const int nr = addZutat(daten, name, preis, menge, QStringLiteral("kg"));
    TZutatRec& zutat = daten.zutats[static_cast<std::uint32_t>(nr)];
    zutat.lieferant = lieferant;
    zutat.preisjeeinheit = preisJeEinheitText(preis, menge, german());
    return nr;
}

// Ingredients whose names and suppliers differ only in case or are given twice; a soup uses butter and flour, a
// cake flour only, a salad none of them.
void fillCatalogue(Datenbestand& daten) {
    addZutatVon(daten, QStringLiteral("Butter"), QStringLiteral("Metro"), 8, 1);     // 0
    addZutatVon(daten, QStringLiteral("butter"), QStringLiteral("Metro"), 7, 1);     // 1
    addZutatVon(daten, QStringLiteral("Mehl"), QStringLiteral("Müller"), 6, 10);     // 2
    addZutatVon(daten, QStringLiteral("Mehl"), QStringLiteral("Metro"), 5, 10);      // 3
    addZutatVon(daten, QStringLiteral("Zucker"), QStringLiteral("Metro"), 2, 1);     // 4
    addZutatVon(daten, QStringLiteral("Zucker"), QStringLiteral("Metro"), 2.2, 1);   // 5
    addZutatVon(daten, QStringLiteral("Öl"), {}, 3, 1);                              // 6
    addZutatVon(daten, QStringLiteral("Grüner Salat"), QStringLiteral("Hof"), 1, 1); // 7
    const int suppe = addRezept(daten, QStringLiteral("Suppe"), 4, 9.9, 0);
    addZeile(daten, suppe, 0, 0.1);
    addZeile(daten, suppe, 2, 0.5, 10);
    const int kuchen = addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
    addZeile(daten, kuchen, 2, 1);
    const int salat = addRezept(daten, QStringLiteral("Salat"), 1, 6, 0);
    addZeile(daten, salat, 7, 0.2);
}

struct PriceListTest : ::testing::Test {
    Datenbestand daten;
    void SetUp() override { fillCatalogue(daten); }
    PriceList read(const QByteArray& bytes, bool skipHeader = false) const {
        return readPriceList(bytes, skipHeader, daten, german());
    }
};

TEST_F(PriceListTest, SameNameAndSupplierFirstThenTheOnlyOneIgnoringCase) {
    const IngredientNames names(daten);
    const struct {
        const char* name;
        const char* lieferant;
        int expected;
    } cases[] = {
        {"Butter", "Metro", 0},
        {"butter", "Metro", 1},
        {"BUTTER", "metro", IngredientNames::ambiguous},
        {"Mehl", "Müller", 2},
        {"MEHL", "MÜLLER", 2},
        {"mehl", "metro", 3},
        {"Mehl", "Hof", IngredientNames::unknown},
        {"Zucker", "Metro", IngredientNames::ambiguous},
        {"zucker", "metro", IngredientNames::ambiguous},
        {"Öl", "", 6},
        {"öl", "", 6},
        {"Öl", "Metro", IngredientNames::unknown},
        {"GRÜNER SALAT", "HOF", 7},
        {"Grüner Salat ", "Hof", IngredientNames::unknown},
        {"", "", IngredientNames::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.find(QString::fromUtf8(c.name), QString::fromUtf8(c.lieferant)), c.expected)
            << c.name << " / " << c.lieferant;
}

// The rows that change nothing and why: new, ambiguous, or a price or amount that is no number with "." or ",".
TEST_F(PriceListTest, RowsThatAreNotApplied) {
    const PriceList list = read("Butter;Metro;;;9;1;kg\n"
                                "Butter;Hofmann;;;9;1;kg\n"
                                "Zucker;Metro;;;2,5;1;kg\n"
                                "Mehl;Müller;;;8.000,00;10;kg\n"
                                "Mehl;Metro;;;;x;kg\n"
                                "Öl\n"
                                "Grüner Salat;Hof;;;1.25;0,5;kg\n");
    EXPECT_EQ(list.rows, 7);
    EXPECT_EQ(list.updates, QList<PriceUpdate>({{0, 9, 1}, {7, 1.25, 0.5}}));
    EXPECT_EQ(
        list.notApplied,
        QStringList({QStringLiteral("Zeile 2: „Butter“ von „Hofmann“ gibt es nicht im Katalog (neu)."),
                     QStringLiteral("Zeile 3: Es gibt mehrere Zutaten „Zucker“ von „Metro“."),
                     QStringLiteral("Zeile 4: Der Gesamtpreis „8.000,00“ ist keine Zahl."),
                     QStringLiteral("Zeile 5: Der Gesamtpreis „“ ist keine Zahl. Die Menge „x“ ist keine Zahl."),
                     QStringLiteral("Zeile 6: Der Gesamtpreis „“ ist keine Zahl. Die Menge „“ ist keine Zahl.")}));
}

// Lines are read as the CSV import reads them: the header box skips the first line whatever it holds, empty lines
// are skipped, CR LF and LF alike, quotes removed, fields beyond the seventh ignored.
TEST_F(PriceListTest, LinesAsTheCsvImportReadsThem) {
    const struct {
        const char* bytes;
        bool skipHeader;
        int rows;
        QList<PriceUpdate> updates;
    } cases[] = {
        {"Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nMehl;Müller;;;7;10;kg\r\n",
         true,
         1,
         {{2, 7, 10}}},
        {"Mehl;Müller;;;7;10;kg\nButter;Metro;;;9;1;kg\n", true, 1, {{0, 9, 1}}},
        {"Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\n", false, 1, {}},
        {"\nMehl;Müller;;;7;10;kg\n", true, 1, {{2, 7, 10}}},
        {"Mehl;Müller;;;7;10;kg\n\r\n\n\"Butter\";\"Metro\";;;\"9,5\";1;kg;17;x", false, 2, {{0, 9.5, 1}, {2, 7, 10}}},
        {"\xEF\xBB\xBFMehl;M\xC3\xBCller;;;7;10;kg\n", false, 1, {{2, 7, 10}}},
        {"Mehl;M\xFCller;;;7;10;kg\n", false, 1, {{2, 7, 10}}},
        {"", true, 0, {}},
    };
    for (const auto& c : cases) {
        const PriceList list = read(c.bytes, c.skipHeader);
        EXPECT_EQ(list.rows, c.rows) << c.bytes;
        EXPECT_EQ(list.updates, c.updates) << c.bytes;
    }
}

// Of several rows for one ingredient, also when they name it in other cases, the last counts; the updates follow the
// catalogue's order, and price and amount are held with the dialog's four decimals.
TEST_F(PriceListTest, TheLastOfSeveralMatchingRowsCounts) {
    const PriceList list = read("Mehl;Müller;;;7;10;kg\n"
                                "Butter;Metro;;;9;1;kg\n"
                                "MEHL;müller;;;7,123456;12,00005;kg\n");
    EXPECT_EQ(list.updates, QList<PriceUpdate>({{0, 9, 1}, {2, 7.1235, 12.0001}}));
    EXPECT_TRUE(list.notApplied.isEmpty());
}

// The price per unit is derived as the ingredient dialog derives it, whatever the row's own "Preis/Einheit" says.
TEST_F(PriceListTest, ThePricePerUnitTextIsTheDialogs) {
    const struct {
        double preis;
        double menge;
        QString text;
    } cases[] = {
        {2.5, 3, QStringLiteral("0,833333333333333")},
        {8, 10, QStringLiteral("0,8")},
        {5, 0, QStringLiteral("0")},
        {0, 4, QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        const TZutatRec neu = withPrice(daten.zutats[2], {2, c.preis, c.menge}, german());
        EXPECT_EQ(neu.preisjeeinheit, c.text) << c.preis << " / " << c.menge;
        EXPECT_EQ(neu.name, QStringLiteral("Mehl"));
        EXPECT_EQ(neu.lieferant, QStringLiteral("Müller"));
    }
    const PriceList list = read("Mehl;Müller;;99;2,5;3;kg\n");
    EXPECT_EQ(preislisteZutatenTabelle(list, daten, german()).rows,
              QList<QStringList>({{"Mehl", "Müller", "kg", "6,0000", "2,5000", "10,0000", "3,0000", "0,6",
                                   "0,833333333333333", "38,89", "2"}}));
    // Under a locale with "." the stored per-unit texts take its separator too, as every other figure of the row.
    EXPECT_EQ(preislisteZutatenTabelle(list, daten, QLocale::c()).rows,
              QList<QStringList>({{"Mehl", "Müller", "kg", "6.0000", "2.5000", "10.0000", "3.0000", "0.6",
                                   "0.833333333333333", "38.89", "2"}}));
}

// The recipes that use a changed ingredient, with the recipe list's figures before and after (as the list shows
// them once the prices are applied); the data itself does not change.
TEST_F(PriceListTest, TheRecipesShowTheRecipeListsFiguresBeforeAndAfter) {
    daten.gruppen.SetGruppeWE(0, 10);
    daten.gruppen.SetGruppeWE(7, 2);
    Betrieb betrieb;
    betrieb.replaceWith(daten);
    const QByteArray before = serializeDatenbestand(betrieb.daten());
    const PriceList list = readPriceList("Butter;Metro;;;12;1;kg\nMehl;Müller;;;9;10;kg\nHefe;Metro;;;1;1;kg\n", false,
                                         betrieb.daten(), german());
    const TextTable preview = preislisteRezepteTabelle(list, betrieb.daten(), german());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), before);
    const TextTable alt = rezepteTabelle(betrieb.daten(), 0, german());
    ASSERT_FALSE(betrieb.run(ApplyPrices{list.updates, german()}).refused());
    const TextTable neu = rezepteTabelle(betrieb.daten(), 0, german());

    ASSERT_EQ(preview.rows.size(), 2) << "the salad uses no ingredient of the list";
    for (int row = 0; row < 2; ++row) {
        const QStringList& p = preview.rows[row];
        EXPECT_EQ(p[PreislisteRezeptSpalte::Name], alt.rows[row][RezepteSpalte::Name]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::EkPreisAlt], alt.rows[row][RezepteSpalte::EkPreis]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::EkPreisNeu], neu.rows[row][RezepteSpalte::EkPreis]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::WeQuoteAlt], alt.rows[row][RezepteSpalte::WeQuote]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::WeQuoteNeu], neu.rows[row][RezepteSpalte::WeQuote]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::DbAlt], alt.rows[row][RezepteSpalte::Db]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::DbNeu], neu.rows[row][RezepteSpalte::Db]);
        EXPECT_EQ(p[PreislisteRezeptSpalte::Nr], alt.rows[row][RezepteSpalte::Nr]);
    }
    // The soup: 0.1 butter at 12 and 0.5 flour at 0.9 with 10 % loss, for 4 portions; 8.319 net at 19 % VAT.
    EXPECT_EQ(preview.rows[0][PreislisteRezeptSpalte::EkPreisAlt], "0,2833");
    EXPECT_EQ(preview.rows[0][PreislisteRezeptSpalte::EkPreisNeu], "0,4250");
    EXPECT_EQ(preview.rows[0][PreislisteRezeptSpalte::Aenderung], "50,00");
    EXPECT_EQ(preview.rows[0][PreislisteRezeptSpalte::SollWeQuote], "10,00");
    EXPECT_EQ(preview.rows[0][PreislisteRezeptSpalte::UeberSoll], "") << "5,1086 % is below 10 %";
    EXPECT_EQ(preview.rows[1][PreislisteRezeptSpalte::UeberSoll], "ja") << "the cake's 2,55 % is above its 2 %";
    EXPECT_EQ(preview.rows[1][PreislisteRezeptSpalte::WeQuoteNeu], "2,5500");
}

// "Übernehmen" stores each ingredient as the dialog stores typed values, as one step that undo takes back whole.
TEST_F(PriceListTest, ApplyingIsTheDialogsStoreInOneStep) {
    Betrieb byHand;
    {
        Datenbestand copy;
        fillCatalogue(copy);
        byHand.replaceWith(copy);
    }
    for (const auto& [nr, preis, menge] : {std::tuple{0, 12.0, 1.0}, {2, 2.5, 3.0}}) {
        IngredientValues values = ingredientValues(byHand.daten().zutats[static_cast<std::uint32_t>(nr)]);
        values.preis = preis;
        values.menge = menge;
        ASSERT_FALSE(byHand.run(StoreIngredient{nr, values, german()}).refused());
    }

    Betrieb betrieb;
    betrieb.replaceWith(daten);
    const QByteArray before = serializeDatenbestand(betrieb.daten());
    const Change change = betrieb.run(ApplyPrices{{{2, 9, 9}, {0, 12, 1}, {2, 2.49999999, 3.00001}}, german()});
    ASSERT_FALSE(change.refused()) << change.refusal.toStdString();
    EXPECT_EQ(change.parts, Change::Catalogue);
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), serializeDatenbestand(byHand.daten()));
    ASSERT_EQ(betrieb.history().size(), 1u);
    EXPECT_EQ(betrieb.history().undoName(), QStringLiteral("Preisliste übernehmen (2 Zutaten)"));
    EXPECT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), before);
    EXPECT_FALSE(betrieb.redo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), serializeDatenbestand(byHand.daten()));

    EXPECT_FALSE(betrieb.run(ApplyPrices{{}, german()}).refused());
    EXPECT_EQ(betrieb.history().size(), 1u) << "nothing to apply records no step";
}

} // namespace
} // namespace tw::testing
