// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/journalchecksum.h"

#include "engine/storage/blocksource.h"
#include "engine/storage/filereading.h"
#include "engine/storage/journal.h"

#include <QCryptographicHash>

namespace tw {

namespace {

// The SHA-1 of the file's bytes, read in blocks; empty when it cannot be read whole.
QByteArray sha1Of(const QString& path) {
    FileBlocks file(path, maxReadableFileBytes);
    if (!file.opened().ok())
        return {};
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next())
        sha1.addData(block);
    return file.finish().ok() ? sha1.result() : QByteArray();
}

} // namespace

bool JournalChecksumMatch::matches(const QByteArray& named) {
    if (named.isEmpty())
        return false;
    if (named.size() != sha1ChecksumBytes)
        return named == read_;
    if (!sha1_)
        sha1_ = sha1Of(path_);
    return named == *sha1_;
}

} // namespace tw
