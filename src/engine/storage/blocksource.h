// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/fileresult.h"
#include "engine/storage/regularfile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace tw {

class FileChecksum;

// Hands out the bytes of a file block by block, so that a reader works while it reads.
class BlockSource {
public:
    virtual ~BlockSource() = default;

    // How many bytes the source holds, as known before reading: a file's size when it was opened.
    virtual qint64 size() const = 0;
    // The next block, valid until the next call; empty at the end of the bytes or when reading failed.
    virtual QByteArrayView next() = 0;
    // After the last block (or an empty one): Ok when the source handed out its bytes as they were when it was
    // opened; otherwise why not (a read that failed, a file that shrank, grew or changed meanwhile).
    virtual FileResult finish() = 0;
};

// The result for a file that shrank, grew or changed while it was read.
FileResult changedWhileRead();

// Bytes in memory, handed out in blocks of `blockBytes` (all at once by default) without a copy.
class MemoryBlocks final : public BlockSource {
public:
    explicit MemoryBlocks(QByteArrayView bytes, qsizetype blockBytes = -1)
        : bytes_(bytes), blockBytes_(blockBytes > 0 ? blockBytes : std::max<qsizetype>(bytes.size(), 1)) {}

    qint64 size() const override { return bytes_.size(); }
    QByteArrayView next() override;
    FileResult finish() override { return {}; }

private:
    QByteArrayView bytes_;
    qsizetype blockBytes_;
    qsizetype pos_ = 0;
};

// A regular file read in blocks into one buffer that is reused for every block.
class FileBlocks final : public BlockSource {
public:
    // Large enough that the system calls cost nothing beside the reading, small enough to stay in the cache.
    static constexpr qsizetype defaultBlockBytes = 256 * 1024;

    // Opens the file as RegularFile does.
    FileBlocks(const QString& path, qint64 maxBytes, qsizetype blockBytes = defaultBlockBytes);

    const FileResult& opened() const { return file_.opened(); }

    qint64 size() const override { return file_.size(); }
    QByteArrayView next() override;
    FileResult finish() override;

private:
    RegularFile file_;
    qsizetype blockBytes_;
    std::unique_ptr<char[]> buffer_;
    qint64 delivered_ = 0;
    FileResult failure_;
};

// Passes the blocks of another source on and adds each to a checksum.
class ChecksummedBlocks final : public BlockSource {
public:
    ChecksummedBlocks(BlockSource& source, FileChecksum& checksum) : source_(source), checksum_(checksum) {}

    qint64 size() const override { return source_.size(); }
    QByteArrayView next() override;
    FileResult finish() override { return source_.finish(); }

private:
    BlockSource& source_;
    FileChecksum& checksum_;
};

} // namespace tw
