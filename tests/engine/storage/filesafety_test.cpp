// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "engine/storage/filereading.h"
#include "engine/storage/safewrite.h"
#include "support/files.h"
#include "support/tmpfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tw::testing {
namespace {

// Checks on real files how writeFileSafely replaces a file's content and how readRegularFile and
// LoadOptionsFile refuse what should not be read. A typical test prepares a folder, makes a call
// and then looks at what is left: content, type, permissions, owner and the names in the folder.
// The names count because the new content first goes to a hidden temporary file beside the target,
// which must not remain after success or failure. Changing a file's owner and mounting a small
// medium need root, and those tests are skipped without it.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Uses lstat, which does not follow links, so a symbolic link reports its own type and not its
// target's. A failed call is recorded as a test failure, yet the function goes on and returns 0
// from the zeroed struct.
mode_t fileMode(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(native(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode;
}

// Keeps only the type bits: a regular file of mode 0100640 gives 0100000, which is S_IFREG.
mode_t fileType(const QString& path) {
    return fileMode(path) & S_IFMT;
}

// Hidden is needed for the temporary files, whose names begin with a dot, and System for pipes and
// devices. QDir sorts by name, so callers can compare with a list in fixed order.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A character device like /dev/null or /dev/full: a node of our own where root may make one, so that a fault
// could never replace the system's device; the system's own otherwise, which nobody else may replace.
QString characterDevice(const QTemporaryDir& dir, const char* name, unsigned minor) {
    const QString own = dir.filePath(QString::fromLatin1(name));
    // Major number 1 is that of Linux's memory devices. Name and minor must belong together,
    // because the fallback below goes by the name alone.
    if (::mknod(native(own).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return own;
    return QStringLiteral("/dev/") + QLatin1String(name);
}

TEST(SafeWrite, TemporaryFilesLeftByAKilledWriterAreRemovedThoseInUseStay) {
    // Brackets in a name are no pattern.
    for (const QString& name : {QStringLiteral("betrieb.zat"), QStringLiteral("betrieb[1].zat")}) {
        QTemporaryDir dir;
        // For betrieb.zat and k1ll3d00 this gives .betrieb.zat.k1ll3d00.tmp.
        const auto temporary = [&](const char* middle) {
            return QLatin1Char('.') + name + QLatin1Char('.') + QLatin1String(middle) + QStringLiteral(".tmp");
        };
        // Nobody holds the third file, yet it stays: its middle part has five characters, not the
        // eight of the other two, so it does not count as a writer's leftover.
        const QStringList names{temporary("k1ll3d00"), temporary("wr1t1ng0"), temporary("notes")};
        for (const QString& path : names)
            writeFile(dir.filePath(path), "halb");
        const int writer = ::open(native(dir.filePath(names[1])).constData(), O_RDONLY);
        ASSERT_GE(writer, 0);
        // An flock belongs to the open file description, so it also stands against another open of
        // the same file within this process. That lets the test play the second writer.
        ASSERT_EQ(::flock(writer, LOCK_EX), 0);

        ASSERT_TRUE(writeFileSafely(dir.filePath(name), "neu").ok());
        EXPECT_EQ(readFile(dir.filePath(name)), "neu");
        // Only k1ll3d00 is gone. The names come sorted, those with a leading dot before the
        // target.
        EXPECT_EQ(folderEntries(dir.path()), QStringList({names[2], names[1], name})) << name.toStdString();
        ::close(writer);
    }
}

TEST(SafeWrite, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("echt.zat"));
    const QString link = dir.filePath(QStringLiteral("link.zat"));
    writeFile(real, "alt");
    // 0640 is neither the 0600 usual for temporary files nor the common default 0644, so the new
    // file can only have it if it was carried over.
    ASSERT_EQ(::chmod(native(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(writeFileSafely(link, "neu").ok());
    EXPECT_EQ(fileType(link), mode_t(S_IFLNK));
    EXPECT_EQ(readFile(real), "neu");
    EXPECT_EQ(fileMode(real) & 07777, mode_t(0640));
}

TEST(SafeWrite, AFileWithFurtherNamesIsNotSplitIntoTwo) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("d.zat"));
    const QString hardLink = dir.filePath(QStringLiteral("h.zat"));
    writeFile(data, "alt");
    ASSERT_EQ(::link(native(data).constData(), native(hardLink).constData()), 0);
    // Either name must be refused, since both lead to the same file with a link count of 2.
    for (const QString& name : {data, hardLink}) {
        const FileResult result = writeFileSafely(name, "neu");
        EXPECT_EQ(result.status, FileResult::Status::Failed);
        EXPECT_EQ(result.message, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Sie hat weitere "
                                                 "Namen (feste Verknüpfungen), die beim Ersetzen eine eigene, alte "
                                                 "Datei behielten. Speichern Sie unter einem anderen Namen.")
                                      .arg(name));
    }
    EXPECT_EQ(readFile(data), "alt");
    EXPECT_EQ(folderEntries(dir.path()), QStringList({"d.zat", "h.zat"}));
}

TEST(SafeWrite, TheFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("d.zat"));
    writeFile(data, "alt");
    constexpr uid_t nobody = 65534;
    // The owner now differs from the writing process. A replacement made by root would belong to
    // root unless owner and group were handed on.
    ASSERT_EQ(::chown(native(data).constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(native(data).constData(), 0600), 0);
    ASSERT_TRUE(writeFileSafely(data, "neu").ok());
    struct stat info {};
    ASSERT_EQ(::stat(native(data).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, gid_t(nobody));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}

// The temporary file beside a long name gets a short name of its own, and is found as a leftover all the same.
TEST(SafeWrite, NamesUpToTheLongestAreWrittenAndTooLongOnesNamed) {
    QTemporaryDir dir;
    // 251 + 4 = 255 characters, the longest name common Linux file systems take. A temporary name
    // built by adding to it would be too long.
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".zat");
    const QString longest = dir.filePath(name);
    ASSERT_TRUE(writeFileSafely(longest, "alt").ok());
    // Must match the writer's own way of shortening: the first 16 hex digits of the SHA-1 of the
    // name in UTF-8. Otherwise the leftover below is not recognised and the folder ends up with
    // two entries.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    writeFile(dir.filePath(QLatin1Char('.') + QString::fromLatin1(hash) + QStringLiteral(".k1ll3d00.tmp")), "halb");
    ASSERT_TRUE(writeFileSafely(longest, "neu").ok());
    EXPECT_EQ(readFile(longest), "neu");
    EXPECT_EQ(folderEntries(dir.path()).size(), 1);

    const QString tooLong = dir.filePath(QString(256, QLatin1Char('n')));
    EXPECT_EQ(writeFileSafely(tooLong, "neu").message,
              QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Der Name ist zu lang.").arg(tooLong));
}

TEST(SafeWrite, DevicesAndPipesAreWrittenIntoAndNeverReplaced) {
    QTemporaryDir dir;
    const QString null = characterDevice(dir, "null", 3);
    const QString full = characterDevice(dir, "full", 7);
    EXPECT_TRUE(writeFileSafely(null, "liste").ok());
    // A write to /dev/full fails for lack of space, which gives the error without filling a disk.
    const FileResult onFull = writeFileSafely(full, "liste");
    EXPECT_EQ(onFull.status, FileResult::Status::Failed);
    EXPECT_EQ(onFull.message, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist "
                                             "kein Platz mehr frei.")
                                  .arg(full));
    // Replacing by rename would have left regular files here.
    EXPECT_EQ(fileType(null), mode_t(S_IFCHR));
    EXPECT_EQ(fileType(full), mode_t(S_IFCHR));

    const QString pipe = dir.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(::mkfifo(native(pipe).constData(), 0600), 0);
    // Opening a pipe for writing normally waits for a reader; a writer that did so would hang the
    // test here.
    EXPECT_EQ(writeFileSafely(pipe, "liste").status, FileResult::Status::Failed) << "nobody reads: no waiting";
    // O_NONBLOCK lets the reading end open although no writer is there yet. It must stay open
    // during the write, so that the five bytes wait in the pipe for the read below.
    const int reader = ::open(native(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeFileSafely(pipe, "liste").ok());
    char received[16] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 5);
    EXPECT_STREQ(received, "liste");
    ::close(reader);
    EXPECT_EQ(fileType(pipe), mode_t(S_IFIFO));
}

TEST(SafeWrite, AFullOrReadOnlyMediumIsReportedAndTheOldFileStaysWhole) {
    const SmallFileSystem medium("16k");
    if (!medium.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString target = medium.filePath(QStringLiteral("betrieb.zat"));
    // With pages of 4096 bytes the medium holds four. The old 6000 bytes take two and the new
    // 12000 take three, so the new content would fit alone but not beside the old, which must stay
    // until it is replaced.
    const QByteArray old(6000, 'a');
    ASSERT_TRUE(writeFileSafely(target, old).ok());

    const FileResult full = writeFileSafely(target, QByteArray(12000, 'b'));
    EXPECT_EQ(full.message, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist "
                                           "kein Platz mehr frei.")
                                .arg(target));
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(folderEntries(medium.path()), QStringList{"betrieb.zat"});

    ASSERT_TRUE(medium.makeReadOnly());
    const FileResult readOnly = writeFileSafely(target, "neu");
    EXPECT_EQ(readOnly.message, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Der Datenträger ist "
                                               "schreibgeschützt.")
                                    .arg(target));
    EXPECT_EQ(readFile(target), old);
}

TEST(FileReading, DevicesPipesAndOversizedFilesAreRefusedBeforeReading) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(::mkfifo(native(pipe).constData(), 0600), 0);
    // Reading /dev/zero would never end, and opening a pipe that has no writer would wait, so the
    // type has to be found out without either.
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe}) {
        const FileBytes read = readRegularFile(path);
        EXPECT_EQ(read.result.status, FileResult::Status::Failed) << path.toStdString();
        EXPECT_EQ(read.result.message,
                  QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(path));
    }
    EXPECT_EQ(readRegularFile(dir.path()).result.status, FileResult::Status::NotOpened) << "a folder";

    const QString small = dir.filePath(QStringLiteral("klein"));
    writeFile(small, "elf Zeichen");
    // The limit is inclusive: eleven bytes pass with a limit of 11 and are refused with 10.
    EXPECT_EQ(readRegularFile(small, 11).bytes, "elf Zeichen");
    EXPECT_EQ(
        readRegularFile(small, 10).result.message,
        QStringLiteral("Die Datei „%1“ ist mit 11 Bytes zu groß; gelesen werden Dateien bis 10 Bytes.").arg(small));

    // Four gebibytes and one byte, of which none is stored: refused by its size, before any byte is read.
    const QString huge = dir.filePath(QStringLiteral("riesig.zat"));
    QFile sparse(huge);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Growing an empty file leaves a hole, so the size is there without the disk space.
    ASSERT_TRUE(sparse.resize(maxReadableFileBytes + 1));
    sparse.close();
    Datenbestand daten;
    const FileResult result = LoadOptionsFile(daten, huge);
    EXPECT_EQ(result.status, FileResult::Status::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("zu groß"))) << result.message.toStdString();
}

} // namespace
} // namespace tw::testing
