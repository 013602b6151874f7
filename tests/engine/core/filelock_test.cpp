#include "engine/core/datafile.h"
#include "engine/core/datafolder.h"
#include "engine/core/filelock.h"
#include "engine/core/workingcopy.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tw::testing {
namespace {

using std::chrono::milliseconds;

QString ownWindow() {
    return QStringLiteral("einem Tellerwerk-Fenster (Prozess %1)").arg(::getpid());
}

// A lock file that nobody holds is taken over at once, whatever it holds: a crash leaves such files behind.
TEST(FileLock, ALockFileNobodyHoldsIsTakenOverWhateverItHolds) {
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
        EXPECT_EQ(command.usedByText(data),
                  QStringLiteral("Die Datei „%1“ wird von %2 benutzt (Sperrdatei „%1.lock“)").arg(data, ownWindow()));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "the lock file went";
    EXPECT_TRUE(FileLock(data, LockHolder::Window, milliseconds(0)).held());
}

// The lock belongs to the file that is written: a link and its target, or a link whose target does not exist
// yet, share one lock beside the target.
TEST(FileLock, LinksShareTheLockOfTheFileTheyName) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("d.zat"));
    const QString link = dir.filePath(QStringLiteral("l.zat"));
    ASSERT_TRUE(QFile::link(data, link));
    for (bool targetExists : {false, true}) {
        if (targetExists)
            writeFile(data, "daten");
        const FileLock throughLink(link, LockHolder::CommandLine, milliseconds(0));
        ASSERT_TRUE(throughLink.held());
        EXPECT_EQ(throughLink.lockPath(), data + QStringLiteral(".lock"));
        EXPECT_TRUE(FileLock(data, LockHolder::CommandLine, milliseconds(0)).heldByAnother()) << targetExists;
    }
}

class WorkingCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    }
    QTemporaryDir home;
};

// Two windows started when the lock could not be made (a full disk) both try again before they write, and only
// the first one to write goes on writing.
TEST_F(WorkingCopyTest, AWindowWithoutItsLockTriesAgainBeforeEachWrite) {
    const QString lock = workingCopyPath(true) + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkdir(lock)) << "a lock that cannot be made";
    Datenbestand first;
    Datenbestand second;
    WorkingCopy firstWindow;
    WorkingCopy secondWindow;
    EXPECT_TRUE(firstWindow.load(first).message.isEmpty());
    EXPECT_TRUE(secondWindow.load(second).message.isEmpty());

    ASSERT_TRUE(QDir().rmdir(lock));
    addZutat(first, QStringLiteral("Mehl"), 1, 1);
    addZutat(second, QStringLiteral("Salz"), 1, 1);
    EXPECT_EQ(firstWindow.save(first, {}), QString());
    EXPECT_TRUE(secondWindow.save(second, {}).contains(ownWindow()));
    EXPECT_EQ(secondWindow.save(second, {}), QString()) << "told once";
    EXPECT_EQ(readFile(workingCopyPath(false)), serializeDatenbestand(first));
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
        window.savedTo(changed.file);
    }
    WorkingCopy window;
    window.load(daten);
    EXPECT_EQ(window.origin(), (WorkingCopy::Origin{changed.file, false}));
}

} // namespace
} // namespace tw::testing
