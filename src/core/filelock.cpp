/*
 * Tries for the lock once, in the constructor, and remembers whether another holder was the reason
 * it failed.
 */
#include "core/filelock.h"

namespace tw {

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait) : lock_(path + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(0);
    heldByAnother_ = !lock_.tryLock(wait) && lock_.error() == QLockFile::LockFailedError;
}

} // namespace tw
