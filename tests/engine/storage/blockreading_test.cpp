// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/blocksource.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafilereader.h"
#include "engine/storage/filereading.h"

#include "support/files.h"
#include "support/testdata.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;

// The contribution margin of the last sale, found in the file by its bytes.
constexpr double marker = 4711.25;

// The eight bytes of a number as the data file stores them, whatever the byte order of the
// machine. The tests use them to find the marker in the file and to write another number over it.
QByteArray littleEndian(double value) {
    QByteArray bytes(8, '\0');
    qToLittleEndian(std::bit_cast<std::uint64_t>(value), bytes.data());
    return bytes;
}

// A data set whose file is larger than one real block, with texts of every length from none to longer than a
// block of 7 and a description with line breaks, lines and sales.
QByteArray sampleFile() {
    Datenbestand daten;
    for (int i = 0; i < 40; ++i)
        addZutat(daten, QString(i, QChar(u'ä')), 0.5 * i, 1000, QStringLiteral("g"));
    // Recipe r gets r lines, so the first has none and the last eleven. The sales make up the bulk
    // of the file: 12 times 500 sales of 50 bytes are 300,000 bytes.
    for (int r = 0; r < 12; ++r) {
        addRezept(daten, QStringLiteral("Gericht %1").arg(r), 4, 12.5, r);
        daten.rezepte[r].beschreibung = QStringLiteral("Erst anbraten,\r\ndann schmoren.");
        for (int z = 0; z < r; ++z)
            addZeile(daten, r, z, 0.25 * z, 5);
        // Days stop at 28 so that the date exists in any month. The margins end at 249.5 and so
        // stay clear of the marker.
        for (int v = 0; v < 500; ++v)
            addVerkauf(daten, r, 2024, 1 + v % 12, 1 + v % 28, 1 + v).db = 0.5 * v;
    }
    // The last sale of the last recipe lies near the end of the file, behind the blocks that have
    // been handed out when the file is changed.
    daten.rezepte[11].verkaeufe[499].db = marker;
    daten.gruppen.SetGruppe(7, QStringLiteral("Suppen"));
    return serializeDatenbestand(daten);
}

// Passes another source's blocks on and runs `afterBlock` with the number of each block handed out.
class WatchedBlocks final : public BlockSource {
public:
    // Keeps a reference to the source, which therefore has to outlive this object.
    WatchedBlocks(BlockSource& source, std::function<void(int)> afterBlock)
        : source_(source), afterBlock_(std::move(afterBlock)) {}

    qint64 size() const override { return source_.size(); }
    // The block is fetched before the callback runs, so a change made in the callback comes after
    // this block was taken and before the next one is asked for. Counting starts at 1 and includes
    // a call that returns an empty block.
    QByteArrayView next() override {
        const QByteArrayView block = source_.next();
        afterBlock_(++blocks_);
        return block;
    }
    // The verdict stays with the source being watched; the callback does not run here.
    FileResult finish() override { return source_.finish(); }

private:
    BlockSource& source_;
    std::function<void(int)> afterBlock_;
    int blocks_ = 0;
};

// Blocks of `bytes` as a file would hand them out that no longer holds the size it was opened with: it ends after
// `endAfter` bytes, or hands out `extra` bytes more than it said.
class ChangingBlocks final : public BlockSource {
public:
    // size_ keeps the length of the full bytes while now_ holds what is really handed out. With
    // endAfter at the full length and "mehr" as the extra, four bytes too many come.
    ChangingBlocks(const QByteArray& bytes, qsizetype blockBytes, qsizetype endAfter, const QByteArray& extra = {})
        : size_(bytes.size()), now_(bytes.left(endAfter) + extra), blocks_(now_, blockBytes) {}

    qint64 size() const override { return size_; }
    QByteArrayView next() override { return blocks_.next(); }
    // The same answer for too few and for too many bytes: the amount held differs from the size
    // announced.
    FileResult finish() override { return blocks_.size() == size_ ? FileResult{} : changedWhileRead(); }

private:
    // The order of the members matters: blocks_ is built from now_, and members are initialized in
    // the order of their declaration.
    qint64 size_;
    QByteArray now_;
    MemoryBlocks blocks_;
};

TEST(BlockReading, RecordsAndTextsSplitAcrossBlocksReadAsFromOneBlock) {
    const QByteArray file = sampleFile();
    // Otherwise the last block size below would hand out the file in one piece and split nothing.
    ASSERT_GT(file.size(), FileBlocks::defaultBlockBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bloecke.zat"));
    testing::writeFile(path, file);
    // Blocks of 1 split every number and character. 7 is odd, so its ends wander through the
    // two-byte characters and eight-byte numbers. 50 is the size of a sale, so the sales of one
    // recipe all meet a block's end at the same place.
    for (const qsizetype blockBytes : {qsizetype(1), qsizetype(7), qsizetype(50), FileBlocks::defaultBlockBytes}) {
        MemoryBlocks memory(file, blockBytes);
        Datenbestand fromMemory;
        const FileResult inMemory = readDatenbestand(memory, fromMemory);
        ASSERT_TRUE(inMemory.ok()) << blockBytes << ": " << inMemory.message.toStdString();
        EXPECT_EQ(serializeDatenbestand(fromMemory), file) << blockBytes;

        // The same reader over a real file, which adds the opening, the size limit and the check
        // at the end to what MemoryBlocks covers.
        FileBlocks disk(path, maxReadableFileBytes, blockBytes);
        Datenbestand fromDisk;
        const FileResult onDisk = readDatenbestand(disk, fromDisk);
        ASSERT_TRUE(onDisk.ok()) << blockBytes << ": " << onDisk.message.toStdString();
        EXPECT_EQ(serializeDatenbestand(fromDisk), file) << blockBytes;
    }
}

TEST(BlockReading, AFileCutShortReadsInBlocksAsInOne) {
    const QByteArray file = sampleFile().left(4000);
    // A step of 3 shares no factor with 7 or 8, so over the rounds the cuts fall on every offset
    // within a block and within a number, at a third of the work.
    for (qsizetype cut = 0; cut < file.size(); cut += 3) {
        const QByteArray shorter = file.left(cut);
        Datenbestand whole;
        // Reading the bytes in one piece sets the standard; both the status and the wording have
        // to agree with it.
        const FileResult inOne = parseDatenbestand(shorter, whole);
        MemoryBlocks sevens(shorter, 7);
        Datenbestand inBlocks;
        const FileResult inSevens = readDatenbestand(sevens, inBlocks);
        ASSERT_EQ(inSevens.status, inOne.status) << cut;
        ASSERT_EQ(inSevens.message, inOne.message) << cut;
    }
}

TEST(BlockReading, ASourceThatEndsEarlyOrHandsOutMoreIsAFileChangedWhileRead) {
    const QByteArray file = sampleFile();
    const struct {
        const char* what;
        // A cut 30 bytes before the end falls into the last group, "Getränke 20". It takes 4 + 22
        // + 16 = 42 bytes, of which 12 are left: the length and four characters.
        qsizetype endAfter;
        QByteArray extra;
    } cases[] = {
        {"ends in the sales", file.size() / 2, {}},
        {"ends in the groups", file.size() - 30, {}},
        {"ends one byte short", file.size() - 1, {}},
        {"hands out more", file.size(), QByteArray("mehr")},
    };
    for (const auto& c : cases) {
        for (const qsizetype blockBytes : {qsizetype(7), FileBlocks::defaultBlockBytes}) {
            ChangingBlocks changing(file, blockBytes, c.endAfter, c.extra);
            Datenbestand target;
            const FileResult result = readDatenbestand(changing, target);
            EXPECT_EQ(result.status, FileResult::Status::Damaged) << c.what << ", blocks of " << blockBytes;
            // The message has to name the change. A reader that stopped at the first missing byte
            // would report the file as cut short instead.
            EXPECT_EQ(result.message, changedWhileRead().message) << c.what << ", blocks of " << blockBytes;
        }
    }
}

// The file on disk is cut short, extended or overwritten in place between two blocks; the data read before stays.
TEST(BlockReading, AFileChangedOnDiskWhileReadIsDamagedAndChangesNothing) {
    const QByteArray file = sampleFile();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("veraendert.zat"));
    // Shrinking the file to half then removes the marker, and overwriting it touches bytes that
    // the reader has not been given by the second block.
    ASSERT_GT(file.indexOf(littleEndian(marker)), file.size() / 2);
    const auto shrink = [&] { QFile(path).resize(file.size() / 2); };
    const auto grow = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("mehr");
    };
    // The size stays the same and the number stays readable, so neither the length nor the layout
    // gives this change away. ReadWrite opens the file without emptying it.
    const auto overwrite = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(file.indexOf(littleEndian(marker)));
        f.write(littleEndian(-marker));
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {{"shrunk", shrink}, {"grown", grow}, {"overwritten", overwrite}};

    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 1, 1000, QStringLiteral("g"));
    const QByteArray before = serializeDatenbestand(daten);
    for (const auto& c : cases) {
        // Two blocks of a quarter of the default size are half a default block, which is less than
        // half of this file, so the reading is still under way when the change comes.
        for (const qsizetype blockBytes : {qsizetype(7), FileBlocks::defaultBlockBytes / 4}) {
            // Each round needs the original file again, because the round before has changed it.
            testing::writeFile(path, file);
            // An old time of change, so that the change below shows in it however coarse the file system's clock.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadWrite));
            ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
            old.close();

            FileBlocks disk(path, maxReadableFileBytes, blockBytes);
            ASSERT_TRUE(disk.opened().ok());
            // The block number equals 2 once per reading, so the change is made a single time and
            // with data already taken from the file.
            WatchedBlocks watched(disk, [&](int block) {
                if (block == 2)
                    c.change();
            });
            const FileResult result = replaceFromBlocks(daten, watched);
            EXPECT_EQ(result.status, FileResult::Status::Damaged) << c.what << ", blocks of " << blockBytes;
            EXPECT_EQ(result.message, changedWhileRead().message) << c.what << ", blocks of " << blockBytes;
            // By then the reader has taken in records of the new file; none of them may show in
            // the data that were there before.
            EXPECT_EQ(serializeDatenbestand(daten), before) << c.what << ", blocks of " << blockBytes;
        }
    }
}

} // namespace
} // namespace tw
