// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenrollup.h"
#include "engine/allergens/allergentables.h"
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/model/groupselector.h"
#include "engine/storage/allergensection.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// Checks how the allergen and additive codes of ingredients reach the recipes that use them, the
// guests' list and the saved file. Most tests fill a business with the soup and beer data, change
// it through operations that can be undone, and read the recipes' codes again as text such as
// "A1,L; 1", allergens before the semicolon and additives after it. Others compare serialized
// bytes, which shows that saving, replaying the journal or refusing an operation leaves exactly
// the expected data. Codes written in the tests must be valid, since the parsed result is used
// without a check.
AllergenSet codes(const char* allergens, const char* additives = "") {
    return *AllergenSet::fromTexts(QString::fromUtf8(allergens), QString::fromUtf8(additives));
}

// Soup (flour 0 and leek 2) and beer (no lines), salt (1) unused; flour has wheat, leek celery and a colouring.
void fillCoded(Betrieb& betrieb) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    daten.zutats[0].allergene = codes("A1");
    daten.zutats[1].allergene = codes("", "2");
    daten.zutats[2].allergene = codes("L", "1");
    // Copies the codes from the ingredients into the extension block, so it has to come after they
    // are set and before the business takes over the data.
    storeAllergenMarks(daten);
    betrieb.replaceWith(daten);
}

// The soup's lines as a draft, with the lines `zutaten` names.
RezeptEntwurf soupWith(const Betrieb& betrieb, const QList<int>& zutaten) {
    RezeptEntwurf entwurf(betrieb.daten().gruppen, german());
    entwurf.setName(QStringLiteral("Suppe"));
    entwurf.setPortionen(QStringLiteral("4"));
    // Inserting at lineCount() appends, so the lines keep the order of zutaten. Each number must
    // be a valid ingredient index, as it is also used to look up the name.
    for (const int nr : zutaten)
        entwurf.insertLine(entwurf.lineCount(),
                           {nr, betrieb.daten().zutats[static_cast<std::uint32_t>(nr)].name, QStringLiteral("kg"),
                            QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    entwurf.setGruppe(0);
    return entwurf;
}

QString recipeCodes(const Betrieb& b, int nr) {
    return recipeAllergens(b.daten(), b.daten().rezepte[static_cast<std::uint32_t>(nr)]).text();
}

// Each case starts from freshly filled data, applies its operations and checks both recipes, so a
// change meant for one can't slip into the other. An ASSERT inside a case leaves only its lambda;
// the checks after it still run.
TEST(AllergenRollUp, ARecipesCodesAreItsLinesAndItsAddedOnes) {
    const struct {
        const char* name;
        std::function<void(Betrieb&)> run;
        const char* soup;
        const char* beer;
    } cases[] = {
        {"the union over the lines", [](Betrieb&) {}, "A1,L; 1", ""},
        {"a sub-code next to its group",
         [](Betrieb& b) {
             // The new codes replace the leek's old set, so its additive 1 is gone. The plain A
             // gives way to the more precise A1 of the flour, which leaves "A1,L".
             ASSERT_FALSE(b.run(SetIngredientAllergens{2, codes("A,L")}).refused());
         },
         "A1,L", ""},
        {"a group next to another's sub-code",
         [](Betrieb& b) {
             // H replaces the flour's A1; the leek still adds L and additive 1.
             ASSERT_FALSE(b.run(SetIngredientAllergens{0, codes("H")}).refused());
         },
         "H,L; 1", ""},
        {"a deleted ingredient's codes leave the recipe",
         [](Betrieb& b) {
             // The soup is stored with leek as its only line before the flour is deleted. The
             // deletion moves the leek from index 2 to 1, and the soup must still find its codes.
             ASSERT_FALSE(b.run(StoreRecipe{0, soupWith(b, {2})}).refused());
             ASSERT_FALSE(b.run(DeleteIngredient{0}).refused());
         },
         "L; 1", ""},
        {"added codes survive a line change",
         [](Betrieb& b) {
             // Codes added to the recipe are kept apart from those of its lines: after salt
             // replaces flour and leek, A1, L and 1 are gone, C and G stay, and the salt brings 2.
             ASSERT_FALSE(b.run(SetRecipeAllergens{0, codes("C,G")}).refused());
             ASSERT_FALSE(b.run(StoreRecipe{0, soupWith(b, {1})}).refused());
         },
         "C,G; 2", ""},
        {"added codes that the lines hold already",
         [](Betrieb& b) {
             ASSERT_FALSE(b.run(SetRecipeAllergens{0, codes("A", "1")}).refused());
         },
         "A1,L; 1", ""},
        {"a recipe with no lines has only its added codes",
         [](Betrieb& b) {
             ASSERT_FALSE(b.run(SetRecipeAllergens{1, codes("O", "5")}).refused());
         },
         "A1,L; 1", "O; 5"},
        {"codes move with an ingredient whose index moves",
         [](Betrieb& b) {
             // Deleting the salt moves the leek to index 1. Its mark in the extension block has to
             // take the new number with it, or the codes would belong to no ingredient or a wrong
             // one.
             ASSERT_FALSE(b.run(DeleteIngredient{1}).refused());
             EXPECT_EQ(allergenSection().read(b.daten().extensions)->ingredients.last(),
                       (AllergenMark{1, QStringLiteral("Lauch"), codes("L", "1")}));
         },
         "A1,L; 1", ""},
        {"undoing an ingredient's codes",
         [](Betrieb& b) {
             ASSERT_FALSE(b.run(SetIngredientAllergens{2, codes("D")}).refused());
             ASSERT_FALSE(b.undo().refused());
         },
         "A1,L; 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Betrieb b;
        fillCoded(b);
        c.run(b);
        EXPECT_EQ(recipeCodes(b, 0), c.soup);
        EXPECT_EQ(recipeCodes(b, 1), c.beer);
    }
}

// A line naming a base recipe brings all of that recipe's codes, through the base recipes it uses in turn; a cycle
// ends. In a draft such a line's number names a recipe, not the ingredient of that number.
TEST(AllergenRollUp, BaseRecipesBringAllTheirCodes) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    daten.zutats[0].allergene = codes("A1");
    daten.zutats[1].allergene = codes("", "2");
    daten.zutats[2].allergene = codes("L", "1");
    TRezeptRec& soup = daten.rezepte[0];
    TRezeptRec& beer = daten.rezepte[1];
    beer.zutatenrezeptur = true;
    beer.zusatzAllergene = codes("G");
    // The first value is the index of the base recipe, here the beer, whose only code G then joins
    // the soup's own.
    soup.grundzeilen.append({1, 0.5, 0, 2});
    EXPECT_EQ(recipeAllergens(daten, soup).text(), "A1,G,L; 1");

    // Closes a cycle, as beer now uses the soup that uses beer. The roll-up must end and give both
    // recipes the same union.
    beer.grundzeilen.append({0, 1, 0, 0});
    EXPECT_EQ(recipeAllergens(daten, beer).text(), "A1,G,L; 1") << "through the soup, which uses the beer again";
    EXPECT_EQ(recipeAllergens(daten, soup).text(), "A1,G,L; 1");

    RezeptEntwurf entwurf(daten.gruppen, german());
    // The last value, true, makes this a line for a base recipe, so 1 means the beer. Read as an
    // ingredient, 1 would be the salt and give additive 2.
    entwurf.insertLine(0, {1, QStringLiteral("Bier"), QStringLiteral("Portion"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("0"), true});
    EXPECT_EQ(lineAllergens(daten, entwurf).text(), "A1,G,L; 1") << "not the salt's additive 2";

    // The guests' list names the dishes; a base recipe only under the filter that shows base recipes.
    EXPECT_EQ(allergenRecipeTable(daten, 0).rows.size(), 1);
    // The size is asserted first because the next line reads row 0.
    ASSERT_EQ(allergenRecipeTable(daten, baseRecipeFilterIndex).rows.size(), 1);
    EXPECT_EQ(allergenRecipeTable(daten, baseRecipeFilterIndex).rows[0][0], "Bier");
}

// The list puts an "x" under each group present, a group also through a sub-code.
TEST(AllergenRollUp, TheRecipeListTicksEachGroupPresent) {
    Betrieb b;
    fillCoded(b);
    // H2 is a sub-code without a column of its own; it has to tick H.
    ASSERT_FALSE(b.run(SetRecipeAllergens{1, codes("H2", "11")}).refused());
    const TextTable table = allergenRecipeTable(b.daten(), 0);
    QStringList captions;
    for (const TableColumn& column : table.columns)
        captions << column.caption;
    // Four text columns come before the 14 allergen groups. In the soup's row the x for A is
    // followed by seven empty cells, B to H, and then the x for L.
    EXPECT_EQ(captions.join(u';'), "Name;Gruppe;Allergene;Zusatzstoffe;A;B;C;D;E;F;G;H;L;M;N;O;P;R");
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[0].join(u';'), "Suppe;Suppen;A1,L;1;x;;;;;;;;x;;;;;");
    EXPECT_EQ(table.rows[1].join(u';'), "Bier;Biere;H2;11;;;;;;;;x;;;;;;");
}

// Codes survive a sale, an undo and redo, a save and reading, the journal's replay, and a reader that knows only
// a reader of the records alone, which drops the block.
TEST(AllergenRollUp, CodesSurviveTheDataFilesWays) {
    Betrieb b;
    Datenbestand start;
    fillSoupAndBeer(start);
    // The bytes before any code or sale, kept to show at the end that the records without codes
    // still differ by the sale.
    const QByteArray plain = serializeDatenbestand(start);
    b.replaceWith(start);

    ASSERT_FALSE(b.run(SetIngredientAllergens{0, codes("A1,G", "2")}).refused());
    ASSERT_FALSE(b.run(SetRecipeAllergens{1, codes("", "11")}).refused());
    ASSERT_FALSE(b.run(ImportAllergens{{{2, codes("L")}, {1, codes("", "8")}}}).refused());
    ASSERT_FALSE(b.run(RecordSale{0, QDate(2024, 3, 7), 2}).refused());
    ASSERT_FALSE(b.run(SetRecipeAllergens{0, codes("C")}).refused());
    // This undo takes back code C on the soup, the next one the sale, and the redo brings the sale
    // back. The final state thus has the sale but not C.
    ASSERT_FALSE(b.undo().refused());
    EXPECT_TRUE(b.daten().rezepte[0].zusatzAllergene.isEmpty());
    ASSERT_FALSE(b.undo().refused()) << "the sale";
    ASSERT_FALSE(b.redo().refused());
    // The import gave additive 8 to the salt, which the soup doesn't use, so only the flour's and
    // the leek's codes appear.
    EXPECT_EQ(recipeCodes(b, 0), "A1,G,L; 2");
    EXPECT_EQ(recipeCodes(b, 1), "11");

    const QByteArray file = serializeDatenbestand(b.daten());
    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(file, gelesen).ok());
    EXPECT_EQ(allergenMarks(gelesen), allergenMarks(b.daten()));
    // Writing the parsed data again must give the same bytes, so nothing is lost or reordered on
    // the way.
    EXPECT_EQ(serializeDatenbestand(gelesen), file);

    Betrieb replayed;
    Datenbestand again;
    // The replay has to start from the same data as the first business did, without codes; the
    // entries hold the operations, undo and redo included, not the resulting state.
    fillSoupAndBeer(again);
    replayed.replaceWith(again);
    const QList<QByteArray> entries = b.takeJournalEntries();
    EXPECT_EQ(replayJournal(replayed, entries), entries.size());
    EXPECT_EQ(serializeDatenbestand(replayed.daten()), file);
    // The bytes hold the data alone, so the undo history is compared separately.
    EXPECT_EQ(replayed.history().undoName(), b.history().undoName());

    // The records are the file without codes but with the sale, byte for byte.
    Datenbestand recordsOnlyData;
    ASSERT_TRUE(parseDatenbestand(file, recordsOnlyData).ok());
    // Without the extension block the file must be a plain prefix of the full one, which shows
    // that the codes lie behind the records and change nothing within them.
    recordsOnlyData.extensions.clear();
    const QByteArray recordsPart = serializeDatenbestand(recordsOnlyData);
    EXPECT_TRUE(file.startsWith(recordsPart));
    EXPECT_NE(recordsPart, plain) << "the sale is there";
    Datenbestand recordsOnly;
    ASSERT_TRUE(parseDatenbestand(recordsPart, recordsOnly).ok());
    EXPECT_TRUE(allergenMarks(recordsOnly).isEmpty());
}

// The indices lie just outside the range: 3 follows the last ingredient, 2, and -1 is below the
// first recipe. The import names a valid ingredient before the invalid 7 and must be refused as a
// whole, so ingredient 0 doesn't get its C.
TEST(AllergenRollUp, RefusalsChangeNothing) {
    const struct {
        const char* name;
        std::function<Change(Betrieb&)> run;
        QString refusal;
    } cases[] = {
        {"no such ingredient",
         [](Betrieb& b) {
             return b.run(SetIngredientAllergens{3, codes("C")});
         },
         noIngredientRefusal()},
        {"no such recipe",
         [](Betrieb& b) {
             return b.run(SetRecipeAllergens{-1, codes("C")});
         },
         noRecipeRefusal()},
        {"an import naming no ingredient",
         [](Betrieb& b) {
             return b.run(ImportAllergens{{{0, codes("C")}, {7, codes("G")}}});
         },
         noIngredientRefusal()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Betrieb b;
        fillCoded(b);
        const QByteArray before = serializeDatenbestand(b.daten());
        EXPECT_EQ(c.run(b).refusal, c.refusal);
        // A refused operation must leave no trace: the same bytes, nothing to undo and no journal
        // entry that a replay would run again.
        EXPECT_EQ(serializeDatenbestand(b.daten()), before);
        EXPECT_EQ(b.history().size(), 0u);
        EXPECT_TRUE(b.takeJournalEntries().isEmpty());
    }
}

} // namespace
} // namespace tw::testing
