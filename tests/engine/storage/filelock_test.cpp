// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filelock.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace tw::testing {
namespace {

using std::chrono::milliseconds;

// Exercises the lock file that stands beside a data file, named like it with .lock added, and what
// WorkingCopy does with and without such a lock. The FileLock tests let two lock objects of one
// process compete, so a lock must keep out its own process too, and every lock ends with its
// object's scope. The WorkingCopy tests work in the same way: one object writes and goes out of
// scope, then the next one loads what it left on disk. The German messages are compared whole, so
// a change of wording fails here as well.
QString ownWindow() {
    return QStringLiteral("einem Tellerwerk-Fenster (Prozess %1)").arg(::getpid());
}

// A lock file that nobody holds is taken over at once, whatever it holds: a crash leaves such files behind.
TEST(FileLock, ALockFileNobodyHoldsIsTakenOverWhateverItHolds) {
    // The default-made array of the first case is null and leaves the folder without a lock file;
    // an array that is merely empty is not null and still creates one.
    const QList<std::pair<const char*, QByteArray>> leftovers = {{"none", {}},
                                                                 {"empty", ""},
                                                                 {"garbled", QByteArray("\x01\xff\0zz", 5)},
                                                                 {"a process that ended", "999999999\ntellerwerk\n"},
                                                                 {"a running process", "1\ntellerwerk-cli\n"}};
    for (const auto& [what, content] : leftovers) {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("d.zat"));
        if (!content.isNull())
            writeFile(data + QStringLiteral(".lock"), content);
        const FileLock lock(data, LockHolder::CommandLine, milliseconds(0));
        EXPECT_TRUE(lock.held()) << what;
        // The leftover must be gone completely, since a longer old text that was only overwritten
        // from the start would leave its end behind.
        EXPECT_EQ(readFile(data + QStringLiteral(".lock")), QByteArray::number(::getpid()) + "\ntellerwerk-cli\n")
            << what;
    }
}

TEST(FileLock, AHeldLockKeepsOthersOutNamesItsHolderAndGoesWithIt) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("d.zat"));
    {
        const FileLock window(data, LockHolder::Window, milliseconds(0));
        ASSERT_TRUE(window.held());
        // A command gives up at once on a window, which holds its file for as long as it is open.
        const FileLock command(data, LockHolder::CommandLine, milliseconds(60000));
        EXPECT_FALSE(command.held());
        EXPECT_TRUE(command.heldByAnother());
        // The text names the window that holds the lock, not the command that asked for it. The
        // process number is this test's own, because both locks live in it.
        EXPECT_EQ(command.usedByText(data),
                  QStringLiteral("Die Datei „%1“ wird von %2 benutzt (Sperrdatei „%1.lock“)").arg(data, ownWindow()));
    }
    // The data file was never created, so an empty folder shows both that a lock needs no data
    // file and that nothing hidden stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "the lock file went";
    EXPECT_TRUE(FileLock(data, LockHolder::Window, milliseconds(0)).held());
}

// The lock belongs to the file that is written: a link and its target, or a link whose target does not exist
// yet, share one lock beside the target.
TEST(FileLock, LinksShareTheLockOfTheFileTheyName) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("d.zat"));
    const QString link = dir.filePath(QStringLiteral("l.zat"));
    // Nothing exists at the target yet, so the link dangles in the first round. Finding the lock's
    // place must therefore work without the target.
    ASSERT_TRUE(QFile::link(data, link));
    for (bool targetExists : {false, true}) {
        if (targetExists)
            writeFile(data, "daten");
        const FileLock throughLink(link, LockHolder::CommandLine, milliseconds(0));
        ASSERT_TRUE(throughLink.held());
        EXPECT_EQ(throughLink.lockPath(), data + QStringLiteral(".lock"));
        // The lock taken through the link is still held here, so asking for the target by its own
        // name must meet it.
        EXPECT_TRUE(FileLock(data, LockHolder::CommandLine, milliseconds(0)).heldByAnother()) << targetExists;
    }
}

class WorkingCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // XDG_DATA_HOME is the base folder for a user's data. It has to be set before a test asks
        // for a path or makes a WorkingCopy, so that the files land in the temporary folder.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    }
    QTemporaryDir home;
};

// A lock that cannot be made keeps a window from writing as surely as another window's lock: it reads the working
// copy and its journal, says why, and writes none of the working copy, the journal and the origin, nor sets a
// journal aside that it cannot replay.
TEST_F(WorkingCopyTest, AWindowThatCannotMakeItsLockWritesNothing) {
    const QString lock = workingCopyPath(true) + QStringLiteral(".lock");
    const struct {
        const char* what;
        // Called only after the first window has come and gone, because that window needs the
        // lock's name free to write its files.
        std::function<bool()> obstruct;
        const char* reason;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(lock); }, "Das ist ein Ordner"},
        {"a dangling link", [&] { return QFile::link(home.filePath(QStringLiteral("fehlt")), lock); },
         "Das ist eine symbolische Verknüpfung"},
    };
    for (const auto& c : cases) {
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 1, 1);
        {
            // This window leaves a working copy and a journal of one entry. The block ends it
            // before the lock is obstructed and the second window loads.
            WorkingCopy window;
            window.load(daten);
            ASSERT_EQ(window.save(daten, {}), QString());
            ASSERT_EQ(window.record(daten, {}, {"\x0e"}), QString());
        }
        ASSERT_TRUE(c.obstruct()) << c.what;
        const QDir folder(GetProgramDir(false));
        // Names and contents alternate in one list, so a file added, removed, renamed or changed
        // makes the lists differ.
        const auto files = [&] {
            QList<QByteArray> contents;
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                contents << name.toUtf8() << readFile(folder.filePath(name));
            return contents;
        };
        const QList<QByteArray> before = files();

        WorkingCopy window;
        Datenbestand gelesen;
        const WorkingCopy::Loaded loaded = window.load(gelesen);
        const QString refusal =
            QStringLiteral("Die Arbeitskopie „%1“ kann nicht gesperrt werden (Sperrdatei „%2“: %3). "
                           "Dieses Fenster überschreibt sie nicht; Ihre Änderungen sichern Sie mit "
                           "„Speichern unter...“.")
                .arg(workingCopyPath(false), lock, QString::fromUtf8(c.reason));
        EXPECT_EQ(loaded.message, refusal) << c.what;
        EXPECT_TRUE(loaded.replaced) << c.what;
        EXPECT_EQ(loaded.entries, QList<QByteArray>{"\x0e"}) << c.what;
        EXPECT_EQ(window.readOnlyReason(), refusal) << c.what;
        addZutat(gelesen, QStringLiteral("Salz"), 1, 1);
        // The calls report no error although nothing is written: the refusal was already given by
        // load and stays available from readOnlyReason.
        EXPECT_EQ(window.record(gelesen, {QStringLiteral("d.zat"), true}, {"\x0e"}), QString()) << c.what;
        EXPECT_EQ(window.save(gelesen, {}), QString()) << c.what;
        window.savedTo(QStringLiteral("d.zat"));
        window.replayStopped(0, gelesen, {});
        EXPECT_EQ(files(), before) << c.what;
        // QFile::remove takes away the link but fails on a folder, which rmdir then removes. The
        // next round's first window needs the name free again.
        ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));
    }
}

TEST_F(WorkingCopyTest, TheOriginIsKeptBesideTheWorkingCopy) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 1, 1);
    const WorkingCopy::Origin changed{home.filePath(QStringLiteral("d.zat")), true};
    {
        WorkingCopy window;
        window.load(daten);
        ASSERT_EQ(window.save(daten, changed), QString());
    }
    {
        WorkingCopy window;
        ASSERT_TRUE(window.load(daten).replaced);
        EXPECT_EQ(window.origin(), changed);
        // Saving to the origin's own file keeps the file name and turns the flag from true to
        // false. The third window reads this from disk, so savedTo itself must have stored it.
        window.savedTo(changed.file);
    }
    WorkingCopy window;
    window.load(daten);
    EXPECT_EQ(window.origin(), (WorkingCopy::Origin{changed.file, false}));
}

} // namespace
} // namespace tw::testing
