// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/iofaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <string>
#include <utility>

namespace tw::testing {

namespace {

// The one fault armed at a time, and what the wrapped calls counted.
struct FaultTable {
    // Atomic like the counter, since wrapped calls may come from several threads; the constructor
    // of the fault sets it last.
    std::atomic<bool> armed{false};
    SystemCall call = SystemCall::Open;
    int nth = 0;
    int error = 0;
    std::atomic<int> calls{0};
    bool injected = false;
    std::string target;
};

FaultTable table;

// Finds the path of an open handle through its link in /proc. readlink is not a wrapped call, so
// the lookup does not count itself. It writes no terminating null, hence the string is built from
// the length `n`. When the link cannot be read, the link's own path stands in for the file.
std::string fileOfHandle(int fd) {
    std::array<char, 4096> name{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), name.data(), name.size() - 1);
    return n > 0 ? std::string(name.data(), std::size_t(n)) : link;
}

// The counter moves only while a fault is armed and the kind matches, because `&&` stops before
// the increment otherwise. With Write and `nth` 2, the sequence write, fsync, write fails at the
// second write; the fsync is not counted.
bool counted(SystemCall call) {
    return table.armed.load() && table.call == call && ++table.calls == table.nth;
}

// Sets errno last, because the work before it, such as the readlink for a handle, may change
// errno. It returns true in every case, so the callers can hand its result on as their own.
bool fail(std::string target) {
    table.injected = true;
    table.target = std::move(target);
    errno = table.error;
    return true;
}

// True when this call is the one to fail; errno is set then.
bool failsNow(SystemCall call, const char* path, const char* to = nullptr) {
    // The target text is built only for the call that fails; a call with two paths is recorded as
    // "from -> to".
    if (!counted(call))
        return false;
    return fail(to ? std::string(path) + " -> " + to : std::string(path));
}

bool failsNow(SystemCall call, int fd) {
    // The handle is looked up only after the count has matched, while it is still open.
    return counted(call) && fail(fileOfHandle(fd));
}

mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, unsigned)) : 0;
}

} // namespace

// This list is kept by hand: a new enumerator must be added here as well, or a loop over the list
// leaves it out.
QList<SystemCall> allSystemCalls() {
    return {SystemCall::Open,      SystemCall::Write,  SystemCall::Fsync, SystemCall::Fdatasync, SystemCall::Rename,
            SystemCall::Ftruncate, SystemCall::Unlink, SystemCall::Link,  SystemCall::Flock};
}

const char* callName(SystemCall call) {
    switch (call) {
    case SystemCall::Open:
        return "open";
    case SystemCall::Write:
        return "write";
    case SystemCall::Fsync:
        return "fsync";
    case SystemCall::Fdatasync:
        return "fdatasync";
    case SystemCall::Rename:
        return "rename";
    case SystemCall::Ftruncate:
        return "ftruncate";
    case SystemCall::Unlink:
        return "unlink";
    case SystemCall::Link:
        return "link";
    case SystemCall::Flock:
        return "flock";
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new enumerator has no case.
    return "?";
}

// Each value is a candidate for the `error` of an IoFault and ends up in errno when the fault
// strikes.
QList<int> realisticErrors(SystemCall call) {
    switch (call) {
    case SystemCall::Open:
        return {ENOSPC, EDQUOT, EIO};
    case SystemCall::Write:
        return {ENOSPC, EDQUOT, EIO, EFBIG};
    case SystemCall::Fsync:
    case SystemCall::Fdatasync:
        return {EIO, ENOSPC, EDQUOT};
    case SystemCall::Rename:
    case SystemCall::Link:
        return {ENOSPC, EDQUOT, EIO};
    case SystemCall::Ftruncate:
        return {EIO, EFBIG};
    case SystemCall::Unlink:
        return {EIO};
    case SystemCall::Flock:
        return {ENOLCK};
    }
    return {EIO};
}

// Fills the one shared table, so a second fault made while the first lives replaces it, and the
// end of either disarms both. Arming comes last, after the counter and the result of an earlier
// fault are cleared.
IoFault::IoFault(SystemCall call, int nth, int error) {
    table.call = call;
    table.nth = nth;
    table.error = error;
    table.calls = 0;
    table.injected = false;
    table.target.clear();
    table.armed = true;
}

// Only disarms; the table keeps its counts until the next fault is made.
IoFault::~IoFault() {
    table.armed = false;
}

bool IoFault::injected() const {
    return table.injected;
}

QString IoFault::target() const {
    return QString::fromStdString(table.target);
}

// Includes the failing call. With an `nth` of 0 the final value is the highest `nth` that can
// still strike in the same run of calls.
int IoFault::calls() const {
    return table.calls;
}

} // namespace tw::testing

using tw::testing::SystemCall;

// The wrapped calls: `-Wl,--wrap=NAME` sends the program's own calls of NAME here and names the C library's
// __real_NAME. Qt's calls inside its own libraries are not wrapped.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
int __real_open(const char* path, int flags, ...);
int __real_open64(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
ssize_t __real_pwrite(int fd, const void* data, size_t size, off_t offset);
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);
int __real_ftruncate(int fd, off_t size);
int __real_unlink(const char* path);
int __real_link(const char* from, const char* to);
int __real_flock(int fd, int operation);

int __wrap_open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = tw::testing::modeArgument(flags, arguments);
    va_end(arguments);
    if (tw::testing::failsNow(SystemCall::Open, path))
        return -1;
    // The mode is handed on in every case; the system ignores it when the call creates no file.
    return __real_open(path, flags, mode);
}

// Counts as Open too, so open and open64 share one numbering, whichever name a caller was compiled
// to use.
int __wrap_open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = tw::testing::modeArgument(flags, arguments);
    va_end(arguments);
    if (tw::testing::failsNow(SystemCall::Open, path))
        return -1;
    return __real_open64(path, flags, mode);
}

// The failing call writes nothing at all; a partly completed write is not imitated.
ssize_t __wrap_write(int fd, const void* data, size_t size) {
    return tw::testing::failsNow(SystemCall::Write, fd) ? -1 : __real_write(fd, data, size);
}

// Shares the Write count: a write followed by a pwrite are calls 1 and 2.
ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t offset) {
    return tw::testing::failsNow(SystemCall::Write, fd) ? -1 : __real_pwrite(fd, data, size, offset);
}

int __wrap_fsync(int fd) {
    return tw::testing::failsNow(SystemCall::Fsync, fd) ? -1 : __real_fsync(fd);
}

int __wrap_fdatasync(int fd) {
    return tw::testing::failsNow(SystemCall::Fdatasync, fd) ? -1 : __real_fdatasync(fd);
}

// On failure neither name is touched, so the source still exists and the destination keeps its old
// content.
int __wrap_rename(const char* from, const char* to) {
    if (tw::testing::failsNow(SystemCall::Rename, from, to))
        return -1;
    return __real_rename(from, to);
}

int __wrap_ftruncate(int fd, off_t size) {
    return tw::testing::failsNow(SystemCall::Ftruncate, fd) ? -1 : __real_ftruncate(fd, size);
}

int __wrap_unlink(const char* path) {
    return tw::testing::failsNow(SystemCall::Unlink, path) ? -1 : __real_unlink(path);
}

int __wrap_link(const char* from, const char* to) {
    if (tw::testing::failsNow(SystemCall::Link, from, to))
        return -1;
    return __real_link(from, to);
}

// The operation is not looked at, so unlocking counts as well as locking.
int __wrap_flock(int fd, int operation) {
    return tw::testing::failsNow(SystemCall::Flock, fd) ? -1 : __real_flock(fd, operation);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
}
