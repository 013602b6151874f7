// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/workingcopy.h"

#include "engine/model/dynaarray.h"
#include "engine/storage/blocksource.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/fileidentity.h"
#include "engine/storage/filelock.h"
#include "engine/storage/filereading.h"
#include "engine/storage/filestamp.h"
#include "engine/storage/journal.h"
#include "engine/storage/journalchecksum.h"
#include "engine/storage/journalfile.h"
#include "engine/storage/safewrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>
#include <system_error>
#include <utility>

namespace tw {

namespace {

JournalBase baseOf(const FileStamp& stamp, const QByteArray& checksum) {
    return {stamp.size, stamp.changedNs, static_cast<quint64>(stamp.device), static_cast<quint64>(stamp.fileId),
            checksum};
}

// The journal was written right after this very file: the same file, size and time of change.
bool sameFile(const JournalBase& base, const FileStamp& stamp) {
    return stamp.exists && base == baseOf(stamp, base.checksum);
}

// Reads the working copy into `daten`, taking the checksum of its bytes as they pass, so that a journal started for
// it names them and follows a copy of the same bytes.
FileResult loadSummed(Datenbestand& daten, const QString& path, QByteArray& checksum) {
    FileBlocks file(path, maxReadableFileBytes);
    if (!file.opened().ok())
        return file.opened();
    FileChecksum summing;
    ChecksummedBlocks summed(file, summing);
    const FileResult result = replaceFromBlocks(daten, summed);
    if (result.ok())
        checksum = summing.result();
    return result;
}

QString joined(const QString& first, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + QStringLiteral("\n\n") + second;
}

} // namespace

// The path is resolved, so that the journal, the origin and the lock lie beside the file the path finally names,
// where the command-line tool looks for them.
WorkingCopy::WorkingCopy(bool readOnly) : path_(resolvedFilePath(workingCopyPath(false))), writable_(!readOnly) {}

// A copy still being written is finished first: it uses the journal and the records of this object.
WorkingCopy::~WorkingCopy() {
    if (copying_.valid())
        copying_.wait();
}

QString WorkingCopy::lockedMessage() const {
    const QString keptOut =
        lock_->heldByAnother()
            ? QStringLiteral("Die Arbeitskopie „%1“ wird schon von %2 benutzt (Sperrdatei „%3“).")
                  .arg(QDir::toNativeSeparators(path_), lock_->holderText(),
                       QDir::toNativeSeparators(lock_->lockPath()))
            : QStringLiteral("Die Arbeitskopie „%1“ kann nicht gesperrt werden (Sperrdatei „%2“: %3).")
                  .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(lock_->lockPath()),
                       lock_->failureText());
    return keptOut + QStringLiteral(" Dieses Fenster überschreibt sie nicht; Ihre Änderungen sichern Sie mit "
                                    "„Speichern unter...“.");
}

// Without the lock nothing is written: neither the working copy nor its journal nor its origin.
bool WorkingCopy::claim() {
    if (!lock_)
        lock_ = std::make_unique<FileLock>(path_, LockHolder::Window, std::chrono::milliseconds(0));
    else
        lock_->retry();
    if (lock_->held())
        return true;
    writable_ = false;
    keptOut_ = lockedMessage();
    return false;
}

QString WorkingCopy::readOnlyReason() const {
    if (writable_)
        return {};
    if (!keptOut_.isEmpty())
        return keptOut_;
    return QStringLiteral("Die Arbeitskopie „%1“ wird in dieser Sitzung nicht überschrieben; Ihre Änderungen sichern "
                          "Sie mit „Speichern unter...“.")
        .arg(QDir::toNativeSeparators(path_));
}

// The origin is two lines: the data file's path and "1" when the working copy holds changes it lacks. A record
// that cannot be read names no file.
void WorkingCopy::readOrigin() {
    const FileBytes record = readRegularFile(originPath(), 64 * 1024);
    const QStringList lines = QString::fromUtf8(record.bytes).split(QLatin1Char('\n'));
    if (!record.result.ok() || lines.size() < 2)
        origin_ = {};
    else
        origin_ = {lines.at(0), lines.at(1) == QLatin1String("1")};
    originKnown_ = true;
}

QString WorkingCopy::writeOrigin(const Origin& origin) {
    if (originKnown_ && origin == origin_)
        return {};
    const QByteArray record = origin.file.toUtf8() + '\n' + (origin.unsaved ? "1" : "0") + '\n';
    const FileResult written = writeFileSafely(originPath(), record);
    if (!written.ok())
        return written.message;
    origin_ = origin;
    originKnown_ = true;
    return {};
}

WorkingCopy::Loaded WorkingCopy::load(Datenbestand& daten) {
    if (!writable_) {
        const FileResult read = loadSummed(daten, path_, readChecksum_);
        return {read.ok(), read.message, read.ok() ? readJournal(true).entries : QList<QByteArray>()};
    }
    // The lock needs the data folder, which only writing creates; without it, the first write takes the lock.
    const bool keptOut = QFileInfo(path_).dir().exists() && !claim();
    const FileResult result = loadSummed(daten, path_, readChecksum_);
    if (result.ok())
        readOrigin();
    if (keptOut) {
        Loaded loaded = readJournal(result.ok());
        return {result.ok(), keptOut_, result.ok() ? loaded.entries : QList<QByteArray>()};
    }
    Loaded loaded;
    switch (result.status) {
    case FileResult::Status::Ok:
        loaded = readJournal(true);
        loaded.replaced = true;
        journaling_ = writable_ && journal_;
        return loaded;
    case FileResult::Status::NotOpened:
        loaded = readJournal(false);
        baseMissing_ = journaling_ = writable_;
        return loaded;
    case FileResult::Status::OutOfMemory:
        writable_ = false;
        return {false,
                QStringLiteral("%1\n\nDie Arbeitskopie wird in dieser Sitzung nicht überschrieben; Ihre "
                               "Änderungen sichern Sie mit „Speichern unter...“.")
                    .arg(result.message),
                {}};
    case FileResult::Status::Damaged:
    case FileResult::Status::Failed:
        break;
    }
    const QString kept = keepDamagedWorkingCopy(path_, QDateTime::currentDateTime());
    writable_ = !kept.isEmpty();
    if (!writable_)
        return {false,
                QStringLiteral("%1\n\nDie beschädigte Arbeitskopie „%2“ konnte nicht beiseitegelegt werden. Sie "
                               "wird in dieser Sitzung nicht überschrieben; Ihre Änderungen sichern Sie mit "
                               "„Speichern unter...“.")
                    .arg(result.message, QDir::toNativeSeparators(path_)),
                {}};
    loaded = readJournal(false);
    baseMissing_ = journaling_ = writable_;
    loaded.message = QStringLiteral("%1\n\nDie beschädigte Arbeitskopie wurde als „%2“ aufbewahrt.")
                         .arg(result.message, QDir::toNativeSeparators(kept)) +
                     (loaded.message.isEmpty() ? QString() : QStringLiteral("\n\n") + loaded.message);
    return loaded;
}

// A journal belongs to the working copy when it was started right after the working copy was written, or when
// it names the working copy's bytes. When it announced a rewrite whose bytes the working copy now holds, its
// changes are all in the working copy.
WorkingCopy::Loaded WorkingCopy::readJournal(bool readable) {
    const FileBytes read = readRegularFile(journalPath());
    if (read.result.status == FileResult::Status::NotOpened) {
        if (readable && writable_)
            return {false, startJournal(readChecksum_), {}};
        return {};
    }
    const JournalContents contents = read.result.ok() ? parseJournal(read.bytes) : JournalContents{};
    const FileStamp stamp = stampFile(path_, {});
    bool belongs = readable && contents.status != JournalContents::Status::NotJournal && sameFile(contents.base, stamp);
    bool compacted = false;
    const bool mayMatchBytes = stamp.exists && (stamp.size == contents.base.size || contents.compacted);
    if (readable && !belongs && contents.status != JournalContents::Status::NotJournal && mayMatchBytes) {
        JournalChecksumMatch checksum(path_, readChecksum_);
        compacted = contents.compacted && contents.compaction.size == stamp.size &&
                    checksum.matches(contents.compaction.checksum);
        belongs = !compacted && contents.base.size == stamp.size && checksum.matches(contents.base.checksum);
        if (compacted && writable_)
            return {false, startJournal(readChecksum_), {}};
    }
    if (!writable_)
        return {false, {}, belongs ? contents.entries : QList<QByteArray>()};
    // A journal of no changes loses nothing: it is started anew for the working copy as it is.
    // A damaged one may hold whole changes after the damage: it is set aside like any other.
    if (!belongs && contents.status != JournalContents::Status::NotJournal &&
        contents.status != JournalContents::Status::Damaged && contents.entries.isEmpty())
        return {false, readable ? startJournal(readChecksum_) : QString(), {}};
    if (!belongs) {
        const QString why =
            contents.status == JournalContents::Status::NotJournal
                ? QStringLiteral("Das Journal „%1“ ist unlesbar.").arg(QDir::toNativeSeparators(journalPath()))
                : QStringLiteral("Das Journal „%1“ gehört nicht zur Arbeitskopie „%2“: sie wurde ersetzt, etwa von "
                                 "einem anderen Programm oder aus einer Sicherung.")
                      .arg(QDir::toNativeSeparators(journalPath()), QDir::toNativeSeparators(path_));
        QString message = keepJournal(why + QStringLiteral(" Seine Änderungen wurden nicht übernommen."), false);
        if (writable_ && readable) {
            const QString started = startJournal(readChecksum_);
            if (!started.isEmpty())
                message += QStringLiteral("\n\n") + started;
        }
        return {false, message, {}};
    }
    QString message;
    if (contents.status == JournalContents::Status::Damaged)
        message = keepJournal(
            contents.entries.isEmpty()
                ? QStringLiteral("Das Journal „%1“ ist von der ersten Änderung an beschädigt; seine Änderungen wurden "
                                 "nicht übernommen.")
                      .arg(QDir::toNativeSeparators(journalPath()))
                : QStringLiteral("Das Journal „%1“ ist nach der %2. Änderung beschädigt; die Änderungen danach wurden "
                                 "nicht übernommen.")
                      .arg(QDir::toNativeSeparators(journalPath()))
                      .arg(contents.entries.size()),
            true);
    if (writable_) {
        base_ = std::make_unique<JournalBase>(baseOf(stamp, contents.base.checksum));
        journalChanges_ = !contents.entries.isEmpty();
        QString failure;
        journal_ = JournalFile::open(journalPath(), contents.validLength, failure);
        if (!journal_)
            message += (message.isEmpty() ? QString() : QStringLiteral("\n\n")) + failure;
    }
    return {false, message, contents.entries};
}

QString WorkingCopy::keepJournal(const QString& why, bool copy) {
    const QString kept = keepJournalAside(journalPath(), QDateTime::currentDateTime(), copy);
    if (!kept.isEmpty())
        return why + QStringLiteral(" Es wurde als „%1“ aufbewahrt.").arg(QDir::toNativeSeparators(kept));
    writable_ = false;
    return why + QStringLiteral(" Es konnte nicht beiseitegelegt werden; die Arbeitskopie wird in dieser Sitzung "
                                "nicht überschrieben. Ihre Änderungen sichern Sie mit „Speichern unter...“.");
}

QString WorkingCopy::replayStopped(qsizetype replayed, const Datenbestand& daten, const Origin& origin) {
    journal_.reset();
    const QString stopped = QStringLiteral("Die %1. Änderung des Journals „%2“ konnte nicht wiederholt werden; sie "
                                           "und die folgenden wurden nicht übernommen.")
                                .arg(replayed + 1)
                                .arg(QDir::toNativeSeparators(journalPath()));
    // A window that does not write leaves the journal to the one that does.
    if (!writable_)
        return stopped;
    QString message = keepJournal(stopped, false);
    // The history holds the steps replayed, which a new journal could not give back: the working copy is
    // written whole from now on.
    const QString failure = save(daten, origin);
    journaling_ = false;
    if (!failure.isEmpty())
        message += QStringLiteral("\n\n") + failure;
    return message;
}

QString WorkingCopy::startJournal(const QByteArray& checksum) {
    journal_.reset();
    journalChanges_ = false;
    const JournalBase base = baseOf(stampFile(path_, {}), checksum);
    const QByteArray header = journalHeader(base);
    const FileResult written = writeFileSafely(journalPath(), header);
    if (!written.ok())
        return written.message;
    base_ = std::make_unique<JournalBase>(base);
    QString failure;
    journal_ = JournalFile::open(journalPath(), header.size(), failure);
    return failure;
}

// The journal announces the rewrite before the new bytes replace the working copy, so that a start after a crash in
// between finds its changes in the working copy instead of applying them twice. Without that record, such a start
// sets the journal aside. A data file just written with the same data is copied, with the checksum made while it was
// written; otherwise the size and checksum of the record are made from the blocks as they are written.
QString WorkingCopy::replaceWorkingCopy(const Datenbestand& daten, const std::optional<WrittenFile>& same) {
    if (same) {
        if (const std::optional<QString> copied = copyOf(*same))
            return *copied;
    }
    FileChecksum summing;
    qint64 size = 0;
    QByteArray checksum;
    const FileResult written = writeFileSafely(
        path_,
        [&](const ByteSink& sink) {
            writeDatenbestand(daten, [&](QByteArrayView block) {
                summing.add(block);
                size += block.size();
                sink(block);
            });
        },
        [&] {
            checksum = summing.result();
            announceRewrite(size, checksum);
            return QString();
        });
    return written.ok() ? replaced(checksum) : written.message;
}

// Nothing when the file is no longer as it was written or cannot be read whole: then the data is written instead.
std::optional<QString> WorkingCopy::copyOf(const WrittenFile& same) {
    if (!same.stamp.exists || changedSince(same.path, same.stamp))
        return std::nullopt;
    FileBlocks file(same.path, maxReadableFileBytes);
    if (!file.opened().ok() || file.size() != same.stamp.size)
        return std::nullopt;
    bool unread = false;
    const FileResult written = writeFileSafely(
        path_,
        [&](const ByteSink& sink) {
            for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next())
                sink(block);
        },
        [&] {
            unread = !file.finish().ok() || changedSince(same.path, same.stamp);
            if (unread)
                return QStringLiteral("Die Datei „%1“ hat sich beim Lesen geändert.")
                    .arg(QDir::toNativeSeparators(same.path));
            announceRewrite(same.stamp.size, same.stamp.checksum);
            return QString();
        });
    if (unread)
        return std::nullopt;
    return written.ok() ? replaced(same.stamp.checksum) : written.message;
}

void WorkingCopy::announceRewrite(qint64 size, const QByteArray& checksum) {
    if (journal_)
        journal_->append(journalCompaction({size, 0, 0, 0, checksum}));
}

QString WorkingCopy::replaced(const QByteArray& checksum) {
    journal_.reset();
    baseMissing_ = false;
    return startJournal(checksum);
}

// A record that claims more unsaved changes is written before the data, one that claims fewer after it, so that
// a crash in between never hides changes the working copy holds. When the record cannot claim them, the working
// copy stays as it is: its journal still holds the changes, which a start offers back whatever the record says.
std::optional<QString> WorkingCopy::rewriteRefused(const Origin& origin) {
    if (!writable_)
        return QString();
    GetProgramDir(true);
    if (!claim())
        return keptOut_;
    if (origin.unsaved) {
        const QString failure = writeOrigin(origin);
        if (!failure.isEmpty())
            return failure;
    }
    unwritten_.clear();
    return std::nullopt;
}

QString WorkingCopy::rewritten(const QString& failure, const Origin& origin) {
    journaling_ = failure.isEmpty();
    current_ = failure.isEmpty();
    if (!failure.isEmpty() || origin.unsaved)
        return failure;
    const QString originFailure = writeOrigin(origin);
    // A record left naming the data before would offer the next changes as changes to that file.
    if (!originFailure.isEmpty() && QFile::remove(originPath())) {
        origin_ = {};
        originKnown_ = true;
    }
    return originFailure;
}

QString WorkingCopy::save(const Datenbestand& daten, const Origin& origin, const std::optional<WrittenFile>& same) {
    if (const std::optional<QString> refused = rewriteRefused(origin))
        return *refused;
    return rewritten(replaceWorkingCopy(daten, same), origin);
}

// Copying a file's bytes shares nothing with the window, which goes on with the data read meanwhile; the journal and
// the origin record are the copy's alone until `awaitCopy`. Memory that runs out fails the copy like a full disk,
// for the next command to report. Where no thread can be started, it is copied at once.
QString WorkingCopy::copyInBackground(const WrittenFile& read, const Origin& origin) {
    if (const std::optional<QString> refused = rewriteRefused(origin))
        return *refused;
    const auto copy = [this, read, origin]() -> std::optional<QString> {
        try {
            const std::optional<QString> copied = copyOf(read);
            return copied ? std::optional<QString>(rewritten(*copied, origin)) : std::nullopt;
        } catch (const std::bad_alloc&) {
            return rewritten(memoryErrorMessage(), origin);
        }
    };
    copyingOrigin_ = origin;
    try {
        copying_ = std::async(std::launch::async, copy);
    } catch (const std::system_error&) {
        std::promise<std::optional<QString>> done;
        done.set_value(copy());
        copying_ = done.get_future();
    }
    return {};
}

std::optional<QString> WorkingCopy::awaitCopy(const Datenbestand& daten) {
    if (!copying_.valid())
        return std::nullopt;
    if (const std::optional<QString> copied = copying_.get())
        return copied;
    return rewritten(replaceWorkingCopy(daten, std::nullopt), copyingOrigin_);
}

bool WorkingCopy::holdsAsIs(const Origin& origin) const {
    return writable_ && journaling_ && journal_ && journal_->intact() && !journalChanges_ && current_ &&
           unwritten_.isEmpty() && !baseMissing_ && base_ && sameFile(*base_, stampFile(path_, {})) && originKnown_ &&
           origin_ == origin;
}

QString WorkingCopy::record(const Datenbestand& daten, const Origin& origin, const QList<QByteArray>& entries) {
    if (!writable_)
        return {};
    unwritten_.append(entries);
    if (unwritten_.isEmpty())
        return {};
    current_ = false;
    GetProgramDir(true);
    if (!claim())
        return keptOut_;
    if (!journaling_) {
        // Written whole without a record that claims them, the changes would look saved to the next start.
        if (origin.unsaved) {
            const QString failure = writeOrigin(origin);
            if (!failure.isEmpty())
                return failure;
        }
        const QString failure = replaceWorkingCopy(daten, std::nullopt);
        if (!failure.isEmpty())
            return failure;
        unwritten_.clear();
        current_ = true;
        return origin.unsaved ? QString() : writeOrigin(origin);
    }
    // A working copy that another program replaced or removed meanwhile is written whole, as the window's data
    // wins; the journal no longer follows the history, so the working copy is written whole from now on.
    if (!baseMissing_ && (!base_ || !sameFile(*base_, stampFile(path_, {})))) {
        journaling_ = false;
        return record(daten, origin, {});
    }
    // A record that cannot claim the changes does not keep them out of the journal: what it holds is offered back
    // at the next start whatever the record says.
    const QString originFailure = origin.unsaved ? writeOrigin(origin) : QString();
    if (baseMissing_) {
        // The changes apply to the empty data the window started with.
        const QList<QByteArray> changes = std::exchange(unwritten_, {});
        const QString failure = replaceWorkingCopy(Datenbestand(), std::nullopt);
        unwritten_ = changes;
        if (!failure.isEmpty())
            return joined(originFailure, failure);
    }
    return joined(originFailure, appendUnwritten());
}

QString WorkingCopy::appendUnwritten() {
    if (!journal_) {
        journaling_ = false;
        return QStringLiteral("Das Journal „%1“ ist nicht geöffnet.").arg(QDir::toNativeSeparators(journalPath()));
    }
    QByteArray records;
    for (const QByteArray& entry : std::as_const(unwritten_))
        records += journalOperation(entry);
    const QString failure = journal_->append(records);
    if (!failure.isEmpty()) {
        // A journal that holds part of a record can take nothing more; the working copy is written whole.
        if (!journal_->intact())
            journaling_ = false;
        return failure;
    }
    unwritten_.clear();
    current_ = true;
    journalChanges_ = true;
    return {};
}

QString WorkingCopy::savedTo(const QString& file) {
    if (writable_ && QFileInfo::exists(path_) && claim())
        return writeOrigin({file, false});
    return {};
}

// Renamed rather than copied, so that it goes aside on a full disk too; it is closed first, as Windows renames no
// open file. A journal that stays but cannot be opened again no longer takes changes: the working copy is
// written whole from the next change on.
QString WorkingCopy::setChangesAside() {
    const qint64 length = QFileInfo(journalPath()).size();
    journal_.reset();
    const QString kept = keepJournalAside(journalPath(), QDateTime::currentDateTime(), false);
    if (kept.isEmpty()) {
        QString failure;
        journal_ = JournalFile::open(journalPath(), length, failure);
        journaling_ = journaling_ && journal_;
        return {};
    }
    journalChanges_ = false;
    return kept;
}

} // namespace tw
