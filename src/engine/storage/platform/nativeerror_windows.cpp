// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativeerror.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tw::native {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED of the Windows SDK, which MinGW's headers lack.
constexpr long diskQuotaExceeded = 1295;

} // namespace

// Groups Windows codes that mean the same to the user under one kind and keeps the code, so the
// system's text can still be fetched for it. IsFolder and IsLink are not produced here.
Error errorFromCode(long code) {
    switch (code) {
    case ERROR_SUCCESS:
        return {};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {ErrorKind::DiskFull, code};
    case diskQuotaExceeded:
        return {ErrorKind::QuotaExceeded, code};
    case ERROR_FILE_TOO_LARGE:
        return {ErrorKind::FileTooLarge, code};
    case ERROR_WRITE_PROTECT:
        return {ErrorKind::ReadOnlyMedium, code};
    // Windows also gives this code when a folder is opened like a file, so that case is reported
    // as AccessDenied.
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return {ErrorKind::AccessDenied, code};
    // Windows keeps others from a file that a program holds open without sharing it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {ErrorKind::InUse, code};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return {ErrorKind::NotFound, code};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return {ErrorKind::InputOutput, code};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return {ErrorKind::OutOfMemory, code};
    case ERROR_FILENAME_EXCED_RANGE:
        return {ErrorKind::NameTooLong, code};
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return {ErrorKind::NoReader, code};
    case ERROR_DIRECTORY:
        return {ErrorKind::NotAFolder, code};
    case ERROR_CANT_RESOLVE_FILENAME:
        return {ErrorKind::TooManyLinks, code};
    default:
        return {ErrorKind::Other, code};
    }
}

// Call it directly after the failed call, as a later Windows call may replace the thread's last
// error.
Error lastError() {
    return errorFromCode(static_cast<long>(GetLastError()));
}

NativeString systemErrorMessage(long code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the buffer
    // argument, hence the cast of a pointer to a pointer. IGNORE_INSERTS leaves placeholders such
    // as %1 untouched, as there are no arguments to fill them.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // A length of 0 means the system has no text for the code; 1295 would then give "Systemfehler
    // 1295".
    NativeString message = length > 0 ? NativeString(buffer, length) : L"Systemfehler " + std::to_wstring(code);
    // The text has to be copied into message before this. LocalFree accepts null, so a failed
    // lookup needs no check of its own.
    LocalFree(buffer);
    // The system ends its texts with a line break.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

} // namespace tw::native
