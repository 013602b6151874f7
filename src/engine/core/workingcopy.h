#pragma once

#include "engine/core/datenbestand.h"

#include <QString>

#include <memory>

namespace tw {

class FileLock;

// The working copy "zutaten.dat" in the data folder, which every change of the window rewrites. The first window
// to use it holds a lock on it for its whole life; a second window reads it but never writes it, so that neither
// loses the other's work. A window that could not make the lock (a full disk) tries again before each write. A
// damaged working copy is set aside before anything is written.
//
// Beside it, "zutaten.dat.herkunft" names the data file its data was last read from or saved to and whether it
// holds changes that file lacks, so that starting with that file after a crash can offer them back.
class WorkingCopy final {
public:
    WorkingCopy();
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // Where the data comes from: a data file (empty for none) and whether the data holds changes it lacks.
    struct Origin {
        QString file;
        bool unsaved = false;
        bool operator==(const Origin&) const = default;
    };

    // What reading it gave: whether `daten` now holds it, and a message for the error box, if any.
    struct Loaded {
        bool replaced = false;
        QString message;
    };
    // Reads the working copy into `daten`, and its origin; a missing one leaves `daten` as it is.
    Loaded load(Datenbestand& daten);
    // The origin of the data in the working copy, as read or last written.
    const Origin& origin() const { return origin_; }

    // Writes the data set as the working copy with its origin, unless this window may not; returns the message of
    // a failure.
    QString save(const Datenbestand& daten, const Origin& origin);
    // Records that the data file `file` now holds all that the working copy holds.
    void savedTo(const QString& file);

    // False when this window does not write the working copy (another window holds it, or it could not be read).
    bool writable() const { return writable_; }

    const QString& path() const { return path_; }
    QString originPath() const { return path_ + QStringLiteral(".herkunft"); }

private:
    // Takes the lock; false when another window holds it.
    bool claim();
    QString lockedMessage() const;
    void readOrigin();
    void writeOrigin(const Origin& origin);

    QString path_;
    std::unique_ptr<FileLock> lock_;
    bool writable_ = true;
    Origin origin_;
    // Whether `origin_` is what the record on disk says; a record beside a working copy that could not be read
    // may be left from other data and is rewritten with the first write.
    bool originKnown_ = false;
};

} // namespace tw
