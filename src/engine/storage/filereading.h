// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/fileresult.h"

#include <QByteArray>
#include <QString>

namespace tw {

// The largest file the program reads whole, 4 GiB: a record array's block is limited to a 32-bit size, and the
// data of a large business (330,000 sales) takes about 17 MB. Anything larger is not a file of this program.
constexpr qint64 maxReadableFileBytes = qint64(1) << 32;

struct FileBytes {
    FileResult result;
    QByteArray bytes;
};

// Reads a regular file whole. A file that is missing or may not be opened, or is a folder, gives `NotOpened`; one
// that the disk or the system failed to open (or another program holds) gives `Failed` with the reason. One that is not
// a regular file (a device, a pipe) or is larger than `maxBytes` is refused before anything is read. A file whose bytes
// do not fit into memory gives `OutOfMemory`.
FileBytes readRegularFile(const QString& path, qint64 maxBytes = maxReadableFileBytes);

} // namespace tw
