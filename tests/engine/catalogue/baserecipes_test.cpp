// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/catalogue/lists.h"
#include "engine/catalogue/pricelist.h"
#include "engine/costing/listfigures.h"
#include "engine/sales/recosting.h"
#include "engine/storage/baserecipesection.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// Runs base recipes, that is recipes used as lines of other recipes, through the business
// operations and checks the prices, refusals, renumbering, journal entries and file bytes that
// result. A kitchen turns texts into recipe drafts, runs them as operations and reads the figures
// back from the data those operations left. Recipes and ingredients are addressed by their place
// in the catalogue, so the order of adding fixes the numbers in the tests. Where nothing may
// differ, the tests compare the serialized data as a whole.
constexpr SectionTag baseRecipeTag("GRRZ");

// A kitchen made through the operations as the window makes it: bones (6,00 € for 2 kg) and red wine (8,00 € for
// 1 l); the brown sauce "Jus" (0), 2,5 l from 2 kg bones and 0,5 l wine, 4,0000 € a litre; "Bordelaise" (1), 1 l from
// 0,5 l Jus and 0,5 l wine, 6,0000 € a litre; the dish "Rinderbraten" (2), 4 portions at 24,00 €, with 1 kg bones
// and 0,1 l Bordelaise: 3,0000 € + 0,6000 € = 3,6000 € ÷ 4 = 0,9000 € a portion.
struct Kitchen {
    // Name, unit and cost stay empty because the number alone identifies the ingredient. The
    // quantity is a text with a decimal comma, since the drafts read their fields in the German
    // locale.
    static EntwurfZeile ingredient(int nr, const QString& menge) {
        return {nr, {}, {}, menge, QStringLiteral("0"), {}, false};
    }
    // The closing true makes the number a place among the recipes instead of the ingredients:
    // ingredient(0, …) is the bones, base(0, …) the first recipe.
    static EntwurfZeile base(int nr, const QString& menge, const QString& gewichtsverlust = QStringLiteral("0")) {
        return {nr, {}, {}, menge, gewichtsverlust, {}, true};
    }

    // The lines keep the order of the list, because each one is inserted at the current line
    // count, which is the end.
    RezeptEntwurf draft(const QString& name, const QString& portionen, const QList<EntwurfZeile>& lines) const {
        RezeptEntwurf entwurf(betrieb.daten().gruppen, german());
        entwurf.setName(name);
        entwurf.setPortionen(portionen);
        for (const EntwurfZeile& zeile : lines)
            entwurf.insertLine(entwurf.lineCount(), zeile);
        return entwurf;
    }
    // The fixed 10 portions keep the price per portion apart from the price per unit of yield. Jus
    // costs 10,00 € in all, so 1,00 € a portion but 4,00 € a litre, and a mix-up of the two would
    // show in the dish's price.
    RezeptEntwurf baseDraft(const QString& name, const QString& ertrag, const QList<EntwurfZeile>& lines) const {
        RezeptEntwurf entwurf = draft(name, QStringLiteral("10"), lines);
        entwurf.setZutatenrezeptur(true);
        entwurf.setErtrag(ertrag, QStringLiteral("l"));
        return entwurf;
    }

    // Bones become ingredient 0 and wine ingredient 1, and the recipe lines rely on these numbers.
    // The quantity stands before the price, so 2, 6 means 6,00 € for 2 kg.
    static void fillIngredients(Betrieb& b) {
        b.run(AddIngredient{{QStringLiteral("Knochen"), {}, {}, QStringLiteral("kg"), 2, 6}, german()});
        b.run(AddIngredient{{QStringLiteral("Rotwein"), {}, {}, QStringLiteral("l"), 1, 8}, german()});
    }

    // The recipes go in from the inside out, because a line naming a recipe that does not exist
    // yet is refused. The function returns void as the ASSERT macros require, and a failed one
    // leaves this function alone, not the test that called it.
    void fill() {
        fillIngredients(betrieb);
        ASSERT_FALSE(
            betrieb
                .run(AddRecipe{baseDraft(QStringLiteral("Jus"), QStringLiteral("2,5"),
                                         {ingredient(0, QStringLiteral("2")), ingredient(1, QStringLiteral("0,5"))})})
                .refused());
        ASSERT_FALSE(
            betrieb
                .run(AddRecipe{baseDraft(QStringLiteral("Bordelaise"), QStringLiteral("1"),
                                         {base(0, QStringLiteral("0,5")), ingredient(1, QStringLiteral("0,5"))})})
                .refused());
        RezeptEntwurf dish = draft(QStringLiteral("Rinderbraten"), QStringLiteral("4"),
                                   {ingredient(0, QStringLiteral("1")), base(1, QStringLiteral("0,1"))});
        dish.setVkBrutto(QStringLiteral("24"));
        ASSERT_FALSE(betrieb.run(AddRecipe{dish}).refused());
    }

    // The number is the recipe's present place, which changes when a recipe before it is deleted.
    const TRezeptRec& rezept(int nr) const { return betrieb.daten().rezepte[static_cast<std::uint32_t>(nr)]; }
    // Works the price per portion out anew from the current data, so a call after a price change
    // shows the new figure.
    double einkaufspreis(int nr) const { return listFigures(betrieb.daten(), rezept(nr)).einkaufspreis; }

    Betrieb betrieb;
};

// Tests reach the helpers directly through the inheritance, while Kitchen stays usable without the
// test framework's fixture for cases that need one of their own.
class BaseRecipes : public ::testing::Test, public Kitchen {};

TEST_F(BaseRecipes, TheDraftsLinesAndYieldAreStoredAndShownAgainInTheirPlaces) {
    fill();
    EXPECT_NEAR(einkaufspreis(2), 0.9, 1e-12);
    const TRezeptRec& bordelaise = rezept(1);
    EXPECT_TRUE(bordelaise.zutatenrezeptur);
    EXPECT_EQ(bordelaise.ertrag, 1);
    EXPECT_EQ(bordelaise.ertragEinheit, "l");
    // The draft had two lines, but just the wine is stored here. The Jus line goes to grundzeilen
    // with recipe number 0 and quantity 0.5.
    EXPECT_EQ(bordelaise.zeilen.count(), 1u);
    EXPECT_EQ(bordelaise.grundzeilen, QList<TGrundrezeptZeileRec>({{0, 0.5, 0, 0}}));

    // Turning the record back into a draft has to merge the two stored lists again, with Jus ahead
    // of the wine as it was entered.
    const RezeptEntwurf shown = rezeptEntwurf(betrieb.daten(), bordelaise, german());
    ASSERT_EQ(shown.lineCount(), 2);
    // The name, unit and cost left empty on entry are now filled in from the base recipe: its
    // yield unit, and 0,5 l × 4,00 € = 2,00 €.
    EXPECT_EQ(shown.line(0), (EntwurfZeile{0, QStringLiteral("Jus"), QStringLiteral("l"), QStringLiteral("0,5"),
                                           QStringLiteral("0"), QStringLiteral("2,00"), true}));
    EXPECT_EQ(shown.line(1).name, "Rotwein");
    EXPECT_EQ(shown.ertrag(), "1");
    EXPECT_EQ(shown.ertragEinheit(), "l");
    EXPECT_EQ(shown.figures()[Figure::Einkaufspreis], "0,6000") << "6,00 € for 10 portions";

    const TextTable list = rezepteTabelle(betrieb.daten(), 0, german());
    EXPECT_EQ(list.rows[2][RezepteSpalte::EkPreis], "0,9000");
}

// Every figure follows the base recipe's price: the list, a sale's frozen cost of goods, today's re-costing and
// the price list's preview, which names the base recipe the dish changes through.
TEST_F(BaseRecipes, EveryFigureFollowsTheBaseRecipes) {
    fill();
    ASSERT_FALSE(betrieb.run(RecordSale{2, QDate(2024, 3, 5), 2}).refused());
    // Taken before the price change, so that the last check can show the same value still standing
    // afterwards.
    EXPECT_NEAR(rezept(2).verkaeufe[0].wareneinsatz, 1.8, 1e-12) << "2 portions at 0,9000 €";
    EXPECT_NEAR(Nachkalkulation::heute(betrieb.daten(), rezept(2)).c, 0.9, 1e-12);

    // Wine at 12,00 € a litre: Jus 12,0000 € ÷ 2,5 = 4,8000 €/l; Bordelaise 2,4000 + 6,0000 = 8,4000 €/l; the dish
    // 3,0000 + 0,8400 = 3,8400 € ÷ 4 = 0,9600 €.
    PriceList prices;
    prices.updates = {{1, 12, 1}};
    // The preview works with the new prices while the catalogue still holds the old ones; they are
    // applied further down.
    const TextTable preview = preislisteRezepteTabelle(prices, betrieb.daten(), german());
    QStringList names;
    for (const QStringList& row : preview.rows)
        names.append(row.first());
    // The dish has no wine line of its own, so it is listed with the base recipe it uses directly.
    // Bordelaise also contains Jus, but has a wine line itself and therefore carries no such note.
    EXPECT_EQ(names, QStringList({QStringLiteral("Jus"), QStringLiteral("Bordelaise"),
                                  QStringLiteral("Rinderbraten (über Grundrezept „Bordelaise“)")}));
    EXPECT_EQ(preview.rows[2][2], "0,9600");

    ASSERT_FALSE(betrieb.run(ApplyPrices{prices.updates, german()}).refused());
    EXPECT_NEAR(einkaufspreis(2), 0.96, 1e-12);
    EXPECT_NEAR(rezept(2).verkaeufe[0].wareneinsatz, 1.8, 1e-12) << "the sale keeps its cost";
}

TEST_F(BaseRecipes, ChangesThatWouldBreakABaseRecipeAreRefusedAndChangeNothing) {
    // Each case names itself for the trace, runs one operation on a filled kitchen and gives the
    // exact refusal text expected.
    const struct {
        const char* name;
        std::function<Change(Kitchen&)> run;
        QString refusal;
    } cases[] = {
        {"a line closing a cycle",
         [](Kitchen& t) {
             // Replaces recipe 0 by one that uses recipe 1, which already contains recipe 0. The
             // price of either would then depend on itself.
             return t.betrieb.run(StoreRecipe{
                 0, t.baseDraft(QStringLiteral("Jus"), QStringLiteral("2,5"), {base(1, QStringLiteral("1"))})});
         },
         QStringLiteral("Das Grundrezept „Bordelaise“ kann hier nicht verwendet werden, da es dieses Rezept selbst "
                        "enthält: „Jus“ → „Bordelaise“ → „Jus“.")},
        {"a base recipe in itself",
         [](Kitchen& t) {
             return t.betrieb.run(StoreRecipe{
                 0, t.baseDraft(QStringLiteral("Jus"), QStringLiteral("2,5"), {base(0, QStringLiteral("1"))})});
         },
         QStringLiteral("Das Rezept „Jus“ kann nicht in sich selbst verwendet werden.")},
        {"a line naming no recipe",
         [](Kitchen& t) {
             // The kitchen has recipes 0 to 2, so 7 names none of them.
             return t.betrieb.run(
                 AddRecipe{t.draft(QStringLiteral("Neu"), QStringLiteral("1"), {base(7, QStringLiteral("1"))})});
         },
         QStringLiteral("Eine Zeile nennt ein Grundrezept, das es nicht mehr gibt.")},
        {"deleting a base recipe in use", [](Kitchen& t) { return t.betrieb.run(DeleteRecipe{0}); },
         QStringLiteral("Dieses Grundrezept kann nicht gelöscht werden, da es in „Bordelaise“ verwendet wird.")},
        {"deleting an ingredient used only through a base recipe",
         [](Kitchen& t) { return t.betrieb.run(DeleteIngredient{1}); },
         QStringLiteral("Diese Zutat kann nicht gelöscht werden, da sie in „Jus“ und „Bordelaise“ verwendet wird.")},
        {"making a base recipe in use an ordinary recipe",
         [](Kitchen& t) {
             // Starts from the stored recipe and changes nothing but the flag, so the refusal can
             // come from that change alone.
             RezeptEntwurf jus = rezeptEntwurf(t.betrieb.daten(), t.rezept(0), german());
             jus.setZutatenrezeptur(false);
             return t.betrieb.run(StoreRecipe{0, jus});
         },
         QStringLiteral("„Jus“ bleibt ein Grundrezept, da es in „Bordelaise“ verwendet wird.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new kitchen for each case keeps one case from affecting the next.
        Kitchen t;
        t.fill();
        // The dish uses the wine only through its base recipes.
        const QByteArray before = serializeDatenbestand(t.betrieb.daten());
        const Change change = c.run(t);
        // For the wine, the text names the two recipes with a wine line of their own and leaves
        // out the dish.
        EXPECT_EQ(change.refusal, c.refusal);
        // Comparing the bytes also catches an operation that refuses after having changed part of
        // the data.
        EXPECT_EQ(serializeDatenbestand(t.betrieb.daten()), before);
    }
}

// Deleting, adding and putting back recipes before the base recipes moves the lines with them; the section
// always names the base recipes by their new places.
TEST_F(BaseRecipes, TheLinesFollowTheirBaseRecipesThroughDeletionAndUndo) {
    // The salad takes place 0 here, ahead of the base recipe, so Jus is recipe 1 and the roast
    // recipe 2. The standard kitchen has no recipe before its first base recipe.
    fillIngredients(betrieb);
    ASSERT_FALSE(betrieb.run(AddRecipe{draft(QStringLiteral("Salat"), QStringLiteral("1"), {})}).refused());
    ASSERT_FALSE(
        betrieb
            .run(AddRecipe{baseDraft(QStringLiteral("Jus"), QStringLiteral("2,5"),
                                     {ingredient(0, QStringLiteral("2")), ingredient(1, QStringLiteral("0,5"))})})
            .refused());
    ASSERT_FALSE(
        betrieb.run(AddRecipe{draft(QStringLiteral("Braten"), QStringLiteral("4"), {base(1, QStringLiteral("0,2"))})})
            .refused());
    const QByteArray withSalad = serializeDatenbestand(betrieb.daten());
    // Without the salad, Jus moves from 1 to 0 and the roast from 2 to 1, so the roast's line must
    // change from 1 to 0.
    ASSERT_FALSE(betrieb.run(DeleteRecipe{0}).refused());
    EXPECT_EQ(rezept(1).grundzeilen[0].rezeptnr, 0);
    // 0,2 l at 4,00 € is 0,80 €, divided by 4 portions 0,20 €. A line still pointing at place 1
    // would name the roast itself.
    EXPECT_NEAR(einkaufspreis(1), 0.2, 1e-12);
    const std::optional<BaseRecipeEntries> section = baseRecipeSection().read(betrieb.daten().extensions);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->at(1).lines.at(0).recipe, 0u);
    EXPECT_EQ(section->at(1).lines.at(0).name, "Jus");

    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), withSalad);
    ASSERT_FALSE(betrieb.redo().refused());
    // The order matters, since a base recipe that another recipe uses cannot be deleted.
    ASSERT_FALSE(betrieb.run(DeleteRecipe{1}).refused()) << "the dish first, then its base recipe";
    ASSERT_FALSE(betrieb.run(DeleteRecipe{0}).refused());
    EXPECT_EQ(betrieb.daten().extensions.find(baseRecipeTag), nullptr) << "no base recipe, no section";
    // Three steps take back the deletion of Jus, of the roast and of the salad, last one first.
    ASSERT_FALSE(betrieb.undo().refused());
    ASSERT_FALSE(betrieb.undo().refused());
    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), withSalad);
}

// A file with base recipes survives a sale, an undo, a save, the journal's replay and a reader of the records
// alone, which sees the dish without its base-recipe lines and keeps the records byte for byte.
TEST_F(BaseRecipes, AFileWithBaseRecipesSurvivesEveryPath) {
    fill();
    ASSERT_FALSE(betrieb.run(RecordSale{2, QDate(2024, 3, 5), 2}).refused());
    ASSERT_FALSE(betrieb.run(RecordSale{2, QDate(2024, 3, 6), 1}).refused());
    ASSERT_FALSE(betrieb.undo().refused());
    // A draft made from a stored recipe is added as a new one and becomes recipe 3.
    RezeptEntwurf copy = rezeptEntwurf(betrieb.daten(), rezept(1), german());
    copy.setName(QStringLiteral("Bordelaise (Kopie)"));
    ASSERT_FALSE(betrieb.run(AddRecipe{copy}).refused());
    const QByteArray saved = serializeDatenbestand(betrieb.daten());

    Datenbestand read;
    ASSERT_TRUE(parseDatenbestand(saved, read).ok());
    EXPECT_EQ(serializeDatenbestand(read), saved);
    EXPECT_NEAR(listFigures(read, read.rezepte[2]).einkaufspreis, 0.9, 1e-12);
    EXPECT_TRUE(read.rezepte[3].zutatenrezeptur) << "a copy of a base recipe is a base recipe";
    EXPECT_EQ(read.rezepte[3].grundzeilen, rezept(1).grundzeilen);

    const QList<QByteArray> entries = betrieb.takeJournalEntries();
    // Entries 0 and 1 are the two ingredients, so entry 2 is Jus. It has no base-recipe line, but
    // being a base recipe with a yield is enough to need the newer operation. The first byte of an
    // entry is its operation code.
    EXPECT_EQ(entries[2][0], static_cast<char>(JournalOp::AddRecipeWithBaseRecipes));
    // The codes are part of the journal's stored form, so a renumbered enumerator would make
    // existing entries read as something else.
    EXPECT_EQ(static_cast<int>(JournalOp::AddRecipeWithBaseRecipes), 28);
    EXPECT_EQ(static_cast<int>(JournalOp::StoreRecipeWithBaseRecipes), 29);
    Betrieb replayed;
    // The result is the number of entries replayed, so equality shows that none was left out.
    EXPECT_EQ(replayJournal(replayed, entries), entries.size());
    EXPECT_EQ(serializeDatenbestand(replayed.daten()), saved);
    // The replay must rebuild the undo history as well: one undo on either side takes back the
    // same step and leaves equal bytes.
    ASSERT_FALSE(replayed.undo().refused());
    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(replayed.daten()), serializeDatenbestand(betrieb.daten()));

    // The marker begins the block behind the records. indexOf gives -1 when it is absent, so the
    // position is asserted before the cut is made there.
    const qsizetype block = saved.indexOf("TWEXTBLK");
    ASSERT_GT(block, 0);
    const QByteArray recordsPart = saved.left(block);
    Datenbestand plain;
    ASSERT_TRUE(parseDatenbestand(recordsPart, plain).ok());
    EXPECT_EQ(serializeDatenbestand(plain), recordsPart);
    EXPECT_TRUE(plain.rezepte[2].grundzeilen.isEmpty());
    // The one line left is 1 kg of bones, 3,00 € ÷ 4 = 0,75 €.
    EXPECT_EQ(plain.rezepte[2].zeilen.count(), 1u);
    EXPECT_NEAR(listFigures(plain, plain.rezepte[2]).einkaufspreis, 0.75, 1e-12) << "the bones alone";

    Datenbestand unknowing;
    // With an empty set of section kinds the reader knows no section, and still has to write the
    // whole block back unchanged.
    ASSERT_TRUE(parseDatenbestand(saved, unknowing, SectionKinds()).ok());
    EXPECT_EQ(serializeDatenbestand(unknowing), saved) << "a reader without base recipes keeps the section";
}

// Recipes without base-recipe data are journaled and written as before.
TEST_F(BaseRecipes, RecipesWithoutBaseRecipeDataStayAsBefore) {
    fillIngredients(betrieb);
    ASSERT_FALSE(
        betrieb
            .run(AddRecipe{draft(QStringLiteral("Salat"), QStringLiteral("2"), {ingredient(0, QStringLiteral("1"))})})
            .refused());
    // The salad is the last entry. Its draft neither is nor uses a base recipe, so it keeps the
    // plain operation code and creates no extension section.
    const QList<QByteArray> entries = betrieb.takeJournalEntries();
    EXPECT_EQ(entries.last()[0], static_cast<char>(JournalOp::AddRecipe));
    EXPECT_TRUE(betrieb.daten().extensions.isEmpty());
}

} // namespace
} // namespace tw::testing
