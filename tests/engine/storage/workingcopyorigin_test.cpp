// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/journal.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/testdata.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {
namespace {

// The origin record beside a working copy, and the journal's changes that a start after a crash offers back.
class WorkingCopyOriginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        addZutat(first, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(second, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    }

    static WorkingCopy::Loaded load(WorkingCopy& copy) {
        Datenbestand gelesen;
        return copy.load(gelesen);
    }
    static QString originPath() { return workingCopyPath(false) + QStringLiteral(".herkunft"); }
    static QString journalPath() { return workingCopyPath(false) + QStringLiteral(".journal"); }

    QTemporaryDir home;
    Datenbestand first;
    Datenbestand second;
    // A data file's name longer than a file may grow under the limit below, while the journal stays shorter.
    const QString longName = home.filePath(QString(300, QLatin1Char('d')) + QStringLiteral(".zat"));
};

// A record that cannot say the working copy holds unsaved changes is a failed write with the system's reason.
// The change still goes into the journal, and the rewrite that would hide it behind the record is not made: a
// start still replays it. The next command writes the record.
TEST_F(WorkingCopyOriginTest, ARecordThatCannotBeWrittenIsAFailedWriteAndHidesNoChange) {
    auto window = std::make_unique<WorkingCopy>();
    load(*window);
    ASSERT_TRUE(window->save(first, {longName, false}).isEmpty());
    const QByteArray saved = readFile(originPath());
    const QString failed =
        QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Die Datei wird zu groß.").arg(originPath());
    {
        const FileSizeLimit full(250);
        EXPECT_EQ(window->record(first, {longName, true}, {"\x08one"}), failed);
        EXPECT_TRUE(window->holdsChanges());
        EXPECT_EQ(window->save(second, {longName, true}), failed) << "closing";
        EXPECT_TRUE(window->holdsChanges());
    }
    EXPECT_EQ(readFile(originPath()), saved);
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(first)) << "not rewritten";
    EXPECT_EQ(parseJournal(readFile(journalPath())).entries, QList<QByteArray>({"\x08one"}));

    EXPECT_TRUE(window->record(first, {longName, true}, {"\x08two"}).isEmpty());
    EXPECT_EQ(readFile(originPath()), longName.toUtf8() + "\n1\n") << "the next command writes it";
    {
        const FileSizeLimit full(250);
        EXPECT_EQ(window->savedTo(longName), failed) << "saved in the data file";
    }
    window.reset();
    WorkingCopy next;
    EXPECT_EQ(load(next).entries, QList<QByteArray>({"\x08one", "\x08two"}));
}

// The working copy rewritten with another file's data ("Öffnen...") and a record that cannot name that file: the
// record naming the file before goes, so that later changes are never offered as changes to it.
TEST_F(WorkingCopyOriginTest, ARecordThatCannotNameTheNewFileNamesNone) {
    auto window = std::make_unique<WorkingCopy>();
    load(*window);
    ASSERT_TRUE(window->save(first, {longName, false}).isEmpty());
    const qsizetype size = serializeDatenbestand(second).size();
    const QString opened = home.filePath(QString(size + 100, QLatin1Char('o')));
    {
        const FileSizeLimit full(size + 50);
        EXPECT_TRUE(
            window->save(second, {opened, false}).startsWith(QStringLiteral("Die Datei „%1“").arg(originPath())));
    }
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(second));
    EXPECT_FALSE(QFileInfo::exists(originPath()));
    EXPECT_EQ(window->origin(), WorkingCopy::Origin());
}

// A change written whole (another program replaced the working copy meanwhile) waits for its record: without it
// the working copy would look saved to the next start.
TEST_F(WorkingCopyOriginTest, AChangeWrittenWholeWaitsForItsRecord) {
    auto window = std::make_unique<WorkingCopy>();
    load(*window);
    ASSERT_TRUE(window->save(first, {longName, false}).isEmpty());
    writeFile(workingCopyPath(false), serializeDatenbestand(second));
    {
        const FileSizeLimit full(250);
        EXPECT_TRUE(window->record(first, {longName, true}, {"\x08one"})
                        .startsWith(QStringLiteral("Die Datei „%1“").arg(originPath())));
    }
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(second));
    EXPECT_FALSE(window->current());
    EXPECT_TRUE(window->record(first, {longName, true}, {}).isEmpty());
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(first)) << "the next command writes it";
    EXPECT_EQ(readFile(originPath()), longName.toUtf8() + "\n1\n");
}

// The journal's changes are known to the window that replayed or appended them, and only to it; set aside, they
// stay whole under a dated name, and the rewrite starts the next journal without them.
TEST_F(WorkingCopyOriginTest, TheJournalsChangesAreSetAsideBeforeTheDataStartAnew) {
    auto window = std::make_unique<WorkingCopy>();
    load(*window);
    ASSERT_TRUE(window->save(first, {}).isEmpty());
    EXPECT_FALSE(window->holdsChanges());
    ASSERT_TRUE(window->record(first, {QString(), true}, {"\x08one", "\x08two"}).isEmpty());
    EXPECT_TRUE(window->holdsChanges());
    window.reset();

    window = std::make_unique<WorkingCopy>();
    ASSERT_EQ(load(*window).entries.size(), 2);
    EXPECT_TRUE(window->holdsChanges());
    WorkingCopy secondWindow(true);
    ASSERT_EQ(load(secondWindow).entries.size(), 2);
    EXPECT_FALSE(secondWindow.holdsChanges()) << "a window that does not write sets nothing aside";

    const QByteArray journal = readFile(journalPath());
    const QString kept = window->setChangesAside();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("zutaten-journal-")));
    EXPECT_EQ(readFile(kept), journal);
    EXPECT_FALSE(window->holdsChanges());
    ASSERT_TRUE(window->save(second, {}).isEmpty());
    window.reset();
    WorkingCopy next;
    EXPECT_TRUE(load(next).entries.isEmpty());
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(second));
    EXPECT_EQ(readFile(kept), journal);
}

} // namespace
} // namespace tw::testing
