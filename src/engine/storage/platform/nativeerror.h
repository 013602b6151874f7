// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativepath.h"

namespace tw::native {

// What a failed system call means for the user; the failures a user can mend have a German text of their own.
enum class ErrorKind {
    None,
    DiskFull,
    QuotaExceeded,
    FileTooLarge,
    ReadOnlyMedium,
    AccessDenied,
    InUse,
    NotFound,
    IsFolder,
    InputOutput,
    OutOfMemory,
    NameTooLong,
    NoReader,
    NotAFolder,
    TooManyLinks,
    IsLink,
    Other
};

// A failure of a system call: its kind and the system's own number (errno, or GetLastError on Windows), which
// names the failures of kind Other. A default Error is no failure.
struct Error {
    ErrorKind kind = ErrorKind::None;
    long code = 0;

    bool failed() const { return kind != ErrorKind::None; }
};

// The failure the system's number stands for; 0 is none.
Error errorFromCode(long code);

// The failure of the system call just made (errno, or GetLastError on Windows).
Error lastError();

// The German text of a kind, in UTF-8; null for None and Other, which the system's own text names.
const char* germanErrorText(ErrorKind kind);

// The system's own text for its number, in the user's language where the system has it.
NativeString systemErrorMessage(long code);

} // namespace tw::native
