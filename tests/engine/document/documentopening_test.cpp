// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/document/document.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filestamp.h"
#include "engine/storage/journal.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/startingdata.h"
#include "support/testdata.h"
#include "support/tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {
namespace {

// Opening a file writes the working copy in the background: a document over a data folder of its own whose working
// copy holds soup and beer, and a larger business in a data file to open.
class DocumentOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        useDataFolder(home.filePath(QStringLiteral("data")));
        fillSoupAndBeer(before);
        for (int i = 0; i < 400; ++i)
            addZutat(business, QStringLiteral("Zutat %1 aus dem Großmarkt").arg(i), 1.5 + i, 1, QStringLiteral("kg"));
        writeFile(dataFile(), serializeDatenbestand(business));
    }

    static void useDataFolder(const QString& path) { qputenv("XDG_DATA_HOME", path.toLocal8Bit()); }

    // The working copy holds `before`, its journal empty, as after a normal closing.
    void closedOn(const Datenbestand& daten) {
        WorkingCopy copy;
        Datenbestand none;
        copy.load(none);
        ASSERT_TRUE(copy.save(daten, {}).isEmpty());
    }

    Document& start() {
        document = std::make_unique<Document>();
        started = document->recover();
        return *document;
    }

    static Change renameFirstGroup(Betrieb& betrieb) {
        return betrieb.run(SetGroupName{0, QStringLiteral("Eintöpfe")});
    }

    QString dataFile() const { return home.filePath(QStringLiteral("gross.zat")); }
    static QString journal() { return workingCopyPath(false) + QStringLiteral(".journal"); }

    QTemporaryDir home;
    Datenbestand before;
    Datenbestand business;
    std::unique_ptr<Document> document;
    Document::Outcome started;
};

// A change made at once after opening waits for the working copy and goes into the fresh journal; the window ends
// as in a crash and the next start replays it on the copy of the file.
TEST_F(DocumentOpeningTest, AChangeRightAfterOpeningIsReplayedAtTheNextStart) {
    closedOn(before);
    Document& doc = start();
    const Document::Outcome opened = doc.open(dataFile());
    ASSERT_TRUE(opened.done && opened.dataReplaced);
    EXPECT_TRUE(opened.notices.isEmpty());
    const Document::Ran ran = doc.run(renameFirstGroup);
    EXPECT_TRUE(ran.failure.isEmpty()) << ran.failure.toStdString();
    const QByteArray changed = serializeDatenbestand(doc.daten());
    EXPECT_EQ(readFile(workingCopyPath(false)), readFile(dataFile())) << "the working copy is the file's copy";
    document.reset();

    EXPECT_EQ(serializeDatenbestand(start().daten()), changed);
    EXPECT_TRUE(started.notices.isEmpty()) << started.notices.value(0).text.toStdString();
    EXPECT_TRUE(document->history().canUndo()) << "the history replayed from where opening started it";
}

// Closing at once after opening waits for the copy, and then finds it holding the data: nothing is written again,
// and the next start reads the file's bytes with an empty journal that belongs to them.
TEST_F(DocumentOpeningTest, ClosingRightAfterOpeningWaitsAndLeavesTheFileCopied) {
    closedOn(before);
    Document& doc = start();
    ASSERT_TRUE(doc.open(dataFile()).done);
    EXPECT_FALSE(doc.close().has_value());
    document.reset();
    EXPECT_EQ(readFile(workingCopyPath(false)), readFile(dataFile()));
    EXPECT_EQ(readFile(journal()).size(), journalHeader({}).size());

    EXPECT_EQ(serializeDatenbestand(start().daten()), serializeDatenbestand(business));
    EXPECT_TRUE(started.notices.isEmpty());
    EXPECT_FALSE(document->prepareStart(dataFile()).has_value()) << "nothing unsaved is offered";
}

// The document ends without closing while the copy may still be written (the window destroyed): it waits, and the
// next start has the opened data, whatever file is opened next.
TEST_F(DocumentOpeningTest, OpeningAgainAndEndingWaitForTheCopyBefore) {
    closedOn(before);
    const QString other = home.filePath(QStringLiteral("suppe.zat"));
    writeFile(other, serializeDatenbestand(before));
    Document& doc = start();
    ASSERT_TRUE(doc.open(dataFile()).done);
    const Document::Outcome again = doc.open(other);
    ASSERT_TRUE(again.done);
    EXPECT_TRUE(again.notices.isEmpty());
    ASSERT_TRUE(doc.open(dataFile()).done);
    document.reset();
    EXPECT_EQ(startingData(), serializeDatenbestand(business));
}

// A window that does not write the working copy (another window holds it, or its lock cannot be made) copies
// nothing when it opens a file, and leaves every file of the data folder as it was.
TEST_F(DocumentOpeningTest, AWindowThatDoesNotWriteCopiesNothing) {
    for (const bool secondWindow : {true, false}) {
        SCOPED_TRACE(secondWindow);
        closedOn(before);
        const QString lock = workingCopyPath(false) + QStringLiteral(".lock");
        std::unique_ptr<Document> first;
        if (secondWindow) {
            first = std::make_unique<Document>();
            first->recover();
        } else {
            ASSERT_TRUE(QDir().mkdir(lock));
        }
        const QDir folder(QFileInfo(workingCopyPath(false)).path());
        const auto contents = [&folder] {
            QMap<QString, QByteArray> files;
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                files.insert(name, readFile(folder.filePath(name)));
            return files;
        };
        const QMap<QString, QByteArray> kept = contents();
        Document& doc = start();
        EXPECT_FALSE(doc.readOnlyReason().isEmpty());
        ASSERT_TRUE(doc.open(dataFile()).done);
        doc.awaitWorkingCopy();
        EXPECT_TRUE(doc.run(renameFirstGroup).failure.isEmpty());
        EXPECT_EQ(contents(), kept);
        document.reset();
        first.reset();
        QDir().rmdir(lock);
    }
}

// A file changed by another program between reading and copying is not copied: the working copy gets the data read,
// which the window shows.
TEST_F(DocumentOpeningTest, AFileChangedSinceItWasReadIsNotCopied) {
    WorkingCopy copy;
    Datenbestand none;
    copy.load(none);
    const FileStamp read = stampFileWithChecksum(dataFile(), fileChecksumOf(dataFile()));
    writeFile(dataFile(), serializeDatenbestand(before));
    ASSERT_TRUE(copy.copyInBackground({dataFile(), read}, {dataFile(), false}).isEmpty());
    const std::optional<QString> copied = copy.awaitCopy(business);
    ASSERT_TRUE(copied.has_value());
    EXPECT_TRUE(copied->isEmpty()) << copied->toStdString();
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(business));
    EXPECT_FALSE(copy.awaitCopy(business).has_value()) << "a copy is awaited once";
    EXPECT_TRUE(copy.holdsAsIs({dataFile(), false}));
}

// On a full data folder the copy fails in the background. Opening itself cannot tell; the next command that writes
// does, even when its own write finds room again, and the working copy is written whole from then on. Nothing is
// lost: until then a start finds the data before opening with the journal that belongs to it, and afterwards the
// data the window shows.
TEST_F(DocumentOpeningTest, AFailedCopyIsReportedByTheNextCommandAndLosesNothing) {
    const SmallFileSystem medium("256k");
    if (!medium.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    useDataFolder(medium.filePath(QStringLiteral("data")));
    closedOn(before);
    Document& doc = start();
    const QString filler = medium.filePath(QStringLiteral("füllung"));
    {
        QFile fill(filler);
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    ASSERT_GT(QFileInfo(dataFile()).size(), 16 * 1024) << "the file must not fit where the filler leaves room";
    QFile::resize(filler, QFileInfo(filler).size() - 16 * 1024);

    const Document::Outcome opened = doc.open(dataFile());
    ASSERT_TRUE(opened.done);
    EXPECT_TRUE(opened.notices.isEmpty());
    doc.awaitWorkingCopy();
    EXPECT_EQ(startingData(), serializeDatenbestand(before)) << "the old working copy and its journal stay together";

    ASSERT_TRUE(QFile::remove(filler));
    const Document::Ran reported = doc.run(renameFirstGroup);
    EXPECT_TRUE(reported.failure.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem "
                                                           "Datenträger ist kein Platz mehr frei.")
                                                .arg(workingCopyPath(false))))
        << reported.failure.toStdString();
    EXPECT_EQ(startingData(), serializeDatenbestand(doc.daten()));

    const Document::Ran next = doc.run([](Betrieb& betrieb) {
        return betrieb.run(SetGroupName{1, QStringLiteral("Suppen")});
    });
    EXPECT_TRUE(next.failure.isEmpty()) << next.failure.toStdString() << " (reported once)";
    EXPECT_EQ(startingData(), serializeDatenbestand(doc.daten()));
    EXPECT_FALSE(doc.close().has_value());
}

} // namespace
} // namespace tw::testing
