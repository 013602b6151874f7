// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tw {

// A file as the program last read or wrote it: which file on disk (device and inode, or volume and file index),
// its size, its time of change and a checksum of its bytes, so that a change by another program since then can be
// told from the program's own state.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 fileId = 0;
    qint64 size = 0;
    qint64 changedNs = 0;
    QByteArray checksum;
};

// A file as this program last wrote it.
struct WrittenFile {
    QString path;
    FileStamp stamp;
};

// The checksum (FileChecksum) of the file's bytes as they are now, read in blocks; empty when the file cannot be read.
QByteArray fileChecksumOf(const QString& path);

// The stamp of the file at `path` as it is now, whose bytes are `bytes` (as just read or written).
FileStamp stampFile(const QString& path, const QByteArray& bytes);

// The same with the checksum of those bytes, made while they were read.
FileStamp stampFileWithChecksum(const QString& path, const QByteArray& checksum);

// True when the file at `path` is no longer what `stamp` describes: another file, or other bytes. A file only
// touched, or replaced by the same bytes, is unchanged; so is a file that was deleted, whose writing loses nothing.
bool changedSince(const QString& path, const FileStamp& stamp);

} // namespace tw
