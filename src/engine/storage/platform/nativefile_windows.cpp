// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativefile.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

namespace tw::native {

namespace {

// Other programs may read, write, rename and delete a file this program has open, as on POSIX systems: a reader
// never keeps the safe writer from replacing a file.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// FILETIME counts 100 ns from 1601; the difference to 1970 in those steps.
constexpr std::int64_t ticksFrom1601To1970 = 116444736000000000;

std::int64_t nsSince1970(const FILETIME& time) {
    const std::int64_t ticks = std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    return (ticks - ticksFrom1601To1970) * 100;
}

Result<FileInfo> infoOf(HANDLE handle) {
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_UNKNOWN:
        if (GetLastError() != NO_ERROR)
            return {{}, lastError()};
        return {{FileKind::Other}, {}};
    default:
        // A device such as NUL or CON, a console or a pipe.
        return {{FileKind::Other}, {}};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return {{}, lastError()};
    FileInfo result;
    result.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular;
    result.device = info.dwVolumeSerialNumber;
    result.fileId = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    result.size = std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    result.changedNs = nsSince1970(info.ftLastWriteTime);
    result.links = info.nNumberOfLinks;
    return {result, {}};
}

OpenedFile opened(HANDLE handle) {
    OpenedFile result{File(handle), {}, {}};
    if (!result.file.valid()) {
        result.error = lastError();
        return result;
    }
    Result<FileInfo> info = fileInfo(result.file);
    result.info = info.value;
    result.error = info.error;
    return result;
}

// Folders open too (backup semantics), so that they can be told from files.
HANDLE openExisting(const Path& path, DWORD access) {
    return CreateFileW(path.c_str(), access, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// One call reads or writes at most this much; DWORD counts are 32 bits wide.
constexpr std::size_t largestTransfer = std::size_t(1) << 30;

} // namespace

File::File(Handle handle) : handle_(handle == INVALID_HANDLE_VALUE ? noHandle : handle) {}

void File::close() {
    if (handle_ != noHandle)
        CloseHandle(handle_);
    handle_ = noHandle;
}

Result<FileInfo> pathInfo(const Path& path) {
    const File file(openExisting(path, FILE_READ_ATTRIBUTES));
    if (!file.valid())
        return {{}, lastError()};
    return fileInfo(file);
}

Result<FileInfo> fileInfo(const File& file) {
    return infoOf(file.handle());
}

OpenedFile openForReading(const Path& path) {
    return opened(openExisting(path, GENERIC_READ));
}

OpenedFile openForAppend(const Path& path) {
    OpenedFile file = opened(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only one writer appends at a time (it holds the file's lock), so writing at the end is enough; truncating
    // leaves the position at the new end.
    if (file.file.valid() && !SetFilePointerEx(file.file.handle(), LARGE_INTEGER{}, nullptr, FILE_END))
        return {File(), {}, lastError()};
    return file;
}

OpenedFile openDeviceForWriting(const Path& path) {
    return opened(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

ReadResult readSome(const File& file, char* buffer, std::size_t size) {
    DWORD read = 0;
    if (!ReadFile(file.handle(), buffer, DWORD(std::min(size, largestTransfer)), &read, nullptr)) {
        // A pipe whose writer has gone ends like a file.
        if (GetLastError() == ERROR_BROKEN_PIPE)
            return {0, {}};
        return {0, lastError()};
    }
    return {read, {}};
}

Error writeAll(const File& file, const char* data, std::size_t size) {
    for (std::size_t written = 0; written < size;) {
        DWORD n = 0;
        if (!WriteFile(file.handle(), data + written, DWORD(std::min(size - written, largestTransfer)), &n, nullptr))
            return lastError();
        if (n == 0)
            return errorFromCode(ERROR_WRITE_FAULT);
        written += n;
    }
    return {};
}

Error sync(const File& file) {
    return FlushFileBuffers(file.handle()) ? Error() : lastError();
}

Error truncate(const File& file, std::int64_t size) {
    LARGE_INTEGER position{};
    position.QuadPart = size;
    if (!SetFilePointerEx(file.handle(), position, nullptr, FILE_BEGIN) || !SetEndOfFile(file.handle()))
        return lastError();
    return {};
}

Error checkWritable(const Path& path) {
    // The read-only attribute is asked for itself, since it does not bind every user (root under Wine); opening
    // for writing changes nothing and fails for a file the user may not write or another program holds.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return errorFromCode(ERROR_ACCESS_DENIED);
    const File file(
        CreateFileW(path.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() ? Error() : lastError();
}

void removeFile(const Path& path) {
    DeleteFileW(path.c_str());
}

} // namespace tw::native
