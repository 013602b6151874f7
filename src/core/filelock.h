#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace tw {

// The lock "NAME.lock" beside a file, taken by every writer of the program before it changes the file and held
// until it is destroyed. Only a lock whose process has ended counts as stale, however long it was held.
// A lock that cannot even be made (in a folder that cannot be written) protects nothing and is passed over:
// writing the file then reports its own error.
class FileLock final {
public:
    // Waits up to `wait` for another holder to let go.
    FileLock(const QString& path, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // True when another running process holds the lock.
    bool heldByAnother() const { return heldByAnother_; }

private:
    QLockFile lock_;
    bool heldByAnother_ = false;
};

} // namespace tw
