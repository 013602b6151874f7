// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/sales/salesimport.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tw::testing {
namespace {

// The soup and the beer of the test data.
void fillBusiness(Betrieb& betrieb) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    betrieb.replaceWith(daten);
}

// The draft takes numbers as the text a user types, with German decimal commas, so "2,5" stands
// for two and a half portions. Building it only reads the groups of the business; nothing changes
// until AddRecipe or StoreRecipe runs with it.
RezeptEntwurf eintopf(const Betrieb& betrieb) {
    RezeptEntwurf entwurf(betrieb.daten().gruppen, german());
    entwurf.setName(QStringLiteral("Eintopf"));
    entwurf.setPortionen(QStringLiteral("2,5"));
    entwurf.setVkBrutto(QStringLiteral("7,25"));
    entwurf.setGruppe(3);
    // The 2 must be the index of the named ingredient in the starting data: ingredient 2 is the
    // leek, as the row that sets its codes shows.
    entwurf.insertLine(0, {2, QStringLiteral("Lauch"), QStringLiteral("kg"), QStringLiteral("0,75"),
                           QStringLiteral("12,5"), QStringLiteral("0")});
    return entwurf;
}

// The stew with a yield of its own and a line naming the beer as a base recipe.
RezeptEntwurf eintopfMitGrundrezept(const Betrieb& betrieb) {
    // Builds on the plain stew, so the two drafts differ just in the yield and the extra line.
    // That difference alone moves the journal entry to one of the codes ending in WithBaseRecipes.
    RezeptEntwurf entwurf = eintopf(betrieb);
    entwurf.setErtrag(QStringLiteral("3"), QStringLiteral("l"));
    // With the last value true, the 1 counts recipes and not ingredients: recipe 1 is the beer,
    // while ingredient 1 is the salt. Inserting at 0 puts this line before the leek.
    entwurf.insertLine(0, {1, QStringLiteral("Bier"), QStringLiteral("Portion"), QStringLiteral("0,5"),
                           QStringLiteral("0"), QStringLiteral("0"), true});
    return entwurf;
}

// The fields hold different values, one of them with letters beyond ASCII, so a field lost,
// swapped or wrongly encoded on its way through the journal shows in the bytes compared.
const IngredientValues zucker{
    QStringLiteral("Zucker"), QStringLiteral("Hof"), QStringLiteral("Süß"), QStringLiteral("kg"), 2.5, 3.75};

// One case of the big test: `run` carries out the operation and hands back its Change, and the
// last three fields are what must come of it, namely the journal code, the parts reported as
// changed and the name of the undo step.
struct Row {
    const char* name;
    std::function<Change(Betrieb&)> run;
    JournalOp code;
    unsigned parts;
    QString step;
};

// A row that runs the operation `make` builds on the business it runs on.
template <Operation Op>
Row row(const char* name, std::function<Op(const Betrieb&)> make, unsigned parts, QString step) {
    // `make` is called when the row runs and not when the table is built, so an import can be read
    // against the data it will change. The code comes from the operation's type; a row whose code
    // depends on the content of its operation has to be written out without this helper.
    return {name, [make](Betrieb& b) { return b.run(make(b)); }, Op::code, parts, std::move(step)};
}

// Each row runs on freshly filled data, so the indices count from there and no row sees what
// another did: ingredient 1 is the salt and 2 the leek, recipe 0 is the soup and 1 the beer.
// Deleting the salt also reports the recipes as changed, since the leek after it, which the soup
// uses, moves from 2 to 1.
QList<Row> rows() {
    return {
        row<AddIngredient>(
            "add an ingredient",
            [](const Betrieb&) {
                return AddIngredient{zucker, german()};
            },
            Change::Catalogue, QStringLiteral("Zutat „Zucker“ anlegen")),
        row<StoreIngredient>(
            "store an ingredient",
            [](const Betrieb&) {
                // The step bears the new name, "Zucker", and not that of the salt it overwrites.
                return StoreIngredient{1, zucker, german()};
            },
            Change::Catalogue, QStringLiteral("Zutat „Zucker“ ändern")),
        row<DeleteIngredient>(
            "delete an ingredient before a used one", [](const Betrieb&) { return DeleteIngredient{1}; },
            Change::Catalogue | Change::Recipes, QStringLiteral("Zutat „Salz“ löschen")),
        row<ImportIngredients>(
            "import ingredients",
            [](const Betrieb&) {
                // The flag true says that the first line is a header, so three lines give the two
                // ingredients counted in the step name.
                return ImportIngredients{"Name;;;;;;\nZucker;;;;2,5;1;kg\nPfeffer;;;;9;0,1;kg\n", true, german()};
            },
            Change::Catalogue, QStringLiteral("CSV-Import (2 Zutaten)")),
        row<ImportIngredients>(
            "import ingredients with either separator, a cell that is no number taken as 0",
            [](const Betrieb&) {
                // The last flag makes the import lenient: "2.5" is read although German writes a
                // comma, and "neun" becomes 0. Without the flag a cell like this refuses the whole
                // import, as the test of refusals shows with "acht".
                return ImportIngredients{"Zucker;;;;2.5;1;kg\nPfeffer;;;;neun;0,1;kg\n", false, german(), true};
            },
            Change::Catalogue, QStringLiteral("CSV-Import (2 Zutaten)")),
        row<ImportIngredientsInLocale>(
            "import ingredients as journals of earlier versions hold it",
            [](const Betrieb&) {
                // This operation has a journal code of its own, so entries written under it can
                // still be replayed. A single ingredient also checks the singular in the step
                // name.
                return ImportIngredientsInLocale{"Zucker;;;;2.5;1;kg\n", false, german()};
            },
            Change::Catalogue, QStringLiteral("CSV-Import (1 Zutat)")),
        row<ApplyPrices>(
            "apply a price list",
            [](const Betrieb&) {
                // The ingredients come out of order, 2 before 0, and one price has six decimal
                // places, so an entry that sorted the list or rounded to cents would not replay to
                // the same bytes.
                return ApplyPrices{{{2, 2.75, 1}, {0, 1.456789, 2}}, german()};
            },
            Change::Catalogue, QStringLiteral("Preisliste übernehmen (2 Zutaten)")),
        row<SetIngredientAllergens>(
            "set an ingredient's codes",
            [](const Betrieb&) {
                // The star takes the set out of the result of fromTexts, so both texts must hold
                // valid codes. The recipes count as changed too, because the soup uses the leek.
                return SetIngredientAllergens{2, *AllergenSet::fromTexts(u"L,A1", u"2")};
            },
            Change::Catalogue | Change::Recipes, QStringLiteral("Allergene der Zutat „Lauch“ ändern")),
        row<ImportAllergens>(
            "import allergens",
            [](const Betrieb& b) {
                // The file is matched against the names in the data, and "lauch" in small letters
                // still finds "Lauch"; otherwise the step could not count two ingredients.
                return ImportAllergens{readAllergenImport("Mehl;A1;\nlauch;L;1\n", b.daten()).updates};
            },
            Change::Catalogue | Change::Recipes, QStringLiteral("Allergen-Import (2 Zutaten)")),
        row<AddRecipe>(
            "add a recipe", [](const Betrieb& b) { return AddRecipe{eintopf(b)}; }, Change::Recipes,
            QStringLiteral("Rezept „Eintopf“ anlegen")),
        row<StoreRecipe>(
            "store a recipe that has sales",
            [](const Betrieb& b) {
                // Only the recipes are reported as changed: the sales of recipe 0 stay with it
                // although its content is replaced. The step is named after the new recipe, not
                // after the soup.
                return StoreRecipe{0, eintopf(b)};
            },
            Change::Recipes, QStringLiteral("Rezept „Eintopf“ ändern")),
        {"add a recipe with base-recipe data", [](Betrieb& b) { return b.run(AddRecipe{eintopfMitGrundrezept(b)}); },
         JournalOp::AddRecipeWithBaseRecipes, Change::Recipes, QStringLiteral("Rezept „Eintopf“ anlegen")},
        {"store a recipe with base-recipe data",
         [](Betrieb& b) {
             // Written out by hand because the entry must carry StoreRecipeWithBaseRecipes,
             // whereas row() would expect StoreRecipe::code.
             return b.run(StoreRecipe{0, eintopfMitGrundrezept(b)});
         },
         JournalOp::StoreRecipeWithBaseRecipes, Change::Recipes, QStringLiteral("Rezept „Eintopf“ ändern")},
        row<DeleteRecipe>(
            "delete a recipe before another", [](const Betrieb&) { return DeleteRecipe{0}; },
            Change::Recipes | Change::Sales, QStringLiteral("Rezept „Suppe“ löschen")),
        row<ArchiveRecipe>(
            "archive a recipe", [](const Betrieb&) { return ArchiveRecipe{1}; }, Change::Recipes | Change::Sales,
            QStringLiteral("Rezept „Bier“ archivieren")),
        row<SetRecipeAllergens>(
            "add codes to a recipe",
            [](const Betrieb&) {
                return SetRecipeAllergens{1, *AllergenSet::fromTexts(u"O", u"11")};
            },
            Change::Recipes, QStringLiteral("Allergene des Rezepts „Bier“ ändern")),
        row<RecordSale>(
            "record a sale on a day with sales",
            [](const Betrieb&) {
                return RecordSale{0, QDate(2024, 3, 6), 2};
            },
            Change::Sales, QStringLiteral("Abverkauf „Suppe“ erfassen")),
        row<ImportSales>(
            "import sales of two recipes",
            [](const Betrieb& b) {
                // The header is not counted, which leaves three lines. Both ways of writing a date
                // are read, and the soup comes twice on 5 March, so one import adds to the same
                // day two times.
                return ImportSales{readSalesImport(
                    "Datum;Rezept;Portionen\n05.03.2024;Suppe;2\n2024-03-09;Bier;5\n05.03.2024;Suppe;1\n", b.daten())};
            },
            Change::Sales, QStringLiteral("Verkäufe importieren (3 Zeilen)")),
        row<ImportRecordableSales>(
            "import the recordable sales of a file with a bad line",
            [](const Betrieb& b) {
                // Two of the four lines drop out, since there is no recipe "Pizza" and no 31
                // February. The step name gives both numbers, "2 von 4".
                return ImportRecordableSales{readSalesImport(
                    "05.03.2024;Suppe;2\n05.03.2024;Pizza;1\n2024-03-09;Bier;5\n31.02.2024;Suppe;1\n", b.daten())};
            },
            Change::Sales, QStringLiteral("Verkäufe importieren (2 von 4 Zeilen)")),
        row<DeleteSales>(
            "delete sales one after another",
            [](const Betrieb&) {
                // The indices apply one after the other: once record 0 is gone the next one moves
                // up to 0, so {0, 0} deletes the first two records.
                return DeleteSales{0, {0, 0}};
            },
            Change::Sales, QStringLiteral("Abverkäufe von „Suppe“ löschen")),
        row<SetGroupName>(
            "name a group",
            [](const Betrieb&) {
                // Group names count from 1 and start again at index 20: index 22 is shown as group
                // 3, 21 as group 2, and 0 as group 1.
                return SetGroupName{22, QStringLiteral("Säfte")};
            },
            Change::Groups, QStringLiteral("Gruppe 3 umbenennen")),
        row<SetGroupVat>(
            "set a VAT rate",
            [](const Betrieb&) {
                return SetGroupVat{21, 7.123};
            },
            Change::Groups, QStringLiteral("MwSt-Satz von Gruppe 2 ändern")),
        row<SetGroupTarget>(
            "set a target ratio",
            [](const Betrieb&) {
                return SetGroupTarget{0, 31.5};
            },
            Change::Groups, QStringLiteral("Soll-WE-Quote von Gruppe 1 ändern")),
        row<SetVatRatesFrom>(
            "set the rates of 2026", [](const Betrieb&) { return vatRatesOf2026(); }, Change::Groups,
            QStringLiteral("Steuersätze ab 2026")),
        row<SetGroupVatFrom>(
            "set a VAT rate from a day",
            [](const Betrieb&) {
                // The step has the same name as that of SetGroupVat, so only the journal code
                // tells the two operations apart here.
                return SetGroupVatFrom{21, 7.123, QDate(2027, 1, 3)};
            },
            Change::Groups, QStringLiteral("MwSt-Satz von Gruppe 2 ändern")),
    };
}

// What two businesses must share to count as equal: the data as the file would hold it, the number
// of steps and the names offered for undo and redo. The defaulted comparison takes in each field,
// including one added later.
struct Outcome {
    QByteArray data;
    std::size_t steps;
    QString undoName;
    QString redoName;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const Betrieb& b) {
    return {serializeDatenbestand(b.daten()), b.history().size(), b.history().undoName(), b.history().redoName()};
}

// Each operation changes what it says, is one step that undo takes back and redo makes again, and is one entry
// of its code; decoding the entry writes the same bytes, and replaying it with the undo and redo after it on the
// starting data gives the same data and history.
TEST(Operations, ApplyUndoRedoAndTheJournalAgree) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.name);
        // A new business for each row keeps the history at one step and the journal free of
        // entries from other rows.
        Betrieb b;
        fillBusiness(b);
        const QByteArray before = serializeDatenbestand(b.daten());

        const Change change = r.run(b);
        // A failed ASSERT ends the whole test and not just this row, so the rows after it are not
        // run. It has to stop here, as a refused operation leaves no step for the undo below.
        ASSERT_FALSE(change.refused()) << change.refusal.toStdString();
        EXPECT_EQ(change.parts, r.parts);
        EXPECT_EQ(b.history().undoName(), r.step);
        const QByteArray after = serializeDatenbestand(b.daten());
        // Without this check an operation that did nothing would pass the comparisons after undo
        // and redo.
        EXPECT_NE(after, before);

        ASSERT_FALSE(b.undo().refused());
        EXPECT_EQ(serializeDatenbestand(b.daten()), before);
        EXPECT_EQ(b.history().redoName(), r.step);
        ASSERT_FALSE(b.redo().refused());
        EXPECT_EQ(serializeDatenbestand(b.daten()), after);
        // A sale on the same day after undo and redo must find the day's record where the redone step left it.
        ASSERT_FALSE(b.run(RecordSale{0, QDate(2024, 3, 5), 1}).refused());

        // Four entries: the operation, the undo, the redo and the sale. The sale also works in the
        // row that deletes the soup, since the beer has then moved up to recipe 0.
        const QList<QByteArray> entries = b.takeJournalEntries();
        ASSERT_EQ(entries.size(), 4);
        // The first byte of an entry is its code. The cast through an unsigned byte keeps a code
        // above 127 from turning negative where char is signed.
        EXPECT_EQ(static_cast<JournalOp>(static_cast<std::uint8_t>(entries.first().at(0))), r.code);

        Betrieb replayed;
        fillBusiness(replayed);
        // The result counts the entries replayed, so a smaller number means that the replay
        // stopped early.
        EXPECT_EQ(replayJournal(replayed, entries), entries.size());
        EXPECT_EQ(outcomeOf(replayed), outcomeOf(b));

        Betrieb decoded;
        fillBusiness(decoded);
        // Replaying an entry runs the operation again and so journals it again. The list compared
        // below has one element, which proves both that the bytes are the same and that no second
        // entry was written.
        ASSERT_FALSE(replayJournalEntry(decoded, entries.first()).refused());
        EXPECT_EQ(decoded.takeJournalEntries(), entries.mid(0, 1));
    }
}

// A refusal keeps the data, the history and the journal as they were, and is given back word for word.
TEST(Operations, ARefusedOperationRecordsNothing) {
    // The cases cover wrong indices, unreadable cells and a value that is no number. The texts are
    // compared whole, line breaks included, so a change of wording has to be made here too.
    const struct {
        const char* name;
        std::function<Change(Betrieb&)> run;
        QString refusal;
    } refusals[] = {
        {"an ingredient a recipe uses", [](Betrieb& b) { return b.run(DeleteIngredient{2}); },
         QStringLiteral("Diese Zutat kann nicht gelöscht werden, da sie in „Suppe“ verwendet wird.")},
        {"a price list naming no ingredient",
         [](Betrieb& b) {
             return b.run(ApplyPrices{{{3, 1, 1}}, german()});
         },
         QStringLiteral("Diese Zutat gibt es nicht.")},
        {"a recipe in no group",
         [](Betrieb& b) {
             // Starting from a draft that can be added leaves the group as the one reason to
             // refuse. The last group has the index 39, so 40 is the first that does not exist.
             RezeptEntwurf entwurf = eintopf(b);
             entwurf.setGruppe(40);
             return b.run(AddRecipe{entwurf});
         },
         QStringLiteral("Diese Rezeptgruppe gibt es nicht.")},
        {"a sale of no recipe",
         [](Betrieb& b) {
             return b.run(RecordSale{2, QDate(2024, 3, 6), 2});
         },
         QStringLiteral("Dieses Rezept gibt es nicht.")},
        {"ingredients with a number cell that is no number",
         [](Betrieb& b) {
             // Both bad cells are listed with their line and column, so the import does not stop
             // at the first. With no header, the lines count from the first one of the text.
             return b.run(ImportIngredients{"Zucker;;;;acht;1;kg\nSalz;;;;1;x;kg\n", false, german()});
         },
         QStringLiteral("Die Zutaten wurden nicht importiert, denn 2 Felder sind keine Zahl:\n"
                        "Zeile 1, Gesamtpreis: „acht“ ist keine Zahl.\nZeile 2, Menge: „x“ ist keine Zahl.")},
        {"sales of which no line can be recorded",
         [](Betrieb& b) { return b.run(ImportRecordableSales{readSalesImport("05.03.2024;Pizza;1\n", b.daten())}); },
         QStringLiteral("Die Verkäufe wurden nicht importiert, denn eine Zeile kann nicht erfasst werden:\n"
                        "Zeile 1: Das Rezept „Pizza“ gibt es nicht.\nUnbekannte Rezepte: „Pizza“")},
        {"a sales record that is not there",
         [](Betrieb& b) {
             // The beer has fewer than two records, so at the latest the second 0 finds nothing.
             // The whole operation is refused then, and a record named before the missing one
             // stays as well.
             return b.run(DeleteSales{1, {0, 0}});
         },
         QStringLiteral("Diesen Abverkauf gibt es nicht.")},
        {"a VAT rate that is no number",
         [](Betrieb& b) {
             return b.run(SetGroupVat{0, std::numeric_limits<double>::quiet_NaN()});
         },
         QStringLiteral("Der MwSt-Satz muss eine Zahl sein.")},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        Betrieb b;
        fillBusiness(b);
        // Taken after filling, so the comparison below also shows that the refusal left no step
        // behind.
        const Outcome before = outcomeOf(b);
        EXPECT_EQ(r.run(b).refusal, r.refusal);
        EXPECT_EQ(outcomeOf(b), before);
        // Filling the business writes no entry either, so an empty list is the right result here.
        EXPECT_TRUE(b.takeJournalEntries().isEmpty());
    }
}

} // namespace
} // namespace tw::testing
