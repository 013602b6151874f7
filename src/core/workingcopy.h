#pragma once

#include "core/datenbestand.h"

#include <QString>

#include <memory>

namespace tw {

// The working copy "zutaten.dat" in the data folder, which every change of the window rewrites. The first window
// to use it holds a lock on it for its whole life; a second window reads it but never writes it, so that neither
// loses the other's work. A damaged working copy is set aside before anything is written.
class FileLock;

class WorkingCopy final {
public:
    WorkingCopy();
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // What reading it gave: whether `daten` now holds it, and a message for the error box, if any.
    struct Loaded {
        bool replaced = false;
        QString message;
    };
    // Reads the working copy into `daten`; a missing one leaves `daten` as it is.
    Loaded load(Datenbestand& daten);

    // Writes the data set as the working copy, unless this window may not; returns the message of a failure.
    QString save(const Datenbestand& daten);

    const QString& path() const { return path_; }

private:
    // Takes the lock; false when another window holds it.
    bool claim();
    QString lockedMessage() const;

    QString path_;
    std::unique_ptr<FileLock> lock_;
    bool writable_ = true;
};

} // namespace tw
