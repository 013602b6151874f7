// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/fileresult.h"
#include "engine/storage/platform/nativeerror.h"

#include <QString>

#include <memory>

namespace tw {

// A regular file opened for reading, measured once at opening. The program's only place that opens, measures
// and reads a file through the system.
class RegularFile final {
public:
    // Opens the file. A file that is missing or may not be opened, or is a folder, gives `NotOpened`; one that the
    // disk or the system failed to open (or another program holds) gives `Failed` with the reason. One that is not a
    // regular file (a device, a pipe) or is larger than `maxBytes` is refused (`Failed`) before anything is read.
    RegularFile(const QString& path, qint64 maxBytes);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Ok when the file is open for reading; otherwise why not.
    const FileResult& opened() const { return opened_; }
    // The file's size when it was opened.
    qint64 size() const { return size_; }

    // Reads up to `max` bytes from where the last read ended: how many, 0 at the end of the file, -1 when reading
    // failed (then `readError()` says why).
    qint64 read(char* into, qint64 max);
    QString readError() const;

    // True while the file has the size and the time of change it had when it was opened.
    bool unchangedSinceOpened() const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    FileResult opened_;
    qint64 size_ = 0;
    qint64 changedNs_ = 0;
    QString shown_;
    native::Error readError_;
};

} // namespace tw
