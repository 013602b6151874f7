// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafolder.h"

#include "engine/storage/datafile.h"
#include "support/files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Points the user's data folder somewhere else while it lives.
class DataHome {
public:
    // The old value is read in the initializer list, before the body overwrites the variable, so
    // the destructor has something to put back.
    explicit DataHome(const QString& path) : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", path.toLocal8Bit());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", previous_); }
    // A copy would write the old value back a second time, possibly while another DataHome is
    // still in force.
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    QByteArray previous_;
};

TEST(DataFolder, LiesUnderTheUsersDataFolderAndIsMadeOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString share = dir.filePath(QStringLiteral("home/.local/share"));
    const QString folder = share + QStringLiteral("/Brenkow/Tellerwerk/");
    // The data folder is given with and without a trailing slash, and both must yield the same
    // path with single slashes.
    for (const QString& home : {share, share + QLatin1Char('/')}) {
        const DataHome env(home);
        EXPECT_EQ(GetProgramDir(false), folder) << home.toStdString();
        EXPECT_EQ(workingCopyPath(false), folder + QStringLiteral("zutaten.dat"));
        // The check is on the topmost missing folder, so creating even one parent directory would
        // fail it.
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
    // Passing true creates the folder that the save writes into; the load below passes false
    // because the folder exists by then.
    ASSERT_TRUE(SaveOptionsFile(daten, workingCopyPath(true)).ok());

    Datenbestand gelesen;
    ASSERT_TRUE(LoadOptionsFile(gelesen, workingCopyPath(false)).ok());
    EXPECT_EQ(gelesen.zutats[0].name, QStringLiteral("Salz"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("share/Brenkow/Tellerwerk/zutaten.dat"))));
}

TEST(DataFolder, DamagedWorkingCopyIsSetAsideUnderAFreeName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zutaten.dat"));
    const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
    // The stem carries the time from now: 5 March 2026, 14:07:09 becomes 20260305-140709.
    const QString stem = dir.filePath(QStringLiteral("zutaten-beschädigt-20260305-140709"));
    // With the plain name taken, the first damaged copy must get -2 and the next, in the same
    // second, -3.
    testing::writeFile(stem + QStringLiteral(".dat"), "schon da");

    testing::writeFile(path, "kaputt 1");
    EXPECT_EQ(keepDamagedWorkingCopy(path, now), stem + QStringLiteral("-2.dat"));
    testing::writeFile(path, "kaputt 2");
    EXPECT_EQ(keepDamagedWorkingCopy(path, now), stem + QStringLiteral("-3.dat"));

    // The damaged file is moved, not copied, so its old path is free again.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(testing::readFile(stem + QStringLiteral(".dat")), "schon da") << "a taken name is never overwritten";
    EXPECT_EQ(testing::readFile(stem + QStringLiteral("-2.dat")), "kaputt 1");
    EXPECT_EQ(testing::readFile(stem + QStringLiteral("-3.dat")), "kaputt 2");
    // With no file to set aside, the result is an empty string.
    EXPECT_EQ(keepDamagedWorkingCopy(dir.filePath(QStringLiteral("fehlt.dat")), now), QString());
}

} // namespace
} // namespace tw
