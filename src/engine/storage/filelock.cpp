// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filelock.h"

#include "engine/storage/fileidentity.h"
#include "engine/storage/platform/nativelock.h"
#include "engine/storage/platform/nativetext.h"
#include "engine/storage/systemerror.h"

#include <QDir>

#include <thread>

namespace tw {

namespace {

// The kinds of holder as written into the lock file.
const QByteArray windowKind("tellerwerk");
const QByteArray commandLineKind("tellerwerk-cli");

// What a holder wrote into the lock file; a process number of 0 when it wrote nothing readable.
struct HolderNote {
    qint64 pid = 0;
    QByteArray kind;
};

HolderNote readNote(const QString& lockPath) {
    const std::string note = native::readLockNote(nativePath(lockPath), 256);
    const QList<QByteArray> lines = QByteArray::fromStdString(note).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return {};
    return {pid, lines.value(1)};
}

} // namespace

FileLock::FileLock(const QString& path, LockHolder holder, std::chrono::milliseconds wait)
    : lockPath_(resolvedFilePath(path) + QStringLiteral(".lock")), nativeLockPath_(nativePath(lockPath_)),
      holder_(holder) {
    take(wait);
}

FileLock::~FileLock() {
    native::releaseLock(lock_, nativeLockPath_);
}

void FileLock::take(std::chrono::milliseconds wait) {
    constexpr std::chrono::milliseconds pause(25);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // A window holds its lock for as long as it has the file open: waiting for it would be in vain.
    while (!tryOnce() && heldByAnother_ && readNote(lockPath_).kind != windowKind &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(pause);
}

bool FileLock::retry() {
    if (!lock_.valid())
        take(std::chrono::milliseconds(0));
    return held();
}

bool FileLock::tryOnce() {
    native::LockAttempt attempt = native::tryLock(nativeLockPath_);
    heldByAnother_ = attempt.state == native::LockState::HeldByAnother;
    failure_ = attempt.state == native::LockState::NotMade ? attempt.error : native::Error();
    if (attempt.state != native::LockState::Held)
        return false;
    lock_ = std::move(attempt.file);
    const QByteArray owner = QByteArray::number(qint64(native::processId())) + '\n' +
                             (holder_ == LockHolder::Window ? windowKind : commandLineKind) + '\n';
    // The note is only for messages; a lock whose note cannot be written holds all the same.
    native::writeLockNote(lock_, owner.toStdString());
    return true;
}

QString FileLock::holderText() const {
    const HolderNote note = readNote(lockPath_);
    if (note.pid == 0)
        return QStringLiteral("einem anderen Programm");
    if (note.kind == windowKind)
        return QStringLiteral("einem Tellerwerk-Fenster (Prozess %1)").arg(note.pid);
    if (note.kind == commandLineKind)
        return QStringLiteral("dem Befehl tellerwerk-cli (Prozess %1)").arg(note.pid);
    return QStringLiteral("einem anderen Programm (Prozess %1)").arg(note.pid);
}

QString FileLock::usedByText(const QString& path) const {
    return QStringLiteral("Die Datei „%1“ wird von %2 benutzt (Sperrdatei „%3“)")
        .arg(QDir::toNativeSeparators(path), holderText(), QDir::toNativeSeparators(lockPath_));
}

QString FileLock::failureText() const {
    if (held() || heldByAnother_)
        return {};
    // The reason stands in parentheses within a sentence of the caller's.
    QString reason = systemErrorText(failure_);
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString FileLock::keptOutText(const QString& path) const {
    if (heldByAnother_)
        return usedByText(path);
    return QStringLiteral("Die Datei „%1“ kann nicht gesperrt werden (Sperrdatei „%2“: %3)")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(lockPath_), failureText());
}

} // namespace tw
