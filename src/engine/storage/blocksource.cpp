// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/blocksource.h"

#include "engine/storage/filechecksum.h"

#include <algorithm>

namespace tw {

FileResult changedWhileRead() {
    return {FileResult::Status::Damaged,
            QStringLiteral("Die Datei ist beschädigt: Sie wurde verändert, während sie gelesen wurde.")};
}

// At the end `length` is 0, so the slice is empty and further calls stay empty. Ten bytes in
// blocks of 4 come as 4, 4 and 2.
QByteArrayView MemoryBlocks::next() {
    const qsizetype length = std::min(blockBytes_, bytes_.size() - pos_);
    const QByteArrayView block = bytes_.sliced(pos_, length);
    pos_ += length;
    return block;
}

// `file_` must be initialised before `blockBytes_`, which is clamped to its size: a file of 10
// bytes gets a buffer of 10, an empty one a block size of 1.
FileBlocks::FileBlocks(const QString& path, qint64 maxBytes, qsizetype blockBytes)
    : file_(path, maxBytes), blockBytes_(std::max<qsizetype>(1, std::min<qint64>(blockBytes, file_.size()))) {
    // Not zero-filled: every byte handed out was read first.
    if (opened().ok())
        buffer_.reset(new char[static_cast<std::size_t>(blockBytes_)]);
}

QByteArrayView FileBlocks::next() {
    if (!failure_.ok() || !buffer_ || delivered_ == file_.size())
        return {};
    const qint64 n = file_.read(buffer_.get(), std::min<qint64>(blockBytes_, file_.size() - delivered_));
    if (n < 0) {
        failure_ = {FileResult::Status::Failed, file_.readError()};
        return {};
    }
    // Fewer than `file_.size()` bytes were delivered here, so an end of file means that the file
    // shrank.
    if (n == 0) {
        failure_ = changedWhileRead();
        return {};
    }
    // A read may bring fewer bytes than asked for; counting `n` lets the next call ask for just
    // the rest.
    delivered_ += n;
    return {buffer_.get(), static_cast<qsizetype>(n)};
}

FileResult FileBlocks::finish() {
    if (!failure_.ok())
        return failure_;
    // Calling this before the last block was taken gives the same result as a file that shrank.
    if (delivered_ != file_.size())
        return changedWhileRead();
    // One byte more than measured is a file that grew; another size or time of change one that was written to.
    char beyond = 0;
    const qint64 n = file_.read(&beyond, 1);
    if (n < 0)
        return {FileResult::Status::Failed, file_.readError()};
    if (n > 0 || !file_.unchangedSinceOpened())
        return changedWhileRead();
    return {};
}

QByteArrayView ChecksummedBlocks::next() {
    const QByteArrayView block = source_.next();
    // The checksum covers the blocks handed out so far, so it is complete only once the source is
    // read to its end.
    checksum_.add(block);
    return block;
}

} // namespace tw
