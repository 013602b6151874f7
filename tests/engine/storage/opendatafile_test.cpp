// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/blocksource.h"
#include "engine/storage/opendatafile.h"

#include "support/files.h"
#include "support/testdata.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Gives the file another time of change, as touching it does.
void touch(const QString& path, int days) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(days), QFileDevice::FileModificationTime));
}

// The stamp of a file read in blocks holds the checksum of all its bytes: touching the file or writing the same
// bytes again is no change, one other byte of the same size is.
TEST(OpenDataFile, AFileReadInBlocksIsStampedWithTheChecksumOfAllItsBytes) {
    Datenbestand daten;
    testing::addRezept(daten, QStringLiteral("Suppe"), 4, 12.5, 0);
    for (int v = 0; v < 12000; ++v)
        testing::addVerkauf(daten, 0, 2024, 1 + v % 12, 1 + v % 28, 1 + v);
    const QByteArray bytes = serializeDatenbestand(daten);
    ASSERT_GT(bytes.size(), 2 * FileBlocks::defaultBlockBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offen.zat"));
    testing::writeFile(path, bytes);

    OpenDataFile file(path, false);
    Datenbestand gelesen;
    ASSERT_TRUE(file.load(gelesen).ok());
    EXPECT_EQ(serializeDatenbestand(gelesen), bytes);
    touch(path, -1);
    EXPECT_FALSE(file.changedElsewhere()) << "touched";
    testing::writeFile(path, bytes);
    EXPECT_FALSE(file.changedElsewhere()) << "the same bytes again";

    QByteArray other = bytes;
    other[other.size() - 1] = static_cast<char>(other[other.size() - 1] ^ 1);
    testing::writeFile(path, other);
    touch(path, -2);
    EXPECT_TRUE(file.changedElsewhere()) << "the last byte changed";

    file.adopt();
    EXPECT_FALSE(file.changedElsewhere()) << "adopted as it is now";
    touch(path, -3);
    EXPECT_FALSE(file.changedElsewhere()) << "adopted, then touched";
}

} // namespace
} // namespace tw
