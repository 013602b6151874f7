// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/datafile.h"
#include "engine/storage/filelock.h"
#include "engine/storage/filestamp.h"

#include <QString>

#include <optional>

namespace tw {

// The data file a window has open. The window holds its lock while it is open, so that the command-line tool
// does not change it underneath, and writes it only while it holds the lock. It remembers the file as
// last read or written, so that a change by any other program in the meantime is noticed before saving would
// overwrite it.
class OpenDataFile final {
public:
    // Takes the file's lock, unless `locked` is false (the file is the working copy, whose lock the window holds).
    OpenDataFile(const QString& path, bool locked);

    const QString& path() const { return path_; }

    // Reads the file into `daten` (as LoadOptionsFile) and remembers it as read.
    FileResult load(Datenbestand& daten);
    // Remembers the file as it is now without reading it: the window keeps data of its own for it.
    void adopt();

    // Why the file may not be written now: the message that another holds its lock, or empty when nobody else does.
    QString keptOut();
    // True when another program changed the file since it was last read or written here.
    bool changedElsewhere() const;
    // True when the file is there as it was last read or written here (the same file, or the same bytes).
    bool unchangedOnDisk() const;

    // Writes the data set and remembers the file as written. Without the lock nothing is written: a lock that cannot
    // be made (a folder in its place, a file system without locks) fails like a write, naming the reason.
    FileResult save(const Datenbestand& daten);
    // The file as the last save here wrote it, unless it was read or adopted since then.
    std::optional<WrittenFile> written() const;
    // The file as the last load here read it, unless it was written or adopted since then.
    std::optional<WrittenFile> read() const;

private:
    QString path_;
    std::optional<FileLock> lock_;
    FileStamp stamp_;
    bool written_ = false;
    bool read_ = false;
};

} // namespace tw
