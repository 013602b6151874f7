// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativefile.h"

#include <QString>

#include <chrono>

namespace tw {

// Who takes a lock, so that a writer who finds it taken can say who holds it.
enum class LockHolder { Window, CommandLine };

// The lock "NAME.lock" beside the file that a path finally names (links followed), taken by every writer of the
// program before it changes the file and held until it is destroyed. The system lets go of it when its holder
// ends, however that happens (an flock(2) on the lock file; on Windows the file opened without write sharing and
// deleted on closing), so a lock file that nobody holds (left by a crash, empty or garbled) is simply taken over. The
// holder writes its process number and kind into the file. A lock that cannot be made (a folder or a dangling link
// in the lock file's place, a read-only medium, a network share without locks) is not held either: its writer
// writes nothing, and `retry` tries again.
class FileLock final {
public:
    // Waits up to `wait` for another holder to let go.
    FileLock(const QString& path, LockHolder holder, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // True while this object holds the lock.
    bool held() const { return lock_.valid(); }
    // True when another holder had the lock at the last attempt.
    bool heldByAnother() const { return heldByAnother_; }
    // Why the lock could not be made at the last attempt, as the system says it; empty while it is held or held
    // by another.
    QString failureText() const;
    // Tries once more to take a lock not held; true when it is held now.
    bool retry();

    const QString& lockPath() const { return lockPath_; }
    // The holder as the messages name it: "einem Tellerwerk-Fenster (Prozess 4711)", "dem Befehl tellerwerk-cli
    // (Prozess 4711)" or "einem anderen Programm".
    QString holderText() const;
    // "Die Datei „…“ wird von … benutzt (Sperrdatei „….lock“)", for the messages of a writer kept out.
    QString usedByText(const QString& path) const;
    // Why a writer of `path` is kept out: usedByText, or "Die Datei „…“ kann nicht gesperrt werden (Sperrdatei
    // „….lock“: reason)" when the lock could not be made.
    QString keptOutText(const QString& path) const;

private:
    void take(std::chrono::milliseconds wait);
    bool tryOnce();

    QString lockPath_;
    // Made once, so that letting go of the lock allocates nothing: a destructor that runs out of memory would end
    // the program.
    native::Path nativeLockPath_;
    LockHolder holder_;
    native::File lock_;
    bool heldByAnother_ = false;
    native::Error failure_;
};

} // namespace tw
