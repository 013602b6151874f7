/*
 * Guards one window's reading and writing of the working copy. load reads the file and settles
 * whether this window may write it; save writes only while writable_ is true. The lock, once made,
 * stays in lock_ as long as the object lives.
 */
#include "core/workingcopy.h"

#include "core/datafile.h"
#include "core/datafolder.h"
#include "core/filelock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tw {

WorkingCopy::WorkingCopy() : path_(workingCopyPath(false)) {}

// Defined here, where FileLock is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
WorkingCopy::~WorkingCopy() = default;

QString WorkingCopy::lockedMessage() const {
    return QStringLiteral("Die Arbeitskopie „%1“ wird schon von einem anderen Tellerwerk-Fenster benutzt. Dieses "
                          "Fenster überschreibt sie nicht; Ihre Änderungen sichern Sie mit „Speichern unter...“.")
        .arg(QDir::toNativeSeparators(path_));
}

// Only the first call tries for the lock, without waiting. Later calls repeat its answer, so a
// window that found the lock taken does not get it afterwards.
bool WorkingCopy::claim() {
    if (!lock_)
        lock_ = std::make_unique<FileLock>(path_, std::chrono::milliseconds(0));
    return !lock_->heldByAnother();
}

WorkingCopy::Loaded WorkingCopy::load(Datenbestand& daten) {
    // The lock needs the data folder, which only writing creates; without it, the first write takes the lock.
    const bool usedElsewhere = QFileInfo(path_).dir().exists() && !claim();
    const FileResult result = LoadOptionsFile(daten, path_);
    // Comes before the handling of damage, so that a file another window is using is never
    // renamed. It has still been read into `daten`.
    if (usedElsewhere) {
        writable_ = false;
        return {result.ok(), lockedMessage()};
    }
    switch (result.status) {
    case FileResult::Status::Ok:
        return {true, {}};
    case FileResult::Status::NotOpened:
        return {};
    // Running out of memory does not show that the file is damaged, so it stays in place and is
    // only kept from being overwritten.
    case FileResult::Status::OutOfMemory:
        writable_ = false;
        return {false, QStringLiteral("%1\n\nDie Arbeitskopie wird in dieser Sitzung nicht überschrieben; Ihre "
                                      "Änderungen sichern Sie mit „Speichern unter...“.")
                           .arg(result.message)};
    case FileResult::Status::Damaged:
    case FileResult::Status::Failed:
        break;
    }
    const QString kept = keepDamagedWorkingCopy(path_, QDateTime::currentDateTime());
    // If the renaming failed, the damaged file is still at path_, and saving would destroy it.
    writable_ = !kept.isEmpty();
    if (writable_)
        return {false, QStringLiteral("%1\n\nDie beschädigte Arbeitskopie wurde als „%2“ aufbewahrt.")
                           .arg(result.message, QDir::toNativeSeparators(kept))};
    return {false, QStringLiteral("%1\n\nDie beschädigte Arbeitskopie „%2“ konnte nicht beiseitegelegt werden. Sie "
                                  "wird in dieser Sitzung nicht überschrieben; Ihre Änderungen sichern Sie mit "
                                  "„Speichern unter...“.")
                       .arg(result.message, QDir::toNativeSeparators(path_))};
}

QString WorkingCopy::save(const Datenbestand& daten) {
    // No message here: the user was told when writable_ became false.
    if (!writable_)
        return {};
    // The folder must exist before claim can create the lock file in it.
    GetProgramDir(true);
    if (!claim()) {
        writable_ = false;
        return lockedMessage();
    }
    return SaveOptionsFile(daten, path_).message;
}

} // namespace tw
