// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativelock.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tw::native {

namespace {

// A lock file whose holder just ended stays "delete pending" while a reader still has it open (for the moment it
// takes to read the note); opening it is denied until then, so a denial is tried again a few times.
constexpr int deniedAttempts = 20;

} // namespace

LockAttempt tryLock(const Path& lockPath) {
    for (int attempt = 1;; ++attempt) {
        // Others may read the note but neither write nor delete the file while it is held; the system deletes it
        // when the holder's handle closes, also when the holder's process ends.
        File file(CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (file.valid())
            return {LockState::Held, std::move(file), {}};
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION)
            return {LockState::HeldByAnother, File(), {}};
        if (error != ERROR_ACCESS_DENIED || attempt == deniedAttempts)
            return {LockState::NotMade, File(), errorFromCode(long(error))};
        Sleep(1);
    }
}

void writeLockNote(const File& lock, const std::string& note) {
    static_cast<void>(!truncate(lock, 0).failed() && !writeAll(lock, note.data(), note.size()).failed());
}

std::string readLockNote(const Path& lockPath, std::size_t maxBytes) {
    const OpenedFile file = openForReading(lockPath);
    std::string note(maxBytes, '\0');
    const ReadResult read = file.file.valid() ? readSome(file.file, note.data(), note.size()) : ReadResult();
    note.resize(read.count);
    return note;
}

void releaseLock(File& lock, const Path&) {
    // Closing the last handle deletes the file, as the lock is let go.
    lock.close();
}

long processId() {
    return long(GetCurrentProcessId());
}

} // namespace tw::native
