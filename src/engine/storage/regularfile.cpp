// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/regularfile.h"

#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativetext.h"
#include "engine/storage/systemerror.h"

#include <QDir>

#include <cstddef>

namespace tw {

namespace {

// A file that could not be opened because the disk or the system failed, or another program holds it, may well be
// there: it is not passed over as missing, which would let a write replace it.
bool mayStillBeThere(const native::Error& error) {
    switch (error.kind) {
    case native::ErrorKind::InUse:
    case native::ErrorKind::InputOutput:
    case native::ErrorKind::DiskFull:
    case native::ErrorKind::QuotaExceeded:
    case native::ErrorKind::OutOfMemory:
    case native::ErrorKind::Other:
        return true;
    // The remaining kinds count as a file that is not there: the constructor then reports
    // NotOpened without a message.
    default:
        return false;
    }
}

} // namespace

struct RegularFile::Handle {
    native::File file;
};

// Checks in a fixed order: opened at all, info available, folder, other kind, size. The first
// check that fails sets `opened_` and returns, leaving `size_` and `changedNs_` unset by this
// body.
RegularFile::RegularFile(const QString& path, qint64 maxBytes) : shown_(QDir::toNativeSeparators(path)) {
    // Opening does not block on a pipe nobody writes to, so that one is refused below at once.
    native::OpenedFile opened = native::openForReading(nativePath(path));
    handle_ = std::make_unique<Handle>(Handle{std::move(opened.file)});
    if (!handle_->file.valid()) {
        opened_ = mayStillBeThere(opened.error)
                      ? FileResult{FileResult::Status::Failed, QStringLiteral("Die Datei „%1“ konnte nicht gelesen "
                                                                              "werden: %2")
                                                                   .arg(shown_, systemErrorText(opened.error))}
                      : FileResult{FileResult::Status::NotOpened, {}};
        return;
    }
    // Here the file did open, but its info could not be read, so neither its kind nor its size can
    // be judged.
    if (opened.error.failed()) {
        opened_ = {FileResult::Status::Failed, QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                                                   .arg(shown_, systemErrorText(opened.error))};
        return;
    }
    // A folder gets the same silent NotOpened as a missing file, while devices and pipes fail with
    // a message.
    if (opened.info.kind == native::FileKind::Folder) {
        opened_ = {FileResult::Status::NotOpened, {}};
        return;
    }
    if (opened.info.kind != native::FileKind::Regular) {
        opened_ = {FileResult::Status::Failed,
                   QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(shown_)};
        return;
    }
    // A file of exactly `maxBytes` is still accepted. The size is the one at opening; read() does
    // not enforce the limit if the file grows later.
    if (opened.info.size > maxBytes) {
        opened_ = {FileResult::Status::Failed,
                   QStringLiteral("Die Datei „%1“ ist mit %2 Bytes zu groß; gelesen werden Dateien bis %3 Bytes.")
                       .arg(shown_)
                       .arg(opened.info.size)
                       .arg(maxBytes)};
        return;
    }
    // Kept for unchangedSinceOpened(), which compares against these two values.
    size_ = opened.info.size;
    changedNs_ = opened.info.changedNs;
}

// Defined here, where Handle is a complete type, because destroying the unique_ptr needs its
// definition.
RegularFile::~RegularFile() = default;

// Returns the bytes read, possibly fewer than `max`, 0 at the end and -1 on failure, with the
// error kept for readError(). `max` must not be negative: the cast to size_t would turn it into a
// huge count.
qint64 RegularFile::read(char* into, qint64 max) {
    const native::ReadResult result = native::readSome(handle_->file, into, static_cast<std::size_t>(max));
    if (result.error.failed()) {
        readError_ = result.error;
        return -1;
    }
    return static_cast<qint64>(result.count);
}

QString RegularFile::readError() const {
    return QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(shown_, systemErrorText(readError_));
}

// Asks through the open handle, so it notices writing to this file but not another file renamed
// over its path. A failed query counts as changed.
bool RegularFile::unchangedSinceOpened() const {
    const native::Result<native::FileInfo> now = native::fileInfo(handle_->file);
    return now.ok() && now.value.size == size_ && now.value.changedNs == changedNs_;
}

} // namespace tw
