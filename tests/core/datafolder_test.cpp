/*
 * Checks where the working copy lies and when its folder is created, by pointing XDG_DATA_HOME
 * into a temporary directory. DataHome sets the variable and puts the old value back on leaving
 * the scope, so each lookup must happen while one is alive.
 */
#include "core/datafolder.h"

#include "core/datafile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Points the user's data folder somewhere else while it lives.
class DataHome {
public:
    // The old value is read in the initialiser, before the body overwrites it.
    explicit DataHome(const QString& path) : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", path.toLocal8Bit());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", previous_); }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    QByteArray previous_;
};

TEST(DataFolder, LiesUnderTheUsersDataFolderAndIsMadeOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString share = dir.filePath(QStringLiteral("home/.local/share"));
    const QString folder = share + QStringLiteral("/Brenkow/Tellerwerk/");
    // A trailing slash in the variable must not end up doubled in the path.
    for (const QString& home : {share, share + QLatin1Char('/')}) {
        const DataHome env(home);
        EXPECT_EQ(GetProgramDir(false), folder) << home.toStdString();
        EXPECT_EQ(workingCopyPath(false), folder + QStringLiteral("zutaten.dat"));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("home")))) << "reading made a folder";
    }

    const DataHome env(share);
    EXPECT_EQ(workingCopyPath(true), folder + QStringLiteral("zutaten.dat"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(GetProgramDir(true), folder) << "an existing folder is fine";
}

TEST(DataFolder, WorkingCopyIsWrittenAndReadThere) {
    QTemporaryDir dir;
    const DataHome env(dir.filePath(QStringLiteral("share")));
    Datenbestand daten;
    daten.zutats.Add()->name = QStringLiteral("Salz");
    ASSERT_TRUE(SaveOptionsFile(daten, workingCopyPath(true)).ok());

    Datenbestand gelesen;
    ASSERT_TRUE(LoadOptionsFile(gelesen, workingCopyPath(false)).ok());
    EXPECT_EQ(gelesen.zutats[0].name, QStringLiteral("Salz"));
    // Looks at the disk itself, since saving and loading would also agree on a wrong path.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("share/Brenkow/Tellerwerk/zutaten.dat"))));
}

} // namespace
} // namespace tw
