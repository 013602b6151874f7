// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filechecksum.h"

#include "engine/storage/filestamp.h"
#include "support/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Bytes that are no repetition of a short block, so that every part of the input counts.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) % 256);
    return bytes;
}

// The values xxh128sum prints for the same bytes, one for each of XXH3's lengths: short, medium and long.
struct Known {
    QByteArray bytes;
    const char* xxh128sum;
};

const QList<Known> known = {{"", "99aa06d3014798d86001c324468d497f"},
                            {"123456789", "33119477ede5dcd5e9716427681d5860"},
                            {pattern(200), "8d8629a1aef9ef9060ea018811f9a437"},
                            {pattern(100000), "8ce7a24d31cd94b1ccf90df7e7e37036"}};

TEST(FileChecksum, IsXxh3With128BitsAsXxh128sumPrintsIt) {
    for (const Known& k : known) {
        EXPECT_EQ(FileChecksum::of(k.bytes).toHex(), k.xxh128sum) << k.bytes.size();
        EXPECT_EQ(FileChecksum::of(k.bytes).size(), FileChecksum::bytes);
    }
}

// The blocks of a reader or writer come in any sizes; the checksum does not depend on them.
TEST(FileChecksum, BlockByBlockGivesTheSameAsAtOnce) {
    const Known& large = known.last();
    for (const qsizetype block : {1, 7, 240, 4096, 65536}) {
        FileChecksum checksum;
        for (qsizetype at = 0; at < large.bytes.size(); at += block)
            checksum.add(QByteArrayView(large.bytes).sliced(at, std::min(block, large.bytes.size() - at)));
        EXPECT_EQ(checksum.result().toHex(), large.xxh128sum) << block;
    }
    EXPECT_EQ(FileChecksum().result().toHex(), known.first().xxh128sum);
}

TEST(FileChecksum, OfAFileIsOfItsBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("daten.zat"));
    // More than one block of the reader, and not a whole number of them.
    const QByteArray bytes = pattern(3 * 256 * 1024 + 1000);
    testing::writeFile(path, bytes);
    EXPECT_EQ(fileChecksumOf(path), FileChecksum::of(bytes));
    EXPECT_TRUE(fileChecksumOf(folder.filePath(QStringLiteral("fehlt.zat"))).isEmpty());
}

} // namespace
} // namespace tw
