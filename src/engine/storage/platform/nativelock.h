// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativefile.h"

#include <string>

namespace tw::native {

enum class LockState { Held, HeldByAnother, NotMade };

// One attempt at a lock file: held (with the file it is held through), held by another, or not made (a folder or
// a link in its place, a read-only medium, a file system without locks: `error` says why).
struct LockAttempt {
    LockState state = LockState::NotMade;
    File file;
    Error error;
};

// Takes the lock file at `lockPath` without waiting, creating it where it is missing. The system lets go of the
// lock when its holder ends, however it ends, so a lock file left behind by a crash is taken over.
// POSIX: an flock(2) on the file. Windows: the file opened with no one else allowed to write it and deleted when
// its last handle closes (FILE_FLAG_DELETE_ON_CLOSE), so a holder that ends takes the lock and its file along.
LockAttempt tryLock(const Path& lockPath);

// Writes the holder's note (process number and kind) into the held lock file; a note that cannot be written
// changes nothing about the lock.
void writeLockNote(const File& lock, const std::string& note);

// Reads the note in a lock file, held or not, up to `maxBytes`; empty when there is none.
std::string readLockNote(const Path& lockPath, std::size_t maxBytes);

// Lets go of a held lock. The lock file's name goes first, while the lock is still held, so that a writer waiting
// for it makes a new one instead of taking a lock nobody checks any more.
void releaseLock(File& lock, const Path& lockPath);

// The number of this process, as the lock note names it.
long processId();

} // namespace tw::native
