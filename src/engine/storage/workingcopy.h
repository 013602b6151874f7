// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/storage/filestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace tw {

class FileLock;
class JournalFile;
struct JournalBase;

// The working copy "zutaten.dat" in the data folder and its journal "zutaten.dat.journal" (journal.h). Each change
// of the window is appended to the journal; the working copy is rewritten with everything, and the journal
// started anew, where the undo history starts anew ("Neu", opening a file) and at closing, so that replaying the
// journal on the working copy gives the data and the history the window had. The journal names the working copy
// by its file (device, inode, size and time) and by the checksum of its bytes, so that it follows a copy of them made
// together with it (a backup restored, the data folder moved). The first window to use it holds a
// lock on it for its whole life; a second window reads it but never writes it, so that neither loses the other's
// work, and so does a window that cannot make the lock (a folder in the lock file's place, a network share without
// locks). Without a data folder the first write creates it and then takes the lock. A damaged working
// copy, and a journal that belongs to other data or is damaged, are set aside before anything is written.
//
// Beside it, "zutaten.dat.herkunft" names the data file its data was last read from or saved to and whether it
// holds changes that file lacks. A record that cannot be written is a failed write like any other; a start after a
// crash offers the journal's changes back whatever the record says.
class WorkingCopy final {
public:
    // `readOnly` reads it as a second window would, without taking the lock.
    explicit WorkingCopy(bool readOnly = false);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // Where the data comes from: a data file (empty for none) and whether the data holds changes it lacks.
    struct Origin {
        QString file;
        bool unsaved = false;
        bool operator==(const Origin&) const = default;
    };

    // What reading it gave: whether `daten` now holds it, the journal's entries to replay on it, and a message for
    // the error box, if any.
    struct Loaded {
        bool replaced = false;
        QString message;
        QList<QByteArray> entries;
    };
    // Reads the working copy into `daten`, its origin and its journal; a missing one leaves `daten` as it is.
    Loaded load(Datenbestand& daten);
    // The journal's entries from `replayed` on could not be replayed: the journal is set aside and the working
    // copy rewritten with `daten`, which is what the others gave; returns the message for the error box.
    QString replayStopped(qsizetype replayed, const Datenbestand& daten, const Origin& origin);
    // The origin of the data in the working copy, as read or last written.
    const Origin& origin() const { return origin_; }

    // The data set is now `daten`, changed by the operations of `entries` (Betrieb's journal entries): they are
    // appended to the journal and on the disk before this returns. Where the journal cannot follow the data (its
    // rewrite failed, or another program replaced the working copy), the whole working copy is written instead.
    // Nothing happens when this window may not write. Returns the message of a failure; entries that could not be
    // written are tried again with the next call.
    QString record(const Datenbestand& daten, const Origin& origin, const QList<QByteArray>& entries);
    // Writes the data set as the working copy with its origin and starts the journal anew: for where the undo
    // history starts anew or ends. `same`, when given, is a data file just written with this data set, whose bytes
    // are copied instead of writing the data set again. Returns the message of a failure.
    QString save(const Datenbestand& daten, const Origin& origin,
                 const std::optional<WrittenFile>& same = std::nullopt);
    // The same for a data file just read into the data set: the working copy becomes a copy of `read` (the file as
    // read), written in the background, so that opening does not wait for it. Until `awaitCopy` nothing else of
    // the working copy may be used. Returns the message of a failure before the copy began (the lock, the origin).
    QString copyInBackground(const WrittenFile& read, const Origin& origin);
    // Waits for the copy that `copyInBackground` began; nothing when none was. A file no longer as it was read is
    // not copied: `daten`, still the data read from it, is written instead. Returns the message of a failure.
    std::optional<QString> awaitCopy(const Datenbestand& daten);
    // Whether the working copy and its journal hold the data as of the last call of `record` or `save`.
    bool current() const { return current_; }
    // Whether rewriting the working copy with `origin` would put back what is there: the working copy on disk is the
    // one its journal names, the journal holds no entries and follows the data, and the origin record says `origin`.
    bool holdsAsIs(const Origin& origin) const;
    // True while a change is appended to the journal; false while each write takes the whole working copy.
    bool journaling() const { return journaling_; }
    // Records that the data file `file` now holds all that the working copy holds; returns the message of a
    // failure.
    QString savedTo(const QString& file);

    // Whether the journal holds changes that the working copy itself lacks (replayed at start or appended since).
    bool holdsChanges() const { return journalChanges_; }
    // Sets the journal with its changes aside under a dated name, before the data start anew without them; the
    // rewrite (`save`) starts the next journal. Returns where it went; empty when it could not be set aside, and
    // then it stays as it is.
    QString setChangesAside();

    // False when this window does not write the working copy (another window holds it, its lock cannot be made,
    // or it could not be read).
    bool writable() const { return writable_; }
    // Why this window does not write the working copy, for the window to show as long as it runs; empty while it
    // does.
    QString readOnlyReason() const;

    const QString& path() const { return path_; }
    QString originPath() const { return path_ + QStringLiteral(".herkunft"); }
    QString journalPath() const { return path_ + QStringLiteral(".journal"); }

private:
    // Takes the lock; false when it is not held (held by another window, or it cannot be made): then nothing is
    // written from now on and `keptOut_` says why.
    bool claim();
    QString lockedMessage() const;
    void readOrigin();
    // Returns the message of a failure; the record on disk then stays as it was.
    QString writeOrigin(const Origin& origin);
    // Checks the journal against the working copy that was read (`readable`): its entries when it belongs to it.
    // A window that writes sets one that does not belong aside, cuts off a torn last record and starts a journal
    // where there is none.
    Loaded readJournal(bool readable);
    // Sets the journal aside (renamed, or copied when `copy`); the message that says so.
    QString keepJournal(const QString& why, bool copy);
    // Starts a fresh journal for the working copy as it is on disk, of the checksum given (empty when unknown).
    QString startJournal(const QByteArray& checksum);
    // Whether a rewrite with `origin` may not go on: then the message (empty when this window does not write). It
    // takes the lock, and writes a record that claims more unsaved changes before the data.
    std::optional<QString> rewriteRefused(const Origin& origin);
    // After a rewrite that gave `failure`: whether the journal follows the data, and a record that claims fewer.
    QString rewritten(const QString& failure, const Origin& origin);
    // Replaces the working copy by the data set, written in blocks or copied from `same`, and starts a journal for it.
    QString replaceWorkingCopy(const Datenbestand& daten, const std::optional<WrittenFile>& same);
    // Replaces the working copy by a copy of `same`; nothing when it could not be copied whole as it was written.
    std::optional<QString> copyOf(const WrittenFile& same);
    // Appends the record that announces a working copy of this size and checksum to the journal.
    void announceRewrite(qint64 size, const QByteArray& checksum);
    // Starts the journal for the working copy just written.
    QString replaced(const QByteArray& checksum);
    QString appendUnwritten();

    QString path_;
    // The checksum (FileChecksum) of the working copy's bytes as read; empty when it was not read.
    QByteArray readChecksum_;
    std::unique_ptr<FileLock> lock_;
    bool writable_ = true;
    QString keptOut_;
    Origin origin_;
    // Whether `origin_` is what the record on disk says; a record beside a working copy that could not be read
    // may be left from other data and is rewritten with the first write.
    bool originKnown_ = false;
    std::unique_ptr<JournalFile> journal_;
    // The working copy as the journal found or wrote it; another one there means another program replaced it.
    std::unique_ptr<JournalBase> base_;
    // Whether the journal follows the data from where its undo history started: then changes are appended.
    bool journaling_ = false;
    // There is no working copy yet: the data started empty, and the first change writes that first.
    bool baseMissing_ = false;
    QList<QByteArray> unwritten_;
    bool current_ = true;
    bool journalChanges_ = false;
    // The copy of a data file written in the background: its outcome, or nothing when the file was not as read.
    std::future<std::optional<QString>> copying_;
    Origin copyingOrigin_;
};

} // namespace tw
