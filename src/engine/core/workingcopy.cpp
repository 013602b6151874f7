#include "engine/core/workingcopy.h"

#include "engine/core/datafile.h"
#include "engine/core/datafolder.h"
#include "engine/core/filelock.h"
#include "engine/core/filereading.h"
#include "engine/core/safewrite.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tw {

WorkingCopy::WorkingCopy() : path_(workingCopyPath(false)) {}

WorkingCopy::~WorkingCopy() = default;

QString WorkingCopy::lockedMessage() const {
    return QStringLiteral("Die Arbeitskopie „%1“ wird schon von %2 benutzt (Sperrdatei „%3“). Dieses Fenster "
                          "überschreibt sie nicht; Ihre Änderungen sichern Sie mit „Speichern unter...“.")
        .arg(QDir::toNativeSeparators(path_), lock_->holderText(), QDir::toNativeSeparators(lock_->lockPath()));
}

bool WorkingCopy::claim() {
    if (!lock_)
        lock_ = std::make_unique<FileLock>(path_, LockHolder::Window, std::chrono::milliseconds(0));
    else
        lock_->retry();
    return !lock_->heldByAnother();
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

void WorkingCopy::writeOrigin(const Origin& origin) {
    if (originKnown_ && origin == origin_)
        return;
    const QByteArray record = origin.file.toUtf8() + '\n' + (origin.unsaved ? "1" : "0") + '\n';
    if (writeFileSafely(originPath(), record).ok()) {
        origin_ = origin;
        originKnown_ = true;
    }
}

WorkingCopy::Loaded WorkingCopy::load(Datenbestand& daten) {
    // The lock needs the data folder, which only writing creates; without it, the first write takes the lock.
    const bool usedElsewhere = QFileInfo(path_).dir().exists() && !claim();
    const FileResult result = LoadOptionsFile(daten, path_);
    if (result.ok())
        readOrigin();
    if (usedElsewhere) {
        writable_ = false;
        return {result.ok(), lockedMessage()};
    }
    switch (result.status) {
    case FileResult::Status::Ok:
        return {true, {}};
    case FileResult::Status::NotOpened:
        return {};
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
    writable_ = !kept.isEmpty();
    if (writable_)
        return {false, QStringLiteral("%1\n\nDie beschädigte Arbeitskopie wurde als „%2“ aufbewahrt.")
                           .arg(result.message, QDir::toNativeSeparators(kept))};
    return {false, QStringLiteral("%1\n\nDie beschädigte Arbeitskopie „%2“ konnte nicht beiseitegelegt werden. Sie "
                                  "wird in dieser Sitzung nicht überschrieben; Ihre Änderungen sichern Sie mit "
                                  "„Speichern unter...“.")
                       .arg(result.message, QDir::toNativeSeparators(path_))};
}

// A record that claims more unsaved changes is written before the data, one that claims fewer after it, so that
// a crash in between never hides changes the working copy holds.
QString WorkingCopy::save(const Datenbestand& daten, const Origin& origin) {
    if (!writable_)
        return {};
    GetProgramDir(true);
    if (!claim()) {
        writable_ = false;
        return lockedMessage();
    }
    if (origin.unsaved)
        writeOrigin(origin);
    const FileResult result = SaveOptionsFile(daten, path_);
    if (result.ok() && !origin.unsaved)
        writeOrigin(origin);
    return result.message;
}

void WorkingCopy::savedTo(const QString& file) {
    if (writable_ && QFileInfo::exists(path_) && claim())
        writeOrigin({file, false});
}

} // namespace tw
