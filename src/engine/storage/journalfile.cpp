// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/journalfile.h"

#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativetext.h"
#include "engine/storage/systemerror.h"

#include <QDir>

namespace tw {

namespace {

// Keeps a journal file open and appends byte blocks to it, with length_ marking the end of what is
// known to be on disk. Opening refuses a file shorter than the given length and cuts off anything
// beyond it. An append writes, syncs and only then moves length_ forward. Failures come back as
// German messages, and an empty string from append means success.
QString cannotWrite(const QString& path, const native::Error& error) {
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(path), systemErrorText(error));
}

native::Error missingBytes() {
    return {native::ErrorKind::InputOutput, 0};
}

} // namespace

struct JournalFile::Handle {
    native::File file;
};

JournalFile::JournalFile(QString path, std::unique_ptr<Handle> handle, qint64 length)
    : path_(std::move(path)), handle_(std::move(handle)), length_(length) {}

JournalFile::~JournalFile() = default;

std::unique_ptr<JournalFile> JournalFile::open(const QString& path, qint64 length, QString& failure) {
    native::OpenedFile opened = native::openForAppend(nativePath(path));
    if (!opened.file.valid() || opened.error.failed()) {
        failure = cannotWrite(path, opened.error);
        return nullptr;
    }
    // The journal's first `length` bytes were written before; a file that lacks them is not that journal.
    if (opened.info.kind != native::FileKind::Regular || opened.info.size < length) {
        failure = cannotWrite(path, missingBytes());
        return nullptr;
    }
    const native::Error cut = native::truncate(opened.file, length);
    if (cut.failed()) {
        failure = cannotWrite(path, cut);
        return nullptr;
    }
    return std::unique_ptr<JournalFile>(
        new JournalFile(path, std::make_unique<Handle>(Handle{std::move(opened.file)}), length));
}

QString JournalFile::append(const QByteArray& bytes) {
    if (!intact_)
        return cannotWrite(path_, missingBytes());
    native::Error error = native::writeAll(handle_->file, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!error.failed())
        error = native::sync(handle_->file);
    if (error.failed()) {
        // If 30 bytes fail after 100 good ones, the file goes back to 100. A partial record left
        // in place would make parseJournal stop there and lose the records appended after it. The
        // message names the write or sync error, not that of the cut.
        intact_ = !native::truncate(handle_->file, length_).failed();
        return cannotWrite(path_, error);
    }
    length_ += bytes.size();
    return {};
}

} // namespace tw
