// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tw::native {

namespace {

// True while `path` still names the file that `fd` has open.
bool namesOpenedFile(int fd, const Path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

LockAttempt tryLock(const Path& lockPath) {
    // A lock that was let go between opening and locking has lost its name; then the current name is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Another user's lock file can still be locked, only not written.
        if (fd < 0 && errno == EACCES)
            fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // O_NOFOLLOW refuses a lock file that is a symbolic link with ELOOP, which says nothing of the kind.
        if (fd < 0 && errno == ELOOP)
            return {LockState::NotMade, File(), {ErrorKind::IsLink, ELOOP}};
        if (fd < 0)
            return {LockState::NotMade, File(), lastError()};
        File file(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return {LockState::HeldByAnother, File(), {}};
            return {LockState::NotMade, File(), lastError()};
        }
        if (namesOpenedFile(fd, lockPath))
            return {LockState::Held, std::move(file), {}};
    }
    // Others took and let go of it all the while.
    return {LockState::HeldByAnother, File(), {}};
}

void writeLockNote(const File& lock, const std::string& note) {
    static_cast<void>(::ftruncate(lock.handle(), 0) == 0 &&
                      ::pwrite(lock.handle(), note.data(), note.size(), 0) == ssize_t(note.size()));
}

std::string readLockNote(const Path& lockPath, std::size_t maxBytes) {
    const File file(::open(lockPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::string note(maxBytes, '\0');
    const ReadResult read = file.valid() ? readSome(file, note.data(), note.size()) : ReadResult();
    note.resize(read.count);
    return note;
}

void releaseLock(File& lock, const Path& lockPath) {
    if (!lock.valid())
        return;
    if (namesOpenedFile(lock.handle(), lockPath))
        ::unlink(lockPath.c_str());
    lock.close();
}

long processId() {
    return long(::getpid());
}

} // namespace tw::native
