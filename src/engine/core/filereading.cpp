/*
 * Reads a regular file whole into memory, up to a size limit, and tells the ways this can fail
 * apart by status. The path is used only to open the file; kind and size are then asked of the
 * open descriptor, so the checks and the reading concern the same file even if the path meanwhile
 * names another. Memory is taken only once kind and size have passed.
 */
#include "engine/core/filereading.h"

#include "engine/core/descriptor.h"
#include "engine/core/dynaarray.h"
#include "engine/core/systemerror.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace tw {

namespace {

FileBytes failed(const QString& message) {
    return {{FileResult::Status::Failed, message}, {}};
}

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString cannotRead = QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2");
    // Not blocking, so that opening a pipe nobody writes to returns at once and is refused below.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return {{FileResult::Status::NotOpened, {}}, {}};
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return failed(cannotRead.arg(shown, systemErrorText(errno)));
    // A folder can be opened for reading, so it gets past the open above and is recognised only
    // here.
    if (S_ISDIR(info.st_mode))
        return {{FileResult::Status::NotOpened, {}}, {}};
    if (!S_ISREG(info.st_mode))
        return failed(QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(shown));
    if (info.st_size > maxBytes)
        return failed(QStringLiteral("Die Datei „%1“ ist mit %2 Bytes zu groß; gelesen werden Dateien bis %3 Bytes.")
                          .arg(shown)
                          .arg(info.st_size)
                          .arg(maxBytes));

    FileBytes read;
    try {
        read.bytes.resize(info.st_size);
    } catch (const std::bad_alloc&) {
        return {{FileResult::Status::OutOfMemory, cannotRead.arg(shown, memoryErrorMessage())}, {}};
    }
    // A file that shrank meanwhile ends where its bytes end; one that grew is read as it was measured.
    qsizetype done = 0;
    while (done < read.bytes.size()) {
        const ssize_t n = ::read(file.fd(), read.bytes.data() + done, static_cast<size_t>(read.bytes.size() - done));
        // A signal interrupted the call before any byte arrived, so the same position is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(cannotRead.arg(shown, systemErrorText(errno)));
        if (n == 0)
            break;
        done += n;
    }
    // If 100 bytes were measured and the file ended after 60, this cuts off the 40 that were never
    // filled.
    read.bytes.truncate(done);
    return read;
}

} // namespace tw
