#include "engine/core/safewrite.h"

#include "engine/core/descriptor.h"
#include "engine/core/fileidentity.h"
#include "engine/core/systemerror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tw {

namespace {

FileResult cannotWrite(const QString& fname, int error) {
    return {FileResult::Status::Failed, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                                            .arg(QDir::toNativeSeparators(fname), systemErrorText(error))};
}

// Writes every byte, repeating after interruptions and short writes; returns 0 or the system's error.
int writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        written += n;
    }
    return 0;
}

// Temporary files are named ".NAME.XXXXXXXX.tmp" beside the file NAME they replace. Where that would be longer
// than a name may be, NAME is replaced by sixteen hexadecimal digits of a hash of it.
constexpr qsizetype randomLength = 8;
const QLatin1String tempSuffix(".tmp");

QString tempPrefix(const QString& base) {
    constexpr qsizetype added = 2 + randomLength + 4;
    if (QFile::encodeName(base).size() + added <= NAME_MAX)
        return QLatin1Char('.') + base + QLatin1Char('.');
    const QByteArray hash = QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QLatin1Char('.') + QString::fromLatin1(hash) + QLatin1Char('.');
}

bool isTempName(const QString& name, const QString& base) {
    const QString prefix = tempPrefix(base);
    return name.size() == prefix.size() + randomLength + tempSuffix.size() && name.startsWith(prefix) &&
           name.endsWith(tempSuffix);
}

// A writer holds a lock on its temporary file until it is renamed; one that nobody holds was left by a writer
// that died, and is removed.
void removeStaleTemporaries(const QDir& folder, const QString& base) {
    // Every entry is looked at: a name filter would read brackets in the file's own name as a pattern.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isTempName(name, base))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.valid() && ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A new temporary file, locked by its writer; `fd` is -1 and `error` says why when it could not be made.
struct Temporary {
    QByteArray path;
    int fd = -1;
    int error = 0;
};

Temporary createTemporary(const QDir& folder, const QString& base) {
    constexpr int attempts = 16;
    static const QLatin1String letters("abcdefghijklmnopqrstuvwxyz0123456789");
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QString name = tempPrefix(base);
        for (qsizetype i = 0; i < randomLength; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(static_cast<int>(letters.size())));
        name += tempSuffix;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {{}, -1, errno};
        // Another writer's clean-up may have taken the file before it was locked; then it starts over.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            sameInode(opened, named))
            return {path, fd, 0};
        ::close(fd);
    }
    return {{}, -1, EEXIST};
}

// Devices, pipes and terminals take the bytes as they come; they are opened without blocking so that a pipe
// nobody reads fails at once instead of hanging.
FileResult writeIntoDevice(const QString& fname, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fname);
    const Descriptor device(::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.valid())
        return cannotWrite(fname, errno);
    const int flags = ::fcntl(device.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(device.fd(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return cannotWrite(fname, errno);
    if (const int error = writeAll(device.fd(), bytes))
        return cannotWrite(fname, error);
    return {};
}

void syncFolder(const QDir& folder) {
    // Best effort: a file system that cannot sync folders has nothing to lose by it.
    const Descriptor dir(
        ::open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.fd());
}

} // namespace

FileResult writeFileSafely(const QString& fname, const QByteArray& bytes) {
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(fname).constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return cannotWrite(fname, EISDIR);
    if (exists && !S_ISREG(existing.st_mode))
        return writeIntoDevice(fname, bytes);
    // A file the user made read-only stays as it is.
    if (exists && ::access(QFile::encodeName(fname).constData(), W_OK) != 0)
        return cannotWrite(fname, errno);
    // Replacing a file that has further names would leave those names with the old file: two files from one.
    if (exists && existing.st_nlink > 1)
        return {FileResult::Status::Failed,
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Sie hat weitere Namen (feste "
                               "Verknüpfungen), die beim Ersetzen eine eigene, alte Datei behielten. Speichern Sie "
                               "unter einem anderen Namen.")
                    .arg(QDir::toNativeSeparators(fname))};

    // A symbolic link stays and the file it names is replaced.
    const QFileInfo target(resolvedFilePath(fname));
    const QDir folder = target.absoluteDir();
    removeStaleTemporaries(folder, target.fileName());
    const Temporary temporary = createTemporary(folder, target.fileName());
    if (temporary.fd < 0)
        return cannotWrite(fname, temporary.error);
    const Descriptor temp(temporary.fd);
    int error = 0;
    // The new file keeps the old one's owner and group where the writer may give them (root may), then its
    // permissions, which a change of owner can clear.
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
        ::fchown(temp.fd(), existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
        error = errno;
    if (!error && exists && ::fchmod(temp.fd(), existing.st_mode & 07777) != 0)
        error = errno;
    if (!error)
        error = writeAll(temp.fd(), bytes);
    if (!error && ::fsync(temp.fd()) != 0)
        error = errno;
    if (!error && ::rename(temporary.path.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.path.constData());
        return cannotWrite(fname, error);
    }
    syncFolder(folder);
    return {};
}

} // namespace tw
