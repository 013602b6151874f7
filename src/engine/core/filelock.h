#pragma once

#include "engine/core/platform/nativefile.h"

#include <QString>

#include <chrono>

namespace tw {

// Who takes a lock, so that a writer who finds it taken can say who holds it.
enum class LockHolder { Window, CommandLine };

// The lock "NAME.lock" beside the file that a path finally names (links followed), taken by every writer of the
// program before it changes the file and held until it is destroyed. The system lets go of it when its holder
// ends, however that happens (an flock(2) on the lock file; on Windows the file opened without write sharing and
// deleted on closing), so a lock file that nobody holds (left by a crash, empty or garbled) is simply taken over. The
// holder writes its process number and kind into the file. A lock file that cannot be made (a full or read-only folder)
// protects nothing: the lock is then not held, not held by another either, and `retry` tries again.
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
    // Tries once more to take a lock not held; true when it is held now.
    bool retry();

    const QString& lockPath() const { return lockPath_; }
    // The holder as the messages name it: "einem Tellerwerk-Fenster (Prozess 4711)", "dem Befehl tellerwerk-cli
    // (Prozess 4711)" or "einem anderen Programm".
    QString holderText() const;
    // "Die Datei „…“ wird von … benutzt (Sperrdatei „….lock“)", for the messages of a writer kept out.
    QString usedByText(const QString& path) const;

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
};

} // namespace tw
