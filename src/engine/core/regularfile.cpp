/*
 * Opens a file for reading if it is a regular one within a size limit, and can tell afterwards
 * whether it changed meanwhile. The constructor settles the outcome in `opened_` and, on success,
 * notes size and change time. Reads then go through the same descriptor, and the final comparison
 * uses those two noted values, so it means something only after a successful opening.
 */
#include "engine/core/regularfile.h"

#include "engine/core/descriptor.h"
#include "engine/core/systemerror.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tw {

namespace {

// macOS names the time of the last change differently.
qint64 changedNs(const struct stat& info) {
#ifdef __APPLE__
    const struct timespec& changed = info.st_mtimespec;
#else
    const struct timespec& changed = info.st_mtim;
#endif
    return qint64(changed.tv_sec) * 1000000000 + changed.tv_nsec;
}

} // namespace

struct RegularFile::Handle {
    explicit Handle(int fd) : file(fd) {}
    Descriptor file;
};

RegularFile::RegularFile(const QString& path, qint64 maxBytes) : shown_(QDir::toNativeSeparators(path)) {
    // Not blocking, so that opening a pipe nobody writes to returns at once and is refused below.
    handle_ = std::make_unique<Handle>(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!handle_->file.valid()) {
        // The message stays empty: whatever the reason, a failed open is told by its status alone.
        opened_ = {FileResult::Status::NotOpened, {}};
        return;
    }
    struct stat info {};
    // Asking the descriptor instead of the path makes the checks apply to the very file that will
    // be read.
    if (::fstat(handle_->file.fd(), &info) != 0) {
        opened_ = {
            FileResult::Status::Failed,
            QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(shown_, systemErrorText(errno))};
        return;
    }
    // Opening a directory read-only succeeds, so it has to be caught here.
    if (S_ISDIR(info.st_mode)) {
        opened_ = {FileResult::Status::NotOpened, {}};
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        opened_ = {FileResult::Status::Failed,
                   QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(shown_)};
        return;
    }
    // The limit itself is allowed: with 1000, a file of 1000 bytes passes and one of 1001 is
    // refused.
    if (info.st_size > maxBytes) {
        opened_ = {FileResult::Status::Failed,
                   QStringLiteral("Die Datei „%1“ ist mit %2 Bytes zu groß; gelesen werden Dateien bis %3 Bytes.")
                       .arg(shown_)
                       .arg(info.st_size)
                       .arg(maxBytes)};
        return;
    }
    size_ = info.st_size;
    changedNs_ = changedNs(info);
}

// Defaulted here, where Handle is complete, so that destroying it closes the descriptor.
RegularFile::~RegularFile() = default;

// May deliver fewer bytes than `max`; 0 means the end of the file. On -1 the error is kept for
// `readError`.
qint64 RegularFile::read(char* into, qint64 max) {
    for (;;) {
        const ssize_t n = ::read(handle_->file.fd(), into, static_cast<size_t>(max));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            readErrno_ = errno;
            return -1;
        }
    }
}

QString RegularFile::readError() const {
    return QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(shown_, systemErrorText(readErrno_));
}

bool RegularFile::unchangedSinceOpened() const {
    struct stat info {};
    return ::fstat(handle_->file.fd(), &info) == 0 && info.st_size == size_ && changedNs(info) == changedNs_;
}

} // namespace tw
