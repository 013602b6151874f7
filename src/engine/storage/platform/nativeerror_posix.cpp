// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativeerror.h"

#include <cerrno>
#include <cstring>

namespace tw::native {

// Translates errno values into error kinds and keeps the number beside the kind, so that
// systemErrorMessage can still name a failure of kind Other. InUse and IsLink are not produced
// here.
Error errorFromCode(long code) {
    switch (code) {
    case 0:
        return {};
    case ENOSPC:
        return {ErrorKind::DiskFull, code};
    case EDQUOT:
        return {ErrorKind::QuotaExceeded, code};
    case EFBIG:
        return {ErrorKind::FileTooLarge, code};
    case EROFS:
        return {ErrorKind::ReadOnlyMedium, code};
    case EACCES:
    case EPERM:
        return {ErrorKind::AccessDenied, code};
    case ENOENT:
        return {ErrorKind::NotFound, code};
    case EISDIR:
        return {ErrorKind::IsFolder, code};
    case EIO:
        return {ErrorKind::InputOutput, code};
    case ENOMEM:
        return {ErrorKind::OutOfMemory, code};
    case ENAMETOOLONG:
        return {ErrorKind::NameTooLong, code};
    case ENXIO:
        return {ErrorKind::NoReader, code};
    case ENOTDIR:
        return {ErrorKind::NotAFolder, code};
    case ELOOP:
        return {ErrorKind::TooManyLinks, code};
    default:
        return {ErrorKind::Other, code};
    }
}

// Call it directly after the failed system call, as a later library call may overwrite errno.
Error lastError() {
    return errorFromCode(errno);
}

// strerror takes an int; codes from lastError began as errno, an int, so the cast loses nothing.
NativeString systemErrorMessage(long code) {
    return std::strerror(static_cast<int>(code));
}

} // namespace tw::native
