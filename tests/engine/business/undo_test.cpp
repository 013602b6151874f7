// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace tw::testing {
namespace {

// The soup and the beer of the test data.
void fillBusiness(Betrieb& betrieb) {
    // Data put in with replaceWith starts with an empty history and counts as saved, so the steps
    // seen in a test are its own.
    Datenbestand daten;
    fillSoupAndBeer(daten);
    betrieb.replaceWith(daten);
}

// The group table is static, so it is built once and lives until the program ends, longer than a
// draft returned from here. Just the name is set, which is enough for the recipe to be accepted.
RezeptEntwurf eintopf() {
    static const Gruppentabelle gruppen;
    RezeptEntwurf entwurf(gruppen, german());
    entwurf.setName(QStringLiteral("Eintopf"));
    return entwurf;
}

// Comparing the serialized form covers what a data file would keep, without naming single fields
// that a new one could escape.
QByteArray bytes(const Betrieb& betrieb) {
    return serializeDatenbestand(betrieb.daten());
}

// The name does double duty: it labels a failure and is the exact text that the undo and redo
// steps must show.
struct Case {
    QString name;
    std::function<Change(Betrieb&)> operation;
};

// Undo gives back the data as it was before, byte for byte, and redo as it was after, reporting the same parts
// as the operation; both can be repeated.
TEST(Undo, EveryOperationIsUndoneAndRedoneByteForByte) {
    // The lambdas below capture these two by reference, so they must be declared before the list
    // and outlive its use.
    const IngredientValues zucker{QStringLiteral("Zucker"), {}, {}, QStringLiteral("kg"), 1, 2};
    const QDate day(2024, 3, 6);
    const QList<Case> cases = {
        {"Zutat „Zucker“ anlegen",
         [&](Betrieb& b) {
             return b.run(AddIngredient{zucker, german()});
         }},
        {"Zutat „Zucker“ ändern",
         [&](Betrieb& b) {
             return b.run(StoreIngredient{1, zucker, german()});
         }},
        {"Zutat „Salz“ löschen", [](Betrieb& b) { return b.run(DeleteIngredient{1}); }},
        {"CSV-Import (2 Zutaten)",
         [](Betrieb& b) {
             return b.run(ImportIngredients{"Zucker;;;;2;1;kg\nPfeffer;;;;9;1;kg\n", false, german()});
         }},
        {"CSV-Import (1 Zutat)",
         [](Betrieb& b) {
             // The same import with one line, because the step name changes from "Zutaten" to
             // "Zutat".
             return b.run(ImportIngredients{"Zucker;;;;2;1;kg\n", false, german()});
         }},
        {"Rezept „Eintopf“ anlegen", [](Betrieb& b) { return b.run(AddRecipe{eintopf()}); }},
        {"Rezept „Eintopf“ ändern",
         [](Betrieb& b) {
             return b.run(StoreRecipe{0, eintopf()});
         }},
        {"Rezept „Suppe“ löschen", [](Betrieb& b) { return b.run(DeleteRecipe{0}); }},
        {"Abverkauf „Suppe“ erfassen",
         [&](Betrieb& b) {
             return b.run(RecordSale{0, day, 4});
         }},
        {"Abverkauf „Bier“ erfassen",
         [&](Betrieb& b) {
             return b.run(RecordSale{1, day, 4});
         }},
        {"Verkäufe importieren (3 Zeilen)",
         [](Betrieb& b) {
             // The soup already has a record of 5 March, so undo has to take portions out of a
             // record that stays, not merely remove records.
             return b.run(ImportSales{
                 readSalesImport("05.03.2024;Suppe;1\n07.03.2024;Bier;2\n07.03.2024;Suppe;3\n", b.daten())});
         }},
        {"Abverkäufe von „Suppe“ löschen",
         [](Betrieb& b) {
             // Deletes both records of the soup, as the second moves up to 0 when the first is
             // gone. Undo has to put them back in their old order, or the bytes differ.
             return b.run(DeleteSales{0, {0, 0}});
         }},
        {"Gruppe 4 umbenennen",
         [](Betrieb& b) {
             return b.run(SetGroupName{3, QStringLiteral("Eintöpfe")});
         }},
        {"MwSt-Satz von Gruppe 2 ändern",
         [](Betrieb& b) {
             return b.run(SetGroupVat{21, 7});
         }},
        {"Soll-WE-Quote von Gruppe 20 ändern",
         [](Betrieb& b) {
             // Index 39 is the last group and is shown as 20, since the count starts again at
             // index 20: 39 - 20 + 1 = 20.
             return b.run(SetGroupTarget{39, 27.5});
         }},
    };
    for (const Case& c : cases) {
        const std::string what = c.name.toStdString();
        Betrieb betrieb;
        fillBusiness(betrieb);
        const QByteArray before = bytes(betrieb);
        const Change change = c.operation(betrieb);
        ASSERT_FALSE(change.refused()) << what;
        const QByteArray after = bytes(betrieb);
        // An operation that left the data alone would make the rounds below pass without proving
        // anything.
        ASSERT_NE(after, before) << what;
        EXPECT_EQ(betrieb.history().undoName(), c.name);
        EXPECT_FALSE(betrieb.history().canRedo()) << what;
        // The second round undoes what redo made and not what the operation itself made, so it
        // fails if redo leaves the step or the data in another state than the first run did.
        for (int round = 0; round < 2; ++round) {
            const Change undone = betrieb.undo();
            EXPECT_EQ(undone.parts, change.parts) << what;
            EXPECT_EQ(bytes(betrieb), before) << what;
            // The operation must have been a single step, however many records or ingredients it
            // touched.
            EXPECT_FALSE(betrieb.history().canUndo()) << what;
            EXPECT_EQ(betrieb.history().redoName(), c.name);
            const Change redone = betrieb.redo();
            EXPECT_EQ(redone.parts, change.parts) << what;
            EXPECT_EQ(bytes(betrieb), after) << what;
        }
    }
}

TEST(Undo, StepsFollowEachOtherBackAndForth) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    // states[i] holds the bytes after i operations, so the loops below can compare after each step
    // and not just at the ends.
    QList<QByteArray> states{bytes(betrieb)};
    ASSERT_FALSE(betrieb.run(DeleteIngredient{1}).refused());
    states.append(bytes(betrieb));
    ASSERT_FALSE(betrieb.run(RecordSale{1, QDate(2024, 4, 1), 2}).refused());
    states.append(bytes(betrieb));
    ASSERT_FALSE(betrieb.run(DeleteRecipe{0}).refused());
    states.append(bytes(betrieb));
    // With the soup deleted, the beer is recipe 0 and is the one overwritten. The indices thus
    // hold only for the data each step met, which is why steps must be undone strictly in reverse.
    ASSERT_FALSE(betrieb.run(StoreRecipe{0, eintopf()}).refused());
    states.append(bytes(betrieb));
    // Runs from 4 down to 1: the first undo must give states[3], the fourth the starting data in
    // states[0].
    for (auto i = states.size() - 1; i > 0; --i) {
        ASSERT_FALSE(betrieb.undo().refused());
        EXPECT_EQ(bytes(betrieb), states.at(i - 1)) << i;
    }
    for (qsizetype i = 1; i < states.size(); ++i) {
        ASSERT_FALSE(betrieb.redo().refused());
        EXPECT_EQ(bytes(betrieb), states.at(i)) << i;
    }
}

TEST(Undo, KeepsTheNewestHundredSteps) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    QByteArray afterTwenty;
    // Of 120 steps the newest 100 stay, so the first 20 can no longer be undone. The data after
    // the twentieth sale, where i is 19, is therefore as far back as undo can go.
    for (int i = 0; i < 120; ++i) {
        ASSERT_FALSE(betrieb.run(RecordSale{1, QDate(2024, 1, 1).addDays(i), 1}).refused());
        if (i == 19)
            afterTwenty = bytes(betrieb);
    }
    EXPECT_EQ(betrieb.history().size(), UndoHistory::kept);
    for (std::size_t i = 0; i < UndoHistory::kept; ++i)
        ASSERT_FALSE(betrieb.undo().refused()) << i;
    EXPECT_FALSE(betrieb.history().canUndo());
    EXPECT_EQ(bytes(betrieb), afterTwenty);
    // One undo more than there are steps is refused and must not touch the data.
    EXPECT_TRUE(betrieb.undo().refused());
    EXPECT_EQ(bytes(betrieb), afterTwenty);
}

TEST(Undo, ANewOperationAfterUndoDropsTheStepsToRedo) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    ASSERT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 4, 1), 1}).refused());
    const QByteArray first = bytes(betrieb);
    ASSERT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 4, 2), 1}).refused());
    ASSERT_FALSE(betrieb.undo().refused());
    // Takes the place of the second sale, which was undone. The history then holds the first sale
    // and this recipe, hence the size of 2, and one undo leads back to the data after the first
    // sale.
    ASSERT_FALSE(betrieb.run(AddRecipe{eintopf()}).refused());
    EXPECT_FALSE(betrieb.history().canRedo());
    EXPECT_TRUE(betrieb.redo().refused());
    EXPECT_EQ(betrieb.history().size(), 2u);
    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(bytes(betrieb), first);
}

TEST(Undo, RefusedOperationsAndChangesOfNothingRecordNothing) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    // Two kinds of operation stand here: some name something that does not exist or cannot be
    // done, others would leave the data as it is. Neither may leave a step, or an undo would seem
    // to do nothing.
    const QList<std::function<Change(Betrieb&)>> operations = {
        [](Betrieb& b) { return b.run(DeleteIngredient{0}); },
        [](Betrieb& b) {
            return b.run(StoreIngredient{7, {}, german()});
        },
        [](Betrieb& b) { return b.run(DeleteRecipe{2}); },
        [](Betrieb& b) {
            // The largest 32-bit number of portions, added to those the soup already has on 5
            // March, would overflow, so the sale is refused.
            return b.run(RecordSale{0, QDate(2024, 3, 5), 2147483647});
        },
        [](Betrieb& b) {
            // The soup has the records 0 and 1, so 2 is the first index past them.
            return b.run(DeleteSales{0, {2}});
        },
        [](Betrieb& b) {
            return b.run(DeleteSales{0, {}});
        },
        [](Betrieb& b) {
            return b.run(ImportIngredients{"", false, german()});
        },
        [](Betrieb& b) {
            return b.run(SetGroupName{40, {}});
        },
        [](Betrieb& b) {
            // Sets the name the group already has; the rate below is likewise set to its present
            // value.
            return b.run(SetGroupName{0, b.daten().gruppen.storedName(0)});
        },
        [](Betrieb& b) {
            return b.run(SetGroupVat{0, b.daten().gruppen.GetGruppeMwst(0)});
        },
    };
    for (qsizetype i = 0; i < operations.size(); ++i) {
        // The Change is not looked at, since a refusal and a change of nothing are both fine here.
        // The business is shared, so a step left by one operation fails the later checks too; the
        // first index reported is the culprit.
        operations.at(i)(betrieb);
        EXPECT_FALSE(betrieb.history().canUndo()) << i;
    }
}

TEST(Undo, NeuAndReadingAFileStartTheHistoryAnew) {
    for (const bool neu : {true, false}) {
        Betrieb betrieb;
        fillBusiness(betrieb);
        ASSERT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 4, 1), 1}).refused());
        ASSERT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 4, 2), 1}).refused());
        // One undo after two sales leaves a step on either side, so both canUndo and canRedo have
        // something to lose.
        ASSERT_FALSE(betrieb.undo().refused());
        // Puts the mark on "unsaved" first, so that isSaved below can only be true because the
        // data was replaced or cleared.
        betrieb.markUnsaved();
        if (neu) {
            betrieb.clear();
        } else {
            Datenbestand gelesen;
            betrieb.replaceWith(gelesen);
        }
        EXPECT_FALSE(betrieb.history().canUndo()) << neu;
        EXPECT_FALSE(betrieb.history().canRedo()) << neu;
        EXPECT_TRUE(betrieb.history().isSaved()) << neu;
    }
}

// The settings page changes a group's name with every key; one undo takes the whole typing back.
TEST(Undo, ChangesOfOneGroupFieldInARowAreOneStep) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    const QByteArray before = bytes(betrieb);
    // Three changes of the same field with nothing in between grow into one step that still
    // remembers the name from before the first key.
    for (const char* typed : {"E", "Ei", "Ein"})
        betrieb.run(SetGroupName{3, QString::fromUtf8(typed)});
    EXPECT_EQ(betrieb.history().size(), 1u);
    betrieb.run(SetGroupVat{3, 7});
    betrieb.run(SetGroupVat{3, 8});
    betrieb.run(SetGroupName{4, QStringLiteral("F")});
    // The same field as at the start, but other steps lie between, so it does not join the first
    // one. The four steps are the name "Ein", the rate, the name of group 5 and this name.
    betrieb.run(SetGroupName{3, QStringLiteral("Eint")});
    EXPECT_EQ(betrieb.history().size(), 4u);
    for (const char* name : {"Gruppe 4 umbenennen", "Gruppe 5 umbenennen", "MwSt-Satz von Gruppe 4 ändern"}) {
        EXPECT_EQ(betrieb.history().undoName(), QString::fromUtf8(name));
        betrieb.undo();
    }
    EXPECT_EQ(betrieb.daten().gruppen.storedName(3), "Ein");
    // The rates 7 and 8 were one step, so undoing it gives the 19 from before both and not the 7
    // in between.
    EXPECT_DOUBLE_EQ(betrieb.daten().gruppen.GetGruppeMwst(3), 19);
    betrieb.undo();
    EXPECT_EQ(bytes(betrieb), before);

    betrieb.redo();
    // The stored name is read when the list is built, before "E" is typed. Typing it last brings
    // the group back to where it began, so the step that had started is dropped again.
    for (const QString& typed : {QStringLiteral("E"), betrieb.daten().gruppen.storedName(6)})
        betrieb.run(SetGroupName{6, typed});
    EXPECT_EQ(betrieb.history().size(), 1u) << "typed and taken back: no step";
    // The steps that were open to redo are gone nevertheless, because "E" was a real change at the
    // time it was typed.
    EXPECT_FALSE(betrieb.history().canRedo());
}

TEST(Undo, KnowsWhetherTheDataIsTheSavedState) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    // A reference to the live history, so each check below sees the state after the call before
    // it.
    const UndoHistory& history = betrieb.history();
    EXPECT_TRUE(history.isSaved()) << "data just read";
    betrieb.run(SetGroupName{3, QStringLiteral("E")});
    EXPECT_FALSE(history.isSaved());
    betrieb.undo();
    EXPECT_TRUE(history.isSaved()) << "undone back to what the file holds";
    betrieb.redo();
    // Moves the saved state to the name "E". The next change of the same field must not join that
    // step, or one undo would jump past what was saved.
    betrieb.markSaved();
    betrieb.run(SetGroupName{3, QStringLiteral("Ei")});
    EXPECT_EQ(history.size(), 2u) << "typing after saving is a step of its own";
    betrieb.undo();
    EXPECT_TRUE(history.isSaved());
    // One step further back than the saved state, so the data is now older than what was saved.
    betrieb.undo();
    EXPECT_FALSE(history.isSaved());
    // This drops the undone steps, and the saved state with them. No undo or redo can reach it any
    // more, so the data stays unsaved even after the undo below.
    betrieb.run(RecordSale{0, QDate(2024, 4, 1), 1});
    EXPECT_FALSE(history.isSaved()) << "the saved state was among the steps dropped";
    betrieb.undo();
    EXPECT_FALSE(history.isSaved());
    betrieb.markSaved();
    betrieb.markUnsaved();
    EXPECT_FALSE(history.isSaved());
}

TEST(Undo, TheSavedStateGoesWithTheOldestStep) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    // One step more than is kept, so the first sale falls out of the history. Undoing everything
    // then ends after that sale and not at the data that was read, which is why it must not count
    // as saved.
    for (std::size_t i = 0; i < UndoHistory::kept + 1; ++i)
        betrieb.run(RecordSale{1, QDate(2024, 1, 1).addDays(static_cast<qint64>(i)), 1});
    while (betrieb.history().canUndo())
        betrieb.undo();
    EXPECT_FALSE(betrieb.history().isSaved());
}

// Hands out blocks until told to fail, as when memory runs out in the middle of work.
class FailingLater final : public BlockAllocator {
public:
    // Fails the way malloc does, with a null pointer and errno set to ENOMEM, and throws nothing.
    // Blocks handed out earlier stay valid.
    void* allocate(std::size_t bytes) noexcept override {
        if (failing) {
            errno = ENOMEM;
            return nullptr;
        }
        return BlockAllocator::allocate(bytes);
    }
    bool failing = false;
};

// Taking back the 101st ingredient needs a smaller block: without memory the undo is refused, the data and the
// history stay, and it works once memory is there again.
TEST(Undo, AnUndoWithoutMemoryChangesNothing) {
    // Declared before the business and so destroyed after it, since the business works with this
    // allocator for as long as it lives.
    FailingLater allocator;
    Betrieb betrieb(allocator);
    for (int i = 0; i < 100; ++i)
        betrieb.run(AddIngredient{{QStringLiteral("Zutat %1").arg(i), {}, {}, QStringLiteral("kg"), 1, 1}, german()});
    const QByteArray hundred = bytes(betrieb);
    betrieb.run(AddIngredient{{QStringLiteral("Zucker"), {}, {}, QStringLiteral("kg"), 1, 1}, german()});
    const QByteArray added = bytes(betrieb);
    // Switched on only now, so that filling the list succeeds and the undo is the first to run
    // short.
    allocator.failing = true;
    const Change refused = betrieb.undo();
    EXPECT_TRUE(refused.outOfMemory);
    EXPECT_EQ(bytes(betrieb), added);
    // The step must still be the next one to undo; if it were lost, the call after memory returns
    // could not bring back the hundred ingredients.
    EXPECT_EQ(betrieb.history().undoName(), "Zutat „Zucker“ anlegen");
    allocator.failing = false;
    EXPECT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(bytes(betrieb), hundred);
}

} // namespace
} // namespace tw::testing
