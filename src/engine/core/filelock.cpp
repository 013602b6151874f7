#include "engine/core/filelock.h"

#include "engine/core/fileidentity.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace tw {

namespace {

// The kinds of holder as written into the lock file.
const QByteArray windowKind("tellerwerk");
const QByteArray commandLineKind("tellerwerk-cli");

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a holder wrote into the lock file; a process number of 0 when it wrote nothing readable.
struct HolderNote {
    qint64 pid = 0;
    QByteArray kind;
};

HolderNote readNote(const QString& lockPath) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.read(256).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return {};
    return {pid, lines.value(1)};
}

} // namespace

FileLock::FileLock(const QString& path, LockHolder holder, std::chrono::milliseconds wait)
    : lockPath_(resolvedFilePath(path) + QStringLiteral(".lock")), holder_(holder) {
    take(wait);
}

FileLock::~FileLock() {
    if (fd_ < 0)
        return;
    // The name goes while the lock is still held, so that a writer waiting on this file finds it gone and makes a
    // new one instead of taking a lock nobody checks any more.
    struct stat opened {};
    struct stat named {};
    const QByteArray path = QFile::encodeName(lockPath_);
    if (::fstat(fd_, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameInode(opened, named))
        ::unlink(path.constData());
    ::close(fd_);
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
    if (fd_ < 0)
        take(std::chrono::milliseconds(0));
    return held();
}

bool FileLock::tryOnce() {
    heldByAnother_ = false;
    const QByteArray path = QFile::encodeName(lockPath_);
    // A lock that was let go between opening and locking has lost its name; then the current name is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Another user's lock file can still be locked, only not written.
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            heldByAnother_ = errno == EWOULDBLOCK;
            ::close(fd);
            return false;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameInode(opened, named)) {
            const QByteArray owner = QByteArray::number(::getpid()) + '\n' +
                                     (holder_ == LockHolder::Window ? windowKind : commandLineKind) + '\n';
            // The note is only for messages; a lock whose note cannot be written holds all the same.
            static_cast<void>(::ftruncate(fd, 0) == 0 &&
                              ::pwrite(fd, owner.constData(), size_t(owner.size()), 0) == owner.size());
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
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

} // namespace tw
