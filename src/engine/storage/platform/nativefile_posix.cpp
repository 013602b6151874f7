// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tw::native {

namespace {

// macOS names the time of the last change differently.
std::int64_t changedNs(const struct stat& info) {
#ifdef __APPLE__
    const struct timespec& changed = info.st_mtimespec;
#else
    const struct timespec& changed = info.st_mtim;
#endif
    // Widened to 64 bits before the multiplication, so a 32-bit time_t cannot overflow: 2 s and 5
    // ns give 2000000005.
    return std::int64_t(changed.tv_sec) * 1000000000 + changed.tv_nsec;
}

FileInfo infoFrom(const struct stat& info) {
    const FileKind kind = S_ISREG(info.st_mode)   ? FileKind::Regular
                          : S_ISDIR(info.st_mode) ? FileKind::Folder
                                                  : FileKind::Other;
    return {kind,
            std::uint64_t(info.st_dev),
            std::uint64_t(info.st_ino),
            std::int64_t(info.st_size),
            changedNs(info),
            std::uint64_t(info.st_nlink),
            std::uint32_t(info.st_uid),
            std::uint32_t(info.st_gid),
            std::uint32_t(info.st_mode)};
}

// Takes over the descriptor that an open call returned and asks about the file through it, not
// through the path, so the info belongs to the very file that was opened. When only that query
// fails, the result holds a valid file together with an error, so callers have to look at both.
OpenedFile opened(int fd) {
    OpenedFile result{File(fd), {}, {}};
    if (!result.file.valid()) {
        result.error = lastError();
        return result;
    }
    Result<FileInfo> info = fileInfo(result.file);
    result.info = info.value;
    result.error = info.error;
    return result;
}

} // namespace

// Every negative descriptor becomes noHandle, so the -1 of a failed open can be passed in
// unchecked, as the open functions here do.
File::File(Handle handle) : handle_(handle < 0 ? noHandle : handle) {}

void File::close() {
    if (handle_ != noHandle)
        ::close(handle_);
    // Forgetting the number makes a second close harmless; the system may already have given it to
    // another file.
    handle_ = noHandle;
}

// Follows symbolic links: the info is that of the link's target, and a dangling link is an error.
Result<FileInfo> pathInfo(const Path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {{}, lastError()};
    return {infoFrom(info), {}};
}

Result<FileInfo> fileInfo(const File& file) {
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0)
        return {{}, lastError()};
    return {infoFrom(info), {}};
}

OpenedFile openForReading(const Path& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    return opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

OpenedFile openForAppend(const Path& path) {
    // O_APPEND moves each write to the current end of the file, so writing goes on correctly after
    // a truncate. The umask reduces 0666 for a new file.
    return opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
}

OpenedFile openDeviceForWriting(const Path& path) {
    // O_NOCTTY keeps a terminal from becoming this process's controlling terminal; O_NONBLOCK
    // keeps the open itself from waiting for the device.
    OpenedFile device = opened(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.file.valid())
        return device;
    // Only the opening was to be non-blocking. If the flag stayed, a busy device would answer a
    // write with EAGAIN, which writeAll returns as an error instead of waiting.
    const int flags = ::fcntl(device.file.handle(), F_GETFL);
    if (flags < 0 || ::fcntl(device.file.handle(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return {File(), {}, lastError()};
    return device;
}

// May return fewer bytes than asked for; a count of 0 without an error is the end of the file. A
// read that a signal interrupted is started again.
ReadResult readSome(const File& file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(file.handle(), buffer, size);
        if (n >= 0)
            return {std::size_t(n), {}};
        if (errno != EINTR)
            return {0, lastError()};
    }
}

Error writeAll(const File& file, const char* data, std::size_t size) {
    for (std::size_t written = 0; written < size;) {
        // A write may take only part of the data: if 4 of 10 bytes went out, the next round offers
        // the 6 bytes from data + 4.
        const ssize_t n = ::write(file.handle(), data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        // No progress and no errno: reported as EIO, since trying again could loop forever.
        if (n == 0)
            return errorFromCode(EIO);
        written += std::size_t(n);
    }
    return {};
}

Error sync(const File& file) {
#ifdef __APPLE__
    // macOS's fsync leaves the bytes in the drive's cache; F_FULLFSYNC empties it where the file system can.
    if (::fcntl(file.handle(), F_FULLFSYNC) == 0)
        return {};
#endif
    return ::fsync(file.handle()) == 0 ? Error() : lastError();
}

Error truncate(const File& file, std::int64_t size) {
    return ::ftruncate(file.handle(), off_t(size)) == 0 ? Error() : lastError();
}

// access() judges by the real user ID, not the effective one, and neither opens nor changes the
// file.
Error checkWritable(const Path& path) {
    return ::access(path.c_str(), W_OK) == 0 ? Error() : lastError();
}

void removeFile(const Path& path) {
    ::unlink(path.c_str());
}

} // namespace tw::native
