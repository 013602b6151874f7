/*
 * Appends to a journal whose valid length the caller knows. Opening cuts off whatever lies beyond
 * that length, and each append writes at the length reached so far, syncs, and only then moves it
 * forward. A failed append therefore leaves the recorded length where it was.
 */
#include "engine/core/journalfile.h"

#include "engine/core/systemerror.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tw {

namespace {

QString cannotWrite(const QString& path, int error) {
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(path), systemErrorText(error));
}

} // namespace

JournalFile::~JournalFile() {
    ::close(fd_);
}

std::unique_ptr<JournalFile> JournalFile::open(const QString& path, qint64 length, QString& failure) {
    // Without O_CREAT the journal must already exist, and O_NOFOLLOW refuses a symbolic link in
    // its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        failure = cannotWrite(path, errno);
        return nullptr;
    }
    std::unique_ptr<JournalFile> file(new JournalFile(path, fd, length));
    if (::ftruncate(fd, static_cast<off_t>(length)) != 0) {
        failure = cannotWrite(path, errno);
        return nullptr;
    }
    return file;
}

QString JournalFile::append(const QByteArray& bytes) {
    if (!intact_)
        return cannotWrite(path_, EIO);
    int error = 0;
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t n = ::pwrite(fd_, bytes.constData() + written, static_cast<size_t>(bytes.size() - written),
                                   static_cast<off_t>(length_ + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            written += n;
    }
    if (error == 0 && ::fdatasync(fd_) != 0)
        error = errno;
    if (error != 0) {
        // With 100 bytes recorded and a failure after 10 more, the file is cut back to 100. If
        // even that fails, later appends are refused with EIO.
        intact_ = ::ftruncate(fd_, static_cast<off_t>(length_)) == 0;
        return cannotWrite(path_, error);
    }
    length_ += bytes.size();
    return {};
}

} // namespace tw
