// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/document/document.h"
#include "engine/storage/baserecipesection.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filestamp.h"
#include "engine/storage/journal.h"
#include "support/files.h"
#include "support/startingdata.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {
namespace {

// A document over a data folder of its own, with a data file of soup and beer beside it.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        useDataFolder(QStringLiteral("data"));
        fillSoupAndBeer(business);
        writeFile(dataFile(), serializeDatenbestand(business));
    }

    void useDataFolder(const QString& name) const { qputenv("XDG_DATA_HOME", home.filePath(name).toLocal8Bit()); }

    // A document that starts as the window does: the working copy read and its journal replayed.
    Document& start() {
        document = std::make_unique<Document>();
        started = document->recover();
        return *document;
    }

    static Change renameFirstGroup(Betrieb& betrieb) {
        return betrieb.run(SetGroupName{0, QStringLiteral("Eintöpfe")});
    }

    QString dataFile() const { return home.filePath(QStringLiteral("betrieb.zat")); }
    static QString journal() { return workingCopyPath(false) + QStringLiteral(".journal"); }

    QTemporaryDir home;
    Datenbestand business;
    std::unique_ptr<Document> document;
    Document::Outcome started;
};

// Open, change, save, save under another name, start anew and close: each leaves the file, the working copy and
// its journal holding what the document shows.
TEST_F(DocumentTest, OpensChangesSavesAndCloses) {
    Document& doc = start();
    Document::Outcome opened = doc.open(dataFile());
    EXPECT_TRUE(opened.done && opened.dataReplaced);
    EXPECT_EQ(opened.fileOpened, dataFile());
    EXPECT_EQ(serializeDatenbestand(doc.daten()), serializeDatenbestand(business));
    EXPECT_TRUE(doc.history().isSaved());

    const Document::Ran ran = doc.run(renameFirstGroup);
    EXPECT_TRUE(ran.failure.isEmpty());
    EXPECT_EQ(startingData(), serializeDatenbestand(doc.daten())) << "the journal holds the change at once";
    EXPECT_FALSE(doc.history().isSaved());

    ASSERT_TRUE(doc.checkSave(false).refusal.isEmpty());
    EXPECT_TRUE(doc.save().done);
    EXPECT_EQ(readFile(dataFile()), serializeDatenbestand(doc.daten()));
    EXPECT_TRUE(doc.history().isSaved());

    const QString copy = home.filePath(QStringLiteral("kopie.zat"));
    const Document::Outcome savedAs = doc.saveAs(copy);
    EXPECT_TRUE(savedAs.done);
    EXPECT_EQ(savedAs.fileOpened, copy);
    EXPECT_EQ(doc.fileName(), copy);
    EXPECT_EQ(readFile(copy), readFile(dataFile()));

    const Document::Outcome refused = doc.saveAs(journal());
    EXPECT_FALSE(refused.done);
    ASSERT_EQ(refused.notices.size(), 1);
    EXPECT_EQ(doc.fileName(), copy) << "a refused name leaves the file open";

    const Document::Outcome anew = doc.startNew();
    EXPECT_TRUE(anew.done && anew.startedAnew);
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_EQ(doc.daten().zutats.count(), 0u);
    doc.run(renameFirstGroup);
    EXPECT_FALSE(doc.close().has_value());
    document.reset();
    EXPECT_EQ(readFile(workingCopyPath(false)), startingData()) << "closing writes the working copy whole";
}

// Closing after a save copies the file just written into the working copy, unless another program changed the file
// since: then the data is written. Either way the next start finds the working copy and its journal in order.
TEST_F(DocumentTest, ClosingAfterASaveGivesTheWorkingCopyTheDataSaved) {
    for (const bool changedByAnother : {false, true}) {
        SCOPED_TRACE(changedByAnother);
        writeFile(dataFile(), serializeDatenbestand(business));
        Document& doc = start();
        ASSERT_TRUE(doc.open(dataFile()).done);
        doc.run(renameFirstGroup);
        ASSERT_TRUE(doc.save().done);
        const QByteArray saved = serializeDatenbestand(doc.daten());
        if (changedByAnother)
            writeFile(dataFile(), serializeDatenbestand(business) + "anders");
        EXPECT_FALSE(doc.close().has_value());
        EXPECT_EQ(readFile(workingCopyPath(false)), saved);
        document.reset();

        EXPECT_EQ(serializeDatenbestand(start().daten()), saved);
        EXPECT_TRUE(started.notices.isEmpty());
        document.reset();
    }
}

// Whether the file is still the one on disk it was (a write replaces it by a new file).
bool sameFileAs(const QString& path, const FileStamp& before) {
    const FileStamp now = stampFile(path, {});
    return now.exists && now.device == before.device && now.fileId == before.fileId &&
           now.changedNs == before.changedNs;
}

// With nothing changed since the file was read or saved, neither "Speichern" nor closing writes anything: the data
// file, the working copy and its empty journal stay the files they were, and a later start reads the same.
TEST_F(DocumentTest, NothingChangedWritesNothing) {
    {
        Document& doc = start();
        ASSERT_TRUE(doc.open(dataFile()).done);
        doc.awaitWorkingCopy();
        const FileStamp file = stampFile(dataFile(), {});
        const FileStamp copy = stampFile(workingCopyPath(false), {});
        const FileStamp log = stampFile(journal(), {});
        EXPECT_TRUE(doc.checkSave(false).refusal.isEmpty());
        EXPECT_FALSE(doc.checkSave(false).question.has_value());
        EXPECT_TRUE(doc.save().done);
        EXPECT_FALSE(doc.close().has_value());
        EXPECT_TRUE(sameFileAs(dataFile(), file));
        EXPECT_TRUE(sameFileAs(workingCopyPath(false), copy));
        EXPECT_TRUE(sameFileAs(journal(), log));
    }
    document.reset();
    const FileStamp copy = stampFile(workingCopyPath(false), {});
    Document& doc = start();
    EXPECT_TRUE(started.notices.isEmpty());
    EXPECT_EQ(serializeDatenbestand(doc.daten()), serializeDatenbestand(business));
    EXPECT_FALSE(doc.close().has_value());
    EXPECT_TRUE(sameFileAs(workingCopyPath(false), copy)) << "read and not changed, it is not written";
    document.reset();
    EXPECT_FALSE(start().prepareStart(dataFile()).has_value()) << "nothing unsaved is offered";
}

// Where the working copy or the file might lack the data, or the journal holds entries, it is written as before.
TEST_F(DocumentTest, ClosingRewritesTheWorkingCopyUnlessItHoldsTheData) {
    struct Case {
        const char* name;
        void (*between)(Document& doc, const QString& file);
    };
    const Case cases[] = {
        {"a change undone back to the saved mark",
         [](Document& doc, const QString&) {
             doc.run(renameFirstGroup);
             doc.run([](Betrieb& betrieb) { return betrieb.undo(); });
             EXPECT_TRUE(doc.history().isSaved());
         }},
        {"a change saved",
         [](Document& doc, const QString&) {
             doc.run(renameFirstGroup);
             EXPECT_TRUE(doc.save().done);
         }},
        {"the working copy replaced by another program",
         [](Document&, const QString&) { writeFile(workingCopyPath(false), serializeDatenbestand(Datenbestand())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document& doc = start();
        ASSERT_TRUE(doc.open(dataFile()).done);
        doc.awaitWorkingCopy();
        const FileStamp copy = stampFile(workingCopyPath(false), {});
        c.between(doc, dataFile());
        EXPECT_FALSE(doc.close().has_value());
        document.reset();
        EXPECT_FALSE(sameFileAs(workingCopyPath(false), copy));
        EXPECT_EQ(readFile(journal()).size(), journalHeader({}).size()) << "the journal starts anew";
    }
}

// "Speichern" writes the file whenever it might not hold the data: changed or removed by another program, or the
// history away from its saved mark.
TEST_F(DocumentTest, SavingWritesUnlessTheFileHoldsTheData) {
    Document& doc = start();
    ASSERT_TRUE(doc.open(dataFile()).done);

    doc.run(renameFirstGroup);
    doc.run([](Betrieb& betrieb) { return betrieb.undo(); });
    FileStamp file = stampFile(dataFile(), {});
    EXPECT_TRUE(doc.save().done);
    EXPECT_TRUE(sameFileAs(dataFile(), file)) << "back at the saved mark the file holds the data";

    QFile::remove(dataFile());
    EXPECT_TRUE(doc.save().done);
    EXPECT_EQ(readFile(dataFile()), serializeDatenbestand(business)) << "a removed file is written again";

    writeFile(dataFile(), serializeDatenbestand(Datenbestand()));
    ASSERT_TRUE(doc.checkSave(false).question.has_value());
    EXPECT_TRUE(doc.save().done);
    EXPECT_EQ(readFile(dataFile()), serializeDatenbestand(business)) << "another program's change is overwritten";

    writeFile(dataFile(), serializeDatenbestand(business));
    file = stampFile(dataFile(), {});
    EXPECT_FALSE(doc.checkSave(false).question.has_value()) << "the same bytes put back are no change";
    EXPECT_TRUE(doc.save().done);
    EXPECT_TRUE(sameFileAs(dataFile(), file));
}

// A file that exists but cannot be read keeps the data and the file open before; one that does not exist yet is
// taken as the file's name, so that saving creates it.
TEST_F(DocumentTest, ADamagedFileKeepsTheDataAndAMissingOneIsTakenAsTheName) {
    Document& doc = start();
    ASSERT_TRUE(doc.open(dataFile()).done);
    const QString damaged = home.filePath(QStringLiteral("kaputt.zat"));
    writeFile(damaged, serializeDatenbestand(business).first(40));
    const Document::Outcome outcome = doc.open(damaged);
    EXPECT_FALSE(outcome.done);
    ASSERT_EQ(outcome.notices.size(), 1);
    EXPECT_EQ(outcome.notices.first().kind, Document::Notice::Kind::Error);
    EXPECT_EQ(doc.fileName(), dataFile());
    EXPECT_EQ(serializeDatenbestand(doc.daten()), serializeDatenbestand(business));

    const QString missing = home.filePath(QStringLiteral("neu.zat"));
    EXPECT_TRUE(doc.open(missing).done);
    EXPECT_EQ(doc.fileName(), missing);
    EXPECT_FALSE(doc.history().isSaved());
}

// A file whose base recipes use each other in a cycle opens, and one notice names the cycle.
TEST_F(DocumentTest, AFileWithACycleOfBaseRecipesOpensWithOneNotice) {
    Document& doc = start();
    business.rezepte[0].grundzeilen = {{1, 1, 0, 2}};
    business.rezepte[1].grundzeilen = {{0, 1, 0, 0}};
    storeBaseRecipes(business);
    const QString cyclic = home.filePath(QStringLiteral("kreis.zat"));
    writeFile(cyclic, serializeDatenbestand(business));
    const QList<Document::Notice> notice{
        {Document::Notice::Kind::Information,
         QStringLiteral("Grundrezepte verwenden einander im Kreis („Suppe“ → „Bier“ → „Suppe“). Die Zeilen dieses "
                        "Kreises zählen in keiner Kalkulation, bis eine von ihnen entfernt ist.")}};
    const Document::Outcome outcome = doc.open(cyclic);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.notices, notice);
    EXPECT_EQ(serializeDatenbestand(doc.daten()), serializeDatenbestand(business));

    document.reset();
    Document& again = start();
    EXPECT_EQ(started.notices, notice) << "the working copy holds the cycle at the next start";
    EXPECT_TRUE(again.open(dataFile()).notices.isEmpty());
}

// Another program's change of the open file is a question before saving overwrites it.
TEST_F(DocumentTest, AChangeByAnotherProgramIsAskedAbout) {
    Document& doc = start();
    ASSERT_TRUE(doc.open(dataFile()).done);
    Datenbestand other;
    addZutat(other, QStringLiteral("Salz"), 0.5, 1);
    writeFile(dataFile(), serializeDatenbestand(other));
    const Document::SaveCheck check = doc.checkSave(false);
    EXPECT_TRUE(check.refusal.isEmpty());
    ASSERT_TRUE(check.question.has_value());
    EXPECT_EQ(check.question->buttons, QStringList({QStringLiteral("Überschreiben"), QStringLiteral("Abbrechen")}));
    EXPECT_EQ(readFile(dataFile()), serializeDatenbestand(other)) << "asking writes nothing";
}

// After a crash the journal's changes come back; with a file named at start the user chooses between them and
// the file, and the file chosen sets the changes aside.
TEST_F(DocumentTest, RecoversTheChangesOfACrashAndOffersThemAgainstTheFileNamed) {
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(start().open(dataFile()).done);
        document->run(renameFirstGroup);
        const QByteArray changed = serializeDatenbestand(document->daten());
        document.reset();

        Document& doc = start();
        EXPECT_TRUE(started.dataReplaced);
        EXPECT_TRUE(started.notices.isEmpty());
        EXPECT_EQ(serializeDatenbestand(doc.daten()), changed);
        const std::optional<Document::Choice> choice = doc.prepareStart(dataFile());
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->buttons, QStringList({QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")}));
        const Document::Outcome outcome = doc.openAtStart(answer);
        EXPECT_EQ(doc.fileName(), dataFile());
        if (answer == 0) {
            EXPECT_EQ(serializeDatenbestand(doc.daten()), changed);
            EXPECT_FALSE(doc.history().isSaved());
            EXPECT_TRUE(outcome.notices.isEmpty());
        } else {
            EXPECT_EQ(serializeDatenbestand(doc.daten()), serializeDatenbestand(business));
            ASSERT_EQ(outcome.notices.size(), 1);
            EXPECT_EQ(outcome.notices.first().kind, Document::Notice::Kind::Information);
            EXPECT_TRUE(outcome.notices.first().text.startsWith(QStringLiteral("Die ungespeicherten Änderungen")));
        }
        EXPECT_FALSE(doc.close().has_value());
        document.reset();
    }
}

// The data folder copied with a journal of changes not yet in the working copy (a backup restored, a move to
// another computer): the copy's working copy has the same bytes, so its journal is replayed there. The working copy
// was found without a journal (put there by another program), so the journal started for it as it was read.
TEST_F(DocumentTest, ACopiedDataFolderReplaysItsJournal) {
    writeFile(workingCopyPath(true), serializeDatenbestand(business));
    start().run(renameFirstGroup);
    const QByteArray changed = serializeDatenbestand(document->daten());
    const QString from = QFileInfo(workingCopyPath(false)).path();
    document.reset();

    useDataFolder(QStringLiteral("elsewhere"));
    const QString to = QFileInfo(workingCopyPath(false)).path();
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) << name.toStdString();
    Document& doc = start();
    EXPECT_TRUE(started.notices.isEmpty()) << started.notices.value(0).text.toStdString();
    EXPECT_EQ(serializeDatenbestand(doc.daten()), changed);
}

// A document without a working copy changes one data file and writes nothing else.
TEST_F(DocumentTest, WithoutAWorkingCopyOnlyTheFileIsChanged) {
    Document doc(Document::Storage::FileOnly);
    ASSERT_TRUE(doc.readFile(dataFile()).ok());
    EXPECT_EQ(doc.run(renameFirstGroup).change.parts, unsigned(Change::Groups));
    ASSERT_TRUE(doc.writeFile().ok());
    EXPECT_EQ(readFile(dataFile()), serializeDatenbestand(doc.daten()));
    EXPECT_FALSE(QFileInfo::exists(workingCopyPath(false)));
}

} // namespace
} // namespace tw::testing
