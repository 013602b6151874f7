// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativeerror.h"
#include "engine/storage/platform/nativepath.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tw::native {

// The system's handle of an open file: a descriptor, or a Windows HANDLE.
#ifdef _WIN32
using Handle = void*;
constexpr Handle noHandle = nullptr;
#else
using Handle = int;
constexpr Handle noHandle = -1;
#endif

// An open file, closed when it goes out of scope; closing also lets go of a lock held through it.
class File final {
public:
    File() = default;
    // Takes over the handle a system call returned, also its value for failure.
    explicit File(Handle handle);
    ~File() { close(); }
    File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = noHandle; }
    File& operator=(File&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, noHandle);
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool valid() const { return handle_ != noHandle; }
    Handle handle() const { return handle_; }
    void close();

private:
    Handle handle_ = noHandle;
};

enum class FileKind { Regular, Folder, Other };

// What the system knows of a file. `device` and `fileId` tell one file from another (device and inode, or volume
// serial number and file index); `changedNs` is the time of its last change in nanoseconds since 1970. Owner,
// group and permissions exist on POSIX systems only and are 0 elsewhere.
struct FileInfo {
    FileKind kind = FileKind::Regular;
    std::uint64_t device = 0;
    std::uint64_t fileId = 0;
    std::int64_t size = 0;
    std::int64_t changedNs = 0;
    std::uint64_t links = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t permissions = 0;
};

inline bool sameFile(const FileInfo& a, const FileInfo& b) {
    return a.device == b.device && a.fileId == b.fileId;
}

template <typename T> struct Result {
    T value{};
    Error error;

    bool ok() const { return !error.failed(); }
};

// The file a path finally names, links followed; an error when there is none or it cannot be looked at.
Result<FileInfo> pathInfo(const Path& path);
Result<FileInfo> fileInfo(const File& file);

struct OpenedFile {
    File file;
    FileInfo info;
    Error error;
};

// Opens a file for reading without blocking on a pipe nobody writes to, and without keeping others from
// replacing or deleting it; with what was opened, so a caller can refuse a folder, a device or a pipe and learn
// the size before reading.
OpenedFile openForReading(const Path& path);

// Opens a file for appending, creating it when it is missing: every write goes to its end.
OpenedFile openForAppend(const Path& path);

// Opens an existing device, pipe or terminal for writing; a pipe nobody reads fails at once instead of hanging.
OpenedFile openDeviceForWriting(const Path& path);

struct ReadResult {
    std::size_t count = 0;
    Error error;
};

// Reads up to `size` bytes, repeating after interruptions; a count of 0 without error is the end of the file.
ReadResult readSome(const File& file, char* buffer, std::size_t size);

// Writes every byte, repeating after interruptions and short writes.
Error writeAll(const File& file, const char* data, std::size_t size);

// Waits until the file's bytes are on the medium.
Error sync(const File& file);

// Cuts the file to `size` bytes (or lengthens it with zeros).
Error truncate(const File& file, std::int64_t size);

// Whether the file at `path` may be written by this program: a read-only file is not.
Error checkWritable(const Path& path);

void removeFile(const Path& path);

} // namespace tw::native
