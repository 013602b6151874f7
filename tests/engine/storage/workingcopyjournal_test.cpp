// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/filestamp.h"
#include "engine/storage/journal.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/sha1journal.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {
namespace {

// A working copy and its journal in a data folder of their own; the entries are opaque bytes here.
class WorkingCopyJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        addZutat(first, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(second, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    }

    // A window's session: the working copy written with `daten`, then the entries journaled; it ends as in a crash.
    static void session(const Datenbestand& daten, const QList<QByteArray>& journaled) {
        WorkingCopy window;
        Datenbestand ignored;
        window.load(ignored);
        ASSERT_TRUE(window.save(daten, {}).isEmpty());
        for (const QByteArray& entry : journaled)
            ASSERT_TRUE(window.record(daten, {QString(), true}, {entry}).isEmpty());
    }

    WorkingCopy::Loaded start(QByteArray* shown = nullptr) {
        copy = std::make_unique<WorkingCopy>();
        Datenbestand gelesen;
        WorkingCopy::Loaded loaded = copy->load(gelesen);
        if (shown)
            *shown = serializeDatenbestand(gelesen);
        return loaded;
    }

    QString path() const { return workingCopyPath(false); }
    QString journal() const { return path() + QStringLiteral(".journal"); }
    QStringList setAside() const {
        return QDir(QFileInfo(path()).path()).entryList({QStringLiteral("zutaten-journal-*.journal")});
    }
    std::uint32_t journalVersion() const {
        return qFromLittleEndian<std::uint32_t>(readFile(journal()).constData() + 8);
    }

    // The working copy with `daten` and beside it a journal of version 1 as a window of before left them: its header
    // names the working copy by `sha1` and by its size, and when `veryFile` by its file as well (otherwise by one
    // that is gone); then come the entries and `after`.
    void olderSession(const Datenbestand& daten, const QByteArray& sha1, bool veryFile, const QByteArray& after = {}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        writeFile(path(), serializeDatenbestand(daten));
        const FileStamp stamp = stampFile(path(), {});
        const JournalBase base = veryFile ? JournalBase{stamp.size, stamp.changedNs, stamp.device, stamp.fileId, sha1}
                                          : JournalBase{stamp.size, 1, 2, 3, sha1};
        QByteArray bytes = sha1JournalHeader(base);
        for (const QByteArray& entry : entries)
            bytes += journalOperation(entry);
        writeFile(journal(), bytes + after);
    }

    QTemporaryDir home;
    Datenbestand first;
    Datenbestand second;
    std::unique_ptr<WorkingCopy> copy;
    const QList<QByteArray> entries{"\x08one", "\x08two", "\x08three"};
};

TEST_F(WorkingCopyJournalTest, AStartReplaysWhatTheLastSessionJournaled) {
    session(first, entries);
    EXPECT_EQ(readFile(path()), serializeDatenbestand(first)) << "a change writes the journal only";
    const WorkingCopy::Loaded loaded = start();
    EXPECT_TRUE(loaded.replaced);
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(loaded.entries, entries);
    EXPECT_TRUE(copy->record(first, {}, {"\x08four"}).isEmpty());
    copy.reset();
    EXPECT_EQ(start().entries, entries + QList<QByteArray>{"\x08four"}) << "the next session goes on appending";
}

// A crash while a record is appended: the start drops it and appends after the whole ones.
TEST_F(WorkingCopyJournalTest, ATornLastRecordIsCutOff) {
    session(first, entries);
    const qsizetype whole = QFileInfo(journal()).size();
    {
        QFile file(journal());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(journalOperation("\x08torn").first(9));
    }
    const WorkingCopy::Loaded loaded = start();
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(loaded.entries, entries);
    EXPECT_EQ(QFileInfo(journal()).size(), whole);
    EXPECT_TRUE(copy->record(first, {}, {"\x08four"}).isEmpty());
    copy.reset();
    EXPECT_EQ(start().entries.size(), 4);
}

// A working copy replaced by another program or restored from a backup never gets the journal's changes: the
// journal is set aside and the user told. The same bytes put back, under a new time of change, are the same.
TEST_F(WorkingCopyJournalTest, AJournalOfOtherDataIsSetAsideAndTheUserTold) {
    struct Case {
        const char* name;
        const Datenbestand* replacement;
        bool belongs;
    };
    for (const Case& c : {Case{"other data", &second, false}, Case{"the same bytes again", &first, true}}) {
        SCOPED_TRACE(c.name);
        copy.reset();
        session(first, entries);
        writeFile(path(), serializeDatenbestand(*c.replacement));
        const QStringList asideBefore = setAside();
        QByteArray shown;
        const WorkingCopy::Loaded loaded = start(&shown);
        EXPECT_EQ(shown, serializeDatenbestand(*c.replacement));
        if (c.belongs) {
            EXPECT_EQ(loaded.entries, entries);
            EXPECT_TRUE(loaded.message.isEmpty());
            continue;
        }
        EXPECT_TRUE(loaded.entries.isEmpty());
        ASSERT_EQ(setAside().size(), asideBefore.size() + 1);
        EXPECT_TRUE(loaded.message.startsWith(
            QStringLiteral("Das Journal „%1“ gehört nicht zur Arbeitskopie „%2“").arg(journal(), path())))
            << loaded.message.toStdString();
        EXPECT_TRUE(loaded.message.contains(QStringLiteral("Seine Änderungen wurden nicht übernommen.")));
        EXPECT_EQ(parseJournal(readFile(journal())).entries.size(), 0) << "a fresh journal for the new data";
        copy.reset();
        EXPECT_TRUE(start().message.isEmpty()) << "told once";
    }
}

// A journal whose working copy is gone, and one that is not a journal, are set aside too.
TEST_F(WorkingCopyJournalTest, AJournalWithoutItsWorkingCopyOrUnreadableIsSetAside) {
    session(first, entries);
    ASSERT_TRUE(QFile::remove(path()));
    WorkingCopy::Loaded loaded = start();
    EXPECT_FALSE(loaded.replaced);
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_EQ(setAside().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(journal()));

    copy.reset();
    session(first, {});
    writeFile(journal(), "kein Journal");
    loaded = start();
    EXPECT_TRUE(loaded.replaced);
    EXPECT_EQ(loaded.message.left(40), QStringLiteral("Das Journal „%1“ ist unlesbar.").arg(journal()).left(40));
    EXPECT_EQ(setAside().size(), 2);
}

// A bad record with whole records after it is damage, not a crash: what came before is replayed, a copy of the
// whole journal kept and the user told.
TEST_F(WorkingCopyJournalTest, ADamagedJournalIsReplayedUpToTheDamageAndKept) {
    session(first, entries);
    QByteArray bytes = readFile(journal());
    const qsizetype secondRecord = journalHeader({}).size() + journalOperation(entries[0]).size();
    bytes[secondRecord + 9] = 'X';
    writeFile(journal(), bytes);
    const WorkingCopy::Loaded loaded = start();
    EXPECT_EQ(loaded.entries, entries.first(1));
    EXPECT_TRUE(loaded.message.contains(QStringLiteral("ist nach der 1. Änderung beschädigt")))
        << loaded.message.toStdString();
    ASSERT_EQ(setAside().size(), 1);
    EXPECT_EQ(readFile(QFileInfo(path()).dir().filePath(setAside().first())), bytes);
    EXPECT_EQ(QFileInfo(journal()).size(), secondRecord) << "appending goes on after the last whole record";
}

// Damage in the first record leaves no entry to read, but whole changes after it: the journal is kept all the same,
// beside its own working copy and beside another one.
TEST_F(WorkingCopyJournalTest, AJournalDamagedFromItsFirstRecordIsKept) {
    struct Case {
        const char* name;
        const Datenbestand* workingCopy;
        const char* told;
    };
    for (const Case& c : {Case{"its own working copy", &first, "ist von der ersten Änderung an beschädigt"},
                          Case{"another working copy", &second, "gehört nicht zur Arbeitskopie"}}) {
        SCOPED_TRACE(c.name);
        copy.reset();
        for (const QString& kept : setAside())
            QFile::remove(QFileInfo(path()).dir().filePath(kept));
        session(first, entries);
        QByteArray bytes = readFile(journal());
        bytes[journalHeader({}).size() + 9] = 'X';
        writeFile(journal(), bytes);
        if (c.workingCopy != &first)
            writeFile(path(), serializeDatenbestand(*c.workingCopy));
        const WorkingCopy::Loaded loaded = start();
        EXPECT_TRUE(loaded.entries.isEmpty());
        EXPECT_TRUE(loaded.message.contains(QString::fromUtf8(c.told))) << loaded.message.toStdString();
        ASSERT_EQ(setAside().size(), 1);
        EXPECT_EQ(readFile(QFileInfo(path()).dir().filePath(setAside().first())), bytes);
    }
}

// A crash after the rewrite of the working copy and before the new journal: the journal announced the rewrite,
// so its changes are found in the working copy and are not applied a second time.
TEST_F(WorkingCopyJournalTest, ACrashDuringTheRewriteNeitherLosesNorRepeatsChanges) {
    session(first, entries);
    const QByteArray rewritten = serializeDatenbestand(second);
    {
        QFile file(journal());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(journalCompaction({rewritten.size(), 0, 0, 0, FileChecksum::of(rewritten)}));
    }
    const QByteArray beforeRename = readFile(journal());
    EXPECT_EQ(start().entries, entries) << "killed before the new working copy was in place";
    copy.reset();

    writeFile(journal(), beforeRename);
    writeFile(path(), rewritten);
    const WorkingCopy::Loaded loaded = start();
    EXPECT_TRUE(loaded.message.isEmpty()) << loaded.message.toStdString();
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_TRUE(setAside().isEmpty());
    EXPECT_TRUE(parseJournal(readFile(journal())).entries.isEmpty());
}

// A second window reads the journal but never changes it.
TEST_F(WorkingCopyJournalTest, ASecondWindowReplaysButNeverWrites) {
    session(first, entries);
    start();
    QFile::resize(journal(), QFileInfo(journal()).size() - 3);
    const QByteArray journalBytes = readFile(journal());
    WorkingCopy other;
    Datenbestand gelesen;
    const WorkingCopy::Loaded loaded = other.load(gelesen);
    EXPECT_EQ(loaded.entries, entries.first(2));
    EXPECT_FALSE(other.writable());
    EXPECT_TRUE(other.record(first, {}, {"\x08four"}).isEmpty());
    EXPECT_EQ(readFile(journal()), journalBytes);
}

// Without a working copy the changes apply to the empty data a window starts with: the first one writes that.
TEST_F(WorkingCopyJournalTest, TheFirstChangeWithoutAWorkingCopyWritesTheEmptyDataFirst) {
    EXPECT_TRUE(start().entries.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(copy->record(first, {}, {"\x01zutat"}).isEmpty());
    EXPECT_EQ(readFile(path()), serializeDatenbestand(Datenbestand()));
    copy.reset();
    EXPECT_EQ(start().entries, QList<QByteArray>({"\x01zutat"}));
}

// Another program replaces the working copy while the window runs: the window's next change writes it whole, as
// the window's data wins, and from then on every change does.
TEST_F(WorkingCopyJournalTest, AWorkingCopyReplacedWhileTheWindowRunsIsWrittenWhole) {
    session(first, {});
    start();
    writeFile(path(), serializeDatenbestand(second));
    EXPECT_TRUE(copy->record(first, {}, {"\x08one"}).isEmpty());
    EXPECT_EQ(readFile(path()), serializeDatenbestand(first));
    EXPECT_TRUE(copy->record(second, {}, {"\x08two"}).isEmpty());
    EXPECT_EQ(readFile(path()), serializeDatenbestand(second));
    copy.reset();
    EXPECT_TRUE(start().entries.isEmpty());
}

// A journal of version 1 that does not name the very file follows a copy of the working copy by its SHA-1, made by
// reading the working copy again; a SHA-1 of other bytes of the same size, or none, is a journal of other data.
TEST_F(WorkingCopyJournalTest, AJournalOfVersion1FollowsACopyOfItsWorkingCopyBySha1) {
    const QByteArray bytes = serializeDatenbestand(first);
    ASSERT_EQ(bytes.size(), serializeDatenbestand(second).size());
    struct Case {
        const char* name;
        QByteArray sha1;
        bool belongs;
    };
    for (const Case& c : {Case{"the SHA-1 of its bytes", sha1(bytes), true},
                          Case{"the SHA-1 of other bytes of its size", sha1(serializeDatenbestand(second)), false},
                          Case{"no SHA-1", {}, false}}) {
        SCOPED_TRACE(c.name);
        copy.reset();
        const qsizetype asideBefore = setAside().size();
        olderSession(first, c.sha1, false);
        const WorkingCopy::Loaded loaded = start();
        EXPECT_TRUE(loaded.replaced);
        if (c.belongs) {
            EXPECT_EQ(loaded.entries, entries);
            EXPECT_TRUE(loaded.message.isEmpty()) << loaded.message.toStdString();
            EXPECT_EQ(setAside().size(), asideBefore);
            continue;
        }
        EXPECT_TRUE(loaded.entries.isEmpty());
        EXPECT_TRUE(loaded.message.contains(QStringLiteral("gehört nicht zur Arbeitskopie")))
            << loaded.message.toStdString();
        EXPECT_EQ(setAside().size(), asideBefore + 1);
        EXPECT_EQ(journalVersion(), 2u) << "the fresh journal";
    }
}

// A journal of version 1 beside the very file it names needs no SHA-1. Appending leaves its header as it is, so it
// stays of version 1 with this version's changes in it until the working copy is rewritten.
TEST_F(WorkingCopyJournalTest, AJournalOfVersion1IsAppendedToUntilTheRewrite) {
    olderSession(first, {}, true);
    EXPECT_EQ(start().entries, entries);
    EXPECT_TRUE(copy->record(first, {}, {"\x08four"}).isEmpty());
    copy.reset();
    EXPECT_EQ(start().entries, entries + QList<QByteArray>{"\x08four"});
    EXPECT_EQ(journalVersion(), 1u);
    EXPECT_TRUE(copy->save(second, {}).isEmpty());
    EXPECT_EQ(journalVersion(), 2u);
    copy.reset();
    QByteArray shown;
    const WorkingCopy::Loaded loaded = start(&shown);
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_EQ(shown, serializeDatenbestand(second));
}

// A window stopped between writing the new working copy and the new journal, with a journal of version 1: the
// rewrite it announced names the new working copy by the SHA-1 (a window of before) or by FileChecksum's (this
// version, appending to it). Either way its changes are in the working copy; a rewrite to other bytes of the same
// size is no rewrite of this working copy.
TEST_F(WorkingCopyJournalTest, ARewriteAnnouncedInAJournalOfVersion1IsFound) {
    const QByteArray rewritten = serializeDatenbestand(second);
    const QByteArray other = serializeDatenbestand(first);
    ASSERT_EQ(rewritten.size(), other.size());
    struct Case {
        const char* name;
        QByteArray announced;
        bool found;
    };
    for (const Case& c :
         {Case{"by its SHA-1", sha1JournalCompaction(rewritten.size(), sha1(rewritten)), true},
          Case{"by FileChecksum's", journalCompaction({rewritten.size(), 0, 0, 0, FileChecksum::of(rewritten)}), true},
          Case{"other bytes by their SHA-1", sha1JournalCompaction(other.size(), sha1(other)), false},
          Case{"other bytes by FileChecksum's", journalCompaction({other.size(), 0, 0, 0, FileChecksum::of(other)}),
               false}}) {
        SCOPED_TRACE(c.name);
        copy.reset();
        const qsizetype asideBefore = setAside().size();
        olderSession(first, {}, false, c.announced);
        writeFile(path(), rewritten);
        const WorkingCopy::Loaded loaded = start();
        EXPECT_TRUE(loaded.entries.isEmpty());
        EXPECT_EQ(setAside().size(), asideBefore + (c.found ? 0 : 1));
        EXPECT_EQ(loaded.message.isEmpty(), c.found) << loaded.message.toStdString();
        EXPECT_EQ(journalVersion(), 2u);
        EXPECT_TRUE(parseJournal(readFile(journal())).entries.isEmpty());
    }
}

} // namespace
} // namespace tw::testing
