// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/catalogue/lists.h"
#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/marginvariance.h"
#include "engine/sales/menuanalysis.h"
#include "engine/sales/salesimport.h"
#include "engine/sales/salesoverview.h"
#include "engine/storage/archivesection.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// Runs operations on a business whose recipes are soup (0), beer (1) and cake (2), and checks how
// an archived recipe shows in the data, the saved bytes, the journal, the sales import and the
// lists. The archived state is held twice: as a flag on the recipe, which archiveMarks reports,
// and as a section among the data's extensions, which archiveSection reads as pairs of recipe
// number and name. Tests start from fillThree, change the business through run, and compare marks,
// tables, bytes or refusal texts. Expected marks and numbers depend on the order in which
// fillThree adds the recipes.
constexpr SectionTag archiveTag("ARCH");

// Soup (group 0) and beer (group 21) with sales from the test data, and a cake (group 7) after them.
void fillThree(Betrieb& betrieb) {
    // The cake becomes recipe 2 because fillSoupAndBeer has already added two; its four portions
    // at 3.50 give the gross takings of 14.
    Datenbestand daten;
    fillSoupAndBeer(daten);
    addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
    addVerkauf(daten, 2, 2024, 3, 5, 4).umsatzbrutto = 14;
    betrieb.replaceWith(daten);
}

// The business supplies just its groups. The draft has no lines and says nothing about archiving,
// so a mark found after storing it comes from the stored recipe.
RezeptEntwurf draftNamed(const Betrieb& betrieb, const QString& name) {
    RezeptEntwurf entwurf(betrieb.daten().gruppen, german());
    entwurf.setName(name);
    entwurf.setGruppe(3);
    return entwurf;
}

// Relies on the name being the first column, which holds for both the recipe list and the sales
// list.
QStringList names(const TextTable& table) {
    QStringList shown;
    for (const QStringList& row : table.rows)
        shown.append(row.first());
    return shown;
}

// Each change of the recipes around the archived beer leaves the mark on the beer, wherever it now stands, and
// undo puts it back where it was; the section always names what the flags say.
TEST(RecipeArchive, TheMarkFollowsTheRecipeThroughChangesOfTheOthersAndUndo) {
    // Each case starts with the beer archived as recipe 1, and "after" lists the marks expected
    // then. Deleting recipe 0 moves the beer from 1 to 0, so its mark must read 0; deleting recipe
    // 2 leaves it at 1.
    const struct {
        const char* name;
        std::function<Change(Betrieb&)> run;
        ArchiveMarks after;
    } cases[] = {
        {"delete the recipe before it",
         [](Betrieb& b) { return b.run(DeleteRecipe{0}); },
         {{0, QStringLiteral("Bier")}}},
        {"delete the recipe after it",
         [](Betrieb& b) { return b.run(DeleteRecipe{2}); },
         {{1, QStringLiteral("Bier")}}},
        {"delete it", [](Betrieb& b) { return b.run(DeleteRecipe{1}); }, {}},
        {"add a recipe",
         [](Betrieb& b) { return b.run(AddRecipe{draftNamed(b, QStringLiteral("Eintopf"))}); },
         {{1, QStringLiteral("Bier")}}},
        {"rename it",
         [](Betrieb& b) {
             // Storing replaces the name but must keep the flag, and the section has to take up
             // the new name with it.
             return b.run(StoreRecipe{1, draftNamed(b, QStringLiteral("Pils"))});
         },
         {{1, QStringLiteral("Pils")}}},
        {"archive another",
         [](Betrieb& b) { return b.run(ArchiveRecipe{0}); },
         {{0, QStringLiteral("Suppe")}, {1, QStringLiteral("Bier")}}},
        {"restore it", [](Betrieb& b) { return b.run(RestoreRecipe{1}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Betrieb b;
        fillThree(b);
        ASSERT_FALSE(b.run(ArchiveRecipe{1}).refused());
        const ArchiveMarks before{{1, QStringLiteral("Bier")}};
        // Confirms the starting section, so a later mismatch is due to the case's own operation
        // and not to the archiving before it.
        ASSERT_EQ(archiveSection().read(b.daten().extensions), before);

        ASSERT_FALSE(c.run(b).refused());
        EXPECT_EQ(archiveMarks(b.daten()), c.after);
        // With no marks left the section has to be absent, not merely empty; otherwise the file
        // would differ from one that never had an archived recipe.
        if (c.after.isEmpty())
            EXPECT_EQ(b.daten().extensions.find(archiveTag), nullptr) << "no archived recipe, no section";
        else
            EXPECT_EQ(archiveSection().read(b.daten().extensions), c.after);

        // One undo must restore both forms of the mark. After the beer itself was deleted, this
        // also means the recipe returns to place 1 with its flag set.
        ASSERT_FALSE(b.undo().refused());
        EXPECT_EQ(archiveSection().read(b.daten().extensions), before);
        EXPECT_TRUE(b.daten().rezepte[1].archiviert);
        ASSERT_FALSE(b.redo().refused());
        EXPECT_EQ(archiveMarks(b.daten()), c.after);
    }
}

// Archiving and restoring again writes the file as it was before, byte for byte; so does undoing the archiving.
TEST(RecipeArchive, RestoringEveryRecipeGivesBackTheFileWithoutABlock) {
    Betrieb b;
    fillThree(b);
    // Reference bytes from before any archiving; a leftover section, even an empty one, would make
    // the later comparisons fail.
    const QByteArray plain = serializeDatenbestand(b.daten());
    ASSERT_FALSE(b.run(ArchiveRecipe{2}).refused());
    EXPECT_NE(serializeDatenbestand(b.daten()), plain);
    ASSERT_FALSE(b.undo().refused());
    EXPECT_EQ(serializeDatenbestand(b.daten()), plain);
    // Archives the cake again through redo, so the restore that follows is a new operation and not
    // another undo.
    ASSERT_FALSE(b.redo().refused());
    ASSERT_FALSE(b.run(RestoreRecipe{2}).refused());
    EXPECT_EQ(serializeDatenbestand(b.daten()), plain);
    EXPECT_EQ(b.history().undoName(), "Rezept „Kuchen“ zurückholen");
}

// Archiving and restoring replay from the journal to the same data and history.
TEST(RecipeArchive, TheJournalReplaysArchivingAndRestoring) {
    Betrieb b;
    fillThree(b);
    ASSERT_FALSE(b.run(ArchiveRecipe{0}).refused());
    ASSERT_FALSE(b.run(ArchiveRecipe{2}).refused());
    ASSERT_FALSE(b.run(RestoreRecipe{0}).refused());
    // Undo and redo cancel out, so the replayed business must end as it stood after the restore,
    // with the restore as the step to undo.
    ASSERT_FALSE(b.undo().refused());
    ASSERT_FALSE(b.redo().refused());
    const QList<QByteArray> entries = b.takeJournalEntries();
    // The archiving is entry 0, which shows that filling the business left no entry ahead of it.
    EXPECT_EQ(entries[0], journalEntry(JournalOp::ArchiveRecipe, 0));
    EXPECT_EQ(entries[2], journalEntry(JournalOp::RestoreRecipe, 0));
    // Pins the operations' numeric values, so that renumbering the enum fails here even though a
    // replay within the same build would still agree.
    EXPECT_EQ(static_cast<int>(JournalOp::ArchiveRecipe), 21);
    EXPECT_EQ(static_cast<int>(JournalOp::RestoreRecipe), 22);

    // The entries name recipes by number, so the replay needs a business filled in the same order.
    Betrieb replayed;
    fillThree(replayed);
    EXPECT_EQ(replayJournal(replayed, entries), entries.size());
    EXPECT_EQ(serializeDatenbestand(replayed.daten()), serializeDatenbestand(b.daten()));
    EXPECT_EQ(replayed.history().undoName(), "Rezept „Suppe“ zurückholen");
    EXPECT_EQ(archiveMarks(replayed.daten()), ArchiveMarks({{2, QStringLiteral("Kuchen")}}));
}

TEST(RecipeArchive, RefusalsChangeNothing) {
    // The beer is archived before each case. Numbers 3 and -1 lie just beyond both ends of the
    // recipes 0 to 2 and get the same refusal.
    const struct {
        const char* name;
        std::function<Change(Betrieb&)> run;
        QString refusal;
    } cases[] = {
        {"archive an archived recipe", [](Betrieb& b) { return b.run(ArchiveRecipe{1}); },
         QStringLiteral("Das Rezept „Bier“ ist schon archiviert.")},
        {"restore a recipe in use", [](Betrieb& b) { return b.run(RestoreRecipe{0}); },
         QStringLiteral("Das Rezept „Suppe“ ist nicht archiviert.")},
        {"archive no recipe", [](Betrieb& b) { return b.run(ArchiveRecipe{3}); },
         QStringLiteral("Dieses Rezept gibt es nicht.")},
        {"restore no recipe", [](Betrieb& b) { return b.run(RestoreRecipe{-1}); },
         QStringLiteral("Dieses Rezept gibt es nicht.")},
        {"sell an archived recipe",
         [](Betrieb& b) {
             return b.run(RecordSale{1, QDate(2024, 3, 7), 1});
         },
         QStringLiteral("Der Abverkauf wurde nicht erfasst: Das Rezept „Bier“ ist archiviert.")},
        {"import a sale of an archived recipe, read before it was archived",
         [](Betrieb& b) {
             Betrieb unarchived;
             fillThree(unarchived);
             return b.run(ImportSales{readSalesImport("05.03.2024;Suppe;1\n06.03.2024;Bier;2\n", unarchived.daten())});
         },
         QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile 2: Das Rezept „Bier“ ist archiviert.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Betrieb b;
        fillThree(b);
        ASSERT_FALSE(b.run(ArchiveRecipe{1}).refused());
        // Drops the entry of the archiving above, so the journal check at the end sees just what
        // the refused operation might have written.
        b.takeJournalEntries();
        const QByteArray before = serializeDatenbestand(b.daten());
        const Change change = c.run(b);
        EXPECT_EQ(change.refusal, c.refusal);
        EXPECT_EQ(serializeDatenbestand(b.daten()), before);
        // The single step is the archiving from the preparation.
        EXPECT_EQ(b.history().size(), 1u);
        EXPECT_TRUE(b.takeJournalEntries().isEmpty());
    }
}

TEST(RecipeArchive, ATillsLineOfAnArchivedRecipeIsAProblemOfThePreview) {
    Betrieb b;
    fillThree(b);
    ASSERT_FALSE(b.run(ArchiveRecipe{1}).refused());
    const SalesImport import = readSalesImport("05.03.2024;Suppe;1\n06.03.2024;bier;2\n", b.daten());
    EXPECT_FALSE(import.recordable());
    // The name is matched without regard to case, yet the message quotes it as the till wrote it:
    // "bier", not "Bier".
    EXPECT_EQ(import.problems(), QStringList({"Zeile 2: Das Rezept „bier“ ist archiviert."}));
    EXPECT_TRUE(import.unknownNames.isEmpty()) << "the recipe is known";
}

// A dish back on the menu under the name of an archived one takes the till's sales of that name.
TEST(RecipeArchive, TheTillsNamesFindTheRecipesInUseFirst) {
    Betrieb b;
    fillThree(b);
    ASSERT_FALSE(b.run(ArchiveRecipe{1}).refused());
    ASSERT_FALSE(b.run(AddRecipe{draftNamed(b, QStringLiteral("Bier"))}).refused());
    const SalesImport import = readSalesImport("06.03.2024;Bier;2\n06.03.2024;BIER;1\n", b.daten());
    ASSERT_TRUE(import.recordable()) << import.refusal().toStdString();
    // The new beer is appended as recipe 3. Both spellings must reach it, although the archived
    // recipe 1 bears the same name and comes earlier.
    EXPECT_EQ(import.lines[0].recipe, 3);
    EXPECT_EQ(import.lines[1].recipe, 3);
    ASSERT_FALSE(b.run(ImportSales{import}).refused());
    // Two lines of the same day, 2 and 1, end up as one sale entry.
    EXPECT_EQ(b.daten().rezepte[3].verkaeufe.count(), 1u);
    EXPECT_EQ(b.daten().rezepte[1].verkaeufe.count(), 1u) << "the archived beer keeps the sales it had";
}

// The lists leave an archived recipe out but under "Archivierte"; every evaluation counts its sales as before.
TEST(RecipeArchive, ArchivedRecipesLeaveTheListsButNotTheEvaluations) {
    Betrieb b;
    fillThree(b);
    const QDate from(2024, 1, 1);
    const QDate to(2024, 12, 31);
    // Takes the data as a parameter so that the same tables can be made before and after
    // archiving. The range covers all of 2024 and with it the sale on 5 March.
    const auto evaluations = [&](const Datenbestand& d) {
        QList<QList<QStringList>> tables;
        for (int kennzahl = 0; kennzahl < kennzahlAnzahl; ++kennzahl)
            tables.append(auswertungsTabelle(d, from, to, kennzahl, false, german())->rows);
        const std::optional<MenuAnalyse> menu = menuAnalyse(d, from, to, 0, false);
        tables.append(menuTabelle(d, *menu, german()).rows);
        tables.append(dbAbweichungsTabelle(d, *dbAbweichungen(d, from, to), german()).rows);
        return tables;
    };
    const QList<QList<QStringList>> before = evaluations(b.daten());
    ASSERT_FALSE(b.run(ArchiveRecipe{1}).refused());
    EXPECT_EQ(evaluations(b.daten()), before);

    // Group entries start at index 3, so 3 + 21 is the beer's group, which is empty once the beer
    // is archived. An index of -1 lists nothing.
    const struct {
        int filter;
        QStringList shown;
    } lists[] = {
        {0, {"Suppe", "Kuchen"}}, {2, {}}, {3 + 21, {}}, {archivedFilterIndex, {"Bier"}}, {-1, {}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.filter);
        EXPECT_EQ(names(rezepteTabelle(b.daten(), l.filter, german())), l.shown);
        EXPECT_EQ(names(verkaeufeTabelle(b.daten(), l.filter, QDate(2024, 3, 5), german())), l.shown);
    }
    const QStringList entries = listFilterEntries(b.daten().gruppen);
    ASSERT_EQ(entries.size(), groupSelectorCount + 1);
    // The archive entry comes after the group selector's own entries, so their indexes stay as
    // they are.
    EXPECT_EQ(entries.mid(0, groupSelectorCount), filterEntries(b.daten().gruppen));
    EXPECT_EQ(entries.last(), "Archivierte");
}

} // namespace
} // namespace tw::testing
