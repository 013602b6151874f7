// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// Outcome of reading or writing a file. `NotOpened` is a file that could not be opened for reading, which the
// program passes over silently. The others carry a message for the error box: `Damaged` is a data file whose
// bytes are cut short or implausible, `Failed` a file that could not be read or written or was refused, and
// `OutOfMemory` says nothing about the file itself.
struct FileResult {
    enum class Status { Ok, NotOpened, Damaged, Failed, OutOfMemory };
    Status status = Status::Ok;
    QString message;
    bool ok() const { return status == Status::Ok; }
};

} // namespace tw
