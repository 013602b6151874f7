// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativereplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace tw::native {

const std::size_t longestFileName = NAME_MAX;

Temporary createHeldTemporary(const Path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
        return {File(), lastError(), true};
    if (fd < 0)
        return {File(), lastError(), false};
    File file(fd);
    // Another writer's clean-up may have taken the file before it was locked; then it starts over.
    struct stat opened {};
    struct stat named {};
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    const Error lockError = locked ? Error() : lastError();
    const bool stillNamed = ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
                            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    if (locked && stillNamed)
        return {std::move(file), {}, false};
    // A file that could not be locked is this writer's own and goes again; another name may lock.
    if (!locked && stillNamed)
        ::unlink(path.c_str());
    return {File(), locked ? errorFromCode(EEXIST) : lockError, true};
}

void removeIfUnheld(const Path& path) {
    const File file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.valid() && ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
}

Error keepOwnerAndPermissions(const File& file, const FileInfo& replaced) {
    // The permissions come after the owner, whose change can clear them.
    if ((replaced.owner != ::geteuid() || replaced.group != ::getegid()) &&
        ::fchown(file.handle(), uid_t(replaced.owner), gid_t(replaced.group)) != 0 && errno != EPERM)
        return lastError();
    if (::fchmod(file.handle(), mode_t(replaced.permissions & 07777)) != 0)
        return lastError();
    return {};
}

Error replaceFile(const Path& from, const Path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? Error() : lastError();
}

void syncFolder(const Path& folder) {
    // Best effort: a file system that cannot sync folders has nothing to lose by it.
    const File dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.handle());
}

} // namespace tw::native
