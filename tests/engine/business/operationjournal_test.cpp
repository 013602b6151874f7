// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/operationjournal.h"

#include "engine/business/betrieb.h"
#include "engine/sales/salesimport.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

namespace tw::testing {
namespace {

// The soup and the beer of the test data.
void fillBusiness(Betrieb& betrieb) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    betrieb.replaceWith(daten);
}

// A draft whose texts are read in the locale given: "2,5" in German, "2.5" in English.
RezeptEntwurf eintopf(const Betrieb& betrieb, const QLocale& locale) {
    // The draft takes the groups from the business it is meant for, and keeps its numbers as text,
    // so the locale decides what they mean.
    RezeptEntwurf entwurf(betrieb.daten().gruppen, locale);
    entwurf.setName(QStringLiteral("Eintopf"));
    // A line break and an umlaut in the text show whether the journal keeps such characters
    // unchanged.
    entwurf.setBeschreibung(QStringLiteral("Zwei Zeilen\nund ein Umlaut: ä"));
    entwurf.setBilddatei(QStringLiteral("/bilder/eintopf.png"));
    // Written with the same locale that reads it; a text in the other notation would not stand for
    // 2.5.
    entwurf.setPortionen(locale.toString(2.5));
    entwurf.setVkBrutto(locale.toString(7.25));
    entwurf.setGruppe(3);
    // Two lines with different ingredients and amounts, so an entry that lost a line or their
    // order would give other data.
    entwurf.insertLine(0, {2, QStringLiteral("Lauch"), QStringLiteral("kg"), locale.toString(0.75),
                           locale.toString(12.5), QStringLiteral("0")});
    entwurf.insertLine(1, {0, QStringLiteral("Mehl"), QStringLiteral("kg"), QStringLiteral("1"), QStringLiteral("0"),
                           QStringLiteral("0")});
    return entwurf;
}

// What replaying must give back besides the data: the undo history as the menu and the title see it.
struct History {
    std::size_t size;
    QString undoName;
    QString redoName;
    bool saved;
    // The member-wise comparison lets EXPECT_EQ check all four values at once.
    bool operator==(const History&) const = default;
};
// Reads the history only through its public queries, so two histories are equal if they have the
// same length, the same next undo and redo names and the same saved state.
History historyOf(const Betrieb& b) {
    return {b.history().size(), b.history().undoName(), b.history().redoName(), b.history().isSaved()};
}
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of History. Without it a failure would print raw bytes.
void PrintTo(const History& h, std::ostream* out) {
    *out << h.size << " steps, undo „" << h.undoName.toStdString() << "“, redo „" << h.redoName.toStdString() << "“"
         << (h.saved ? ", saved" : "");
}

// The operations run on the filled business, and journaled lists the code of each entry they must
// leave, in order.
struct Case {
    const char* name;
    // Returns nothing, so a refusal inside is not seen directly; it shows up as an entry missing
    // from the list.
    std::function<void(Betrieb&)> operations;
    QList<JournalOp> journaled;
};

// The first byte of an entry is its code. The step through uint8_t keeps codes above 127 from
// turning negative where char is signed. The entry must not be empty.
JournalOp opOf(const QByteArray& entry) {
    return static_cast<JournalOp>(static_cast<std::uint8_t>(entry.at(0)));
}

// All the fields are filled and differ from one another, so a mix-up between two of them while
// encoding or decoding would change the data.
const IngredientValues zucker{
    QStringLiteral("Zucker"), QStringLiteral("Hof"), QStringLiteral("Süß"), QStringLiteral("kg"), 2.5, 3.75};

// The table is built on the first call and kept, so the loop can hold references into it.
const QList<Case>& cases() {
    static const QList<Case> all = {
        {"add ingredient",
         [](Betrieb& b) {
             b.run(AddIngredient{zucker, german()});
         },
         {JournalOp::AddIngredient}},
        {"add ingredient, English numbers",
         [](Betrieb& b) {
             // The numbers are the same as in the German case; only the locale stored with the
             // entry differs, and it must survive the replay too.
             b.run(AddIngredient{zucker, english()});
         },
         {JournalOp::AddIngredient}},
        {"store ingredient",
         [](Betrieb& b) {
             b.run(StoreIngredient{1, zucker, german()});
         },
         {JournalOp::StoreIngredient}},
        {"delete ingredient", [](Betrieb& b) { b.run(DeleteIngredient{1}); }, {JournalOp::DeleteIngredient}},
        {"import ingredients",
         [](Betrieb& b) {
             // Here the flag is true and the first line is a heading, so two ingredients are
             // imported, with decimal commas.
             b.run(ImportIngredients{"Name;;;;;;\nZucker;;;;2,5;1;kg\nPfeffer;;;;9;0,1;kg\n", true, german()});
         },
         {JournalOp::ImportIngredients}},
        {"import ingredients, English numbers",
         [](Betrieb& b) {
             b.run(ImportIngredients{"Zucker;;;;2.5;1;kg\n", false, english()});
         },
         {JournalOp::ImportIngredients}},
        {"add recipe", [](Betrieb& b) { b.run(AddRecipe{eintopf(b, german())}); }, {JournalOp::AddRecipe}},
        {"add recipe, English numbers",
         [](Betrieb& b) { b.run(AddRecipe{eintopf(b, english())}); },
         {JournalOp::AddRecipe}},
        {"store recipe",
         [](Betrieb& b) {
             // The draft is built inside the operation, from the groups of the business it is
             // stored in.
             b.run(StoreRecipe{0, eintopf(b, german())});
         },
         {JournalOp::StoreRecipe}},
        {"delete recipe", [](Betrieb& b) { b.run(DeleteRecipe{0}); }, {JournalOp::DeleteRecipe}},
        {"record a sale on a new day",
         [](Betrieb& b) {
             b.run(RecordSale{0, QDate(2024, 3, 7), 4});
         },
         {JournalOp::RecordSale}},
        {"record a sale on a day with sales",
         [](Betrieb& b) {
             b.run(RecordSale{1, QDate(2024, 3, 5), 2});
         },
         {JournalOp::RecordSale}},
        {"import sales",
         [](Betrieb& b) {
             // The file is read against the current data before the import runs; the journal gets
             // the lines already read, with one date in each notation.
             b.run(ImportSales{
                 readSalesImport("Datum;Rezept;Portionen\n05.03.2024;Suppe;2\n2024-03-09;Bier;5\n", b.daten())});
         },
         {JournalOp::ImportSales}},
        {"apply a price list, one ingredient named twice",
         [](Betrieb& b) {
             // Ingredient 2 comes first and last with different values, so the entry has to keep
             // both updates in their order. The price 1.456789 shows that no digits are cut off.
             b.run(ApplyPrices{{{2, 2.75, 1}, {0, 1.456789, 2}, {2, 3.1, 0.5}}, german()});
         },
         {JournalOp::ApplyPrices}},
        {"delete sales",
         [](Betrieb& b) {
             // The sales are named in descending order, and the entry has to keep the list as it
             // was given.
             b.run(DeleteSales{0, {1, 0}});
         },
         {JournalOp::DeleteSales}},
        {"group name typed letter by letter",
         [](Betrieb& b) {
             // Every run leaves its own entry, so typing three letters gives three, and the replay
             // goes through the same names one after the other.
             for (const QString& name : {QStringLiteral("E"), QStringLiteral("Ei"), QStringLiteral("Eis")})
                 b.run(SetGroupName{2, name});
         },
         {JournalOp::SetGroupName, JournalOp::SetGroupName, JournalOp::SetGroupName}},
        {"VAT rate",
         [](Betrieb& b) {
             // Three decimals show that the rate is journaled in full rather than rounded for
             // display.
             b.run(SetGroupVat{21, 7.123});
         },
         {JournalOp::SetGroupVat}},
        {"target ratio",
         [](Betrieb& b) {
             b.run(SetGroupTarget{0, 31.5});
         },
         {JournalOp::SetGroupTarget}},
        {"undo and redo",
         [](Betrieb& b) {
             // After two undos and one redo the sale is back, while the deletion of the recipe is
             // still waiting to be redone. The replay has to reach this middle position, not only
             // the same data.
             b.run(RecordSale{0, QDate(2024, 3, 7), 4});
             b.run(DeleteRecipe{1});
             b.undo();
             b.undo();
             b.redo();
         },
         {JournalOp::RecordSale, JournalOp::DeleteRecipe, JournalOp::Undo, JournalOp::Undo, JournalOp::Redo}},
        {"saved and unsaved marks shape the history",
         [](Betrieb& b) {
             // The marks leave entries of their own although they change no data, because the
             // saved state is part of what a replay restores. The undo leads back to the saved
             // point, and markUnsaved then takes that mark away.
             b.run(SetGroupName{2, QStringLiteral("E")});
             b.markSaved();
             b.run(SetGroupName{2, QStringLiteral("Ei")});
             b.undo();
             b.markUnsaved();
             b.run(SetGroupName{2, QStringLiteral("Eis")});
         },
         {JournalOp::SetGroupName, JournalOp::MarkSaved, JournalOp::SetGroupName, JournalOp::Undo,
          JournalOp::MarkUnsaved, JournalOp::SetGroupName}},
    };
    return all;
}

// Each kind of operation gives its entries in order; replaying them on the data they started from gives the same
// data byte for byte and the same undo history, and the decoded operation writes the same entry again.
TEST(OperationJournal, ReplayingTheEntriesGivesTheSameDataAndHistory) {
    for (const Case& c : cases()) {
        // Adds the name of the case to every failure in this round, since the checks below do not
        // name it themselves.
        SCOPED_TRACE(c.name);
        Betrieb done;
        fillBusiness(done);
        c.operations(done);
        // Only the operations are in the list; filling the business through replaceWith left no
        // entry.
        const QList<QByteArray> entries = done.takeJournalEntries();
        QList<JournalOp> ops;
        for (const QByteArray& entry : entries)
            ops.append(opOf(entry));
        // Checked before the replay, so a missing or surplus entry is reported as such and not
        // just as differing data.
        EXPECT_EQ(ops, c.journaled);

        // Starts from the same data as the first business. The entries hold operations, not
        // results, so they mean the same only on an equal start.
        Betrieb replayed;
        fillBusiness(replayed);
        // The return value is the number of entries replayed; it equals the size of the list only
        // if none was refused.
        EXPECT_EQ(replayJournal(replayed, entries), entries.size());
        EXPECT_TRUE(replayed.takeJournalEntries().isEmpty()) << "replaying journals nothing again";
        EXPECT_EQ(serializeDatenbestand(replayed.daten()), serializeDatenbestand(done.daten()));
        EXPECT_EQ(historyOf(replayed), historyOf(done));

        // A third business, because replayJournalEntry, unlike replayJournal, lets the operation
        // journal itself. The new entries can then be compared with the ones they came from.
        Betrieb again;
        fillBusiness(again);
        for (const QByteArray& entry : entries)
            replayJournalEntry(again, entry);
        EXPECT_EQ(again.takeJournalEntries(), entries) << "decoding and encoding give the same bytes";
    }
}

// An import journaled by an earlier version (code 4) replays as it ran, its numbers read with the locale's separator
// alone; the import of today (code 23) reads the same file with either separator.
TEST(OperationJournal, AnEarlierCsvImportReplaysAsItRan) {
    // The price has a decimal point and the amount a decimal comma, so under the German locale
    // just one of them follows the locale.
    const QByteArrayView file("Zucker;;;;2.5;1,5;kg\n");
    const struct {
        QByteArray entry;
        // The price expected: 0 where the point cannot be read, 2.5 where both separators are
        // accepted.
        double preis;
    } cases[] = {
        {journalEntry(JournalOp::ImportIngredientsInLocale, file, false, german()), 0},
        {journalEntry(JournalOp::ImportIngredients, file, false, german(), false), 2.5},
    };
    for (const auto& c : cases) {
        Betrieb b;
        fillBusiness(b);
        // Taken before the replay, so that it is also the index of the ingredient the import
        // appends.
        const std::uint32_t count = b.daten().zutats.count();
        // Both checks up to the count are assertions, because reading the record at index count
        // makes sense only once it exists.
        ASSERT_FALSE(b.replay(c.entry).refused());
        ASSERT_EQ(b.daten().zutats.count(), count + 1);
        EXPECT_EQ(b.daten().zutats[count].preis, c.preis);
        // The comma follows the German locale, so the amount is 1.5 under either code.
        EXPECT_EQ(b.daten().zutats[count].menge, 1.5);
        // Both codes give the step the same name, so the undo menu does not show which of them was
        // replayed.
        EXPECT_EQ(b.history().undoName(), QStringLiteral("CSV-Import (1 Zutat)"));
    }
}

// A refused operation, and "Neu" or data read from a file, leave nothing to journal.
TEST(OperationJournal, RefusalsAndNewDataJournalNothing) {
    // One business takes all three refusals, and the entries are taken only after them, so a
    // single check covers them together.
    Betrieb b;
    fillBusiness(b);
    EXPECT_TRUE(b.run(DeleteIngredient{0}).refused()) << "the soup uses it";
    EXPECT_TRUE(b.run(RecordSale{9, QDate(2024, 3, 7), 1}).refused());
    // The history is empty, so there is nothing to redo; a redo without effect must not be
    // journaled either.
    EXPECT_TRUE(b.redo().refused());
    EXPECT_TRUE(b.takeJournalEntries().isEmpty());
    // This sale goes through and its entry is left waiting on purpose, so that clear has something
    // to discard. Replaying it on the new data would be wrong, because its recipe is gone.
    b.run(RecordSale{0, QDate(2024, 3, 7), 1});
    b.clear();
    EXPECT_TRUE(b.takeJournalEntries().isEmpty()) << "the data starts anew";
}

// An entry cut short, with bytes after its arguments, of an unknown code or with an impossible count is refused
// and changes nothing.
TEST(OperationJournal, AnUnreadableEntryIsRefusedAndChangesNothing) {
    // Makes real entries to damage: a recipe draft with texts and nested lines, and an import with
    // a list.
    Betrieb source;
    fillBusiness(source);
    source.run(AddRecipe{eintopf(source, german())});
    source.run(ImportSales{readSalesImport("05.03.2024;Suppe;2\n", source.daten())});
    const QList<QByteArray> entries = source.takeJournalEntries();
    // The length is passed wherever the bytes contain a zero, since QByteArray would otherwise
    // stop at it and the entry would be shorter than written.
    QList<QByteArray> unreadable = {QByteArray(), QByteArray("\x00", 1), QByteArray("\x63"), QByteArray("\x0e\x00", 2),
                                    QByteArray("\x0a\x00\x00\x00\x00\xff\xff\xff\x7f", 9)};
    for (const QByteArray& entry : entries) {
        // Every proper beginning of an entry is tried, from the code alone to all but the last
        // byte. The empty one is already in the list above.
        for (qsizetype cut = 1; cut < entry.size(); ++cut)
            unreadable.append(entry.first(cut));
        // One byte too many must be refused as well, so decoding has to use up the entry exactly.
        unreadable.append(entry + '\0');
    }
    // A single business serves for all the entries, because none of them may change it; a change
    // by any one would show in the final comparison.
    Betrieb b;
    fillBusiness(b);
    const QByteArray before = serializeDatenbestand(b.daten());
    for (const QByteArray& entry : unreadable) {
        // The entry is printed in hex, as its bytes are not readable text.
        EXPECT_TRUE(b.replay(entry).refused()) << entry.toHex().toStdString();
        EXPECT_EQ(b.history().size(), 0u);
    }
    EXPECT_EQ(serializeDatenbestand(b.daten()), before);
}

// An entry whose arguments the operation refuses, as the window and the command-line tool never pass them, is
// refused on replay like an unreadable one: it changes nothing and ends the replay.
TEST(OperationJournal, AnEntryTheOperationRefusesEndsTheReplay) {
    // A day that is allowed, used wherever something other than the date is to be the reason for
    // the refusal.
    const QDate day(2024, 3, 7);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Betrieb b;
    fillBusiness(b);
    // Takes the full draft and alters only its group, so 40 and -2 are the sole reason for the
    // refusal.
    const auto draftInGroup = [&b](int gruppe) {
        RezeptEntwurf entwurf = eintopf(b, german());
        entwurf.setGruppe(gruppe);
        return entwurf;
    };
    // Builds the import by hand instead of reading a file, so it can carry values chosen freely.
    // The portions appear as text and as number, and the revenue follows from them: -5 portions at
    // 6.5 give -32.5.
    const auto importOf = [](QDate on, int portions) {
        SalesImport import;
        import.lines.append({1,
                             QStringLiteral("07.03.2024"),
                             on,
                             QStringLiteral("Suppe"),
                             0,
                             QString::number(portions),
                             portions,
                             6.5 * portions,
                             {}});
        return import;
    };
    // NaN and infinity are tried on different fields and operations, since a check for one does
    // not by itself catch the other.
    IngredientValues noPrice = zucker;
    noPrice.preis = nan;
    IngredientValues endlessAmount = zucker;
    endlessAmount.menge = inf;
    // These entries are well formed, so decoding succeeds and the operation itself has to refuse.
    // Many values lie just past a limit: 100000001 portions, group 40, recipe 2 after soup and
    // beer, and ingredient 3.
    const QList<std::pair<const char*, QByteArray>> refused = {
        {"a sale of 0 portions", journalEntry(JournalOp::RecordSale, 0, day, 0)},
        {"a sale of -5 portions", journalEntry(JournalOp::RecordSale, 0, day, -5)},
        {"a sale beyond the portions field", journalEntry(JournalOp::RecordSale, 0, day, 100000001)},
        {"a sale before the program's days", journalEntry(JournalOp::RecordSale, 0, QDate(1899, 12, 31), 1)},
        {"a sale after the program's days", journalEntry(JournalOp::RecordSale, 0, QDate(2200, 1, 1), 1)},
        {"a sale of no recipe", journalEntry(JournalOp::RecordSale, 2, day, 1)},
        {"an import of -5 portions", journalEntry(JournalOp::ImportSales, importOf(day, -5))},
        {"an import after the program's days", journalEntry(JournalOp::ImportSales, importOf(QDate(2200, 1, 1), 1))},
        {"an import of the recordable lines of -5 portions",
         journalEntry(JournalOp::ImportRecordableSales, importOf(day, -5))},
        {"ingredients of a cell that is no number, not allowed",
         journalEntry(JournalOp::ImportIngredients, QByteArrayView("Zucker;;;;acht;1;kg\n"), false, german(), false)},
        {"an ingredient without a price", journalEntry(JournalOp::AddIngredient, noPrice, german())},
        {"an ingredient of endless amount", journalEntry(JournalOp::StoreIngredient, 1, endlessAmount, german())},
        {"storing no ingredient", journalEntry(JournalOp::StoreIngredient, 3, zucker, german())},
        {"deleting no ingredient", journalEntry(JournalOp::DeleteIngredient, -1)},
        {"a recipe in no group", journalEntry(JournalOp::AddRecipe, draftInGroup(40))},
        {"a recipe stored in no group", journalEntry(JournalOp::StoreRecipe, 0, draftInGroup(-2))},
        {"storing no recipe", journalEntry(JournalOp::StoreRecipe, 2, eintopf(b, german()))},
        {"deleting no recipe", journalEntry(JournalOp::DeleteRecipe, 2)},
        {"deleting no sale", journalEntry(JournalOp::DeleteSales, 0, QList<int>{3})},
        {"a VAT rate that is no number", journalEntry(JournalOp::SetGroupVat, 3, nan)},
        {"a target ratio that is no number", journalEntry(JournalOp::SetGroupTarget, 3, -inf)},
        {"a name of no group", journalEntry(JournalOp::SetGroupName, 40, QStringLiteral("Eis"))},
        {"a price that is no number", journalEntry(JournalOp::ApplyPrices, QList<PriceUpdate>{{0, inf, 1}}, german())},
    };
    // The business b is only read after filling, so its bytes are the starting point of every
    // replayed business below.
    const QByteArray before = serializeDatenbestand(b.daten());
    // A valid entry, placed on both sides of the refused one to show where the replay stops.
    const QByteArray sale = journalEntry(JournalOp::RecordSale, 0, day, 3);
    for (const auto& [name, entry] : refused) {
        // Fresh for each entry, because the last check records a sale.
        Betrieb replayed;
        fillBusiness(replayed);
        EXPECT_TRUE(replayed.replay(entry).refused()) << name;
        EXPECT_EQ(serializeDatenbestand(replayed.daten()), before) << name;
        EXPECT_EQ(replayed.history().size(), 0u) << name;
        // The result 1 means that the first sale was replayed, the entry was refused and the
        // second sale was not tried; a replay that skipped the bad entry would give 2. It also
        // shows that the business still takes operations after the refusal above.
        EXPECT_EQ(replayJournal(replayed, {sale, entry, sale}), 1) << name;
    }
}

} // namespace
} // namespace tw::testing
