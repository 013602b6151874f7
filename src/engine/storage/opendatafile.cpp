// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/opendatafile.h"

#include "engine/storage/blocksource.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/filereading.h"
#include "engine/storage/safewrite.h"

#include <QFileInfo>

namespace tw {

// Loads and saves one data file and keeps in stamp_ its state when last read, written or adopted,
// against which later changes on disk are judged. Loading and saving compute the checksum from the
// blocks as they pass, so no second reading is needed; adopting has to read the file for it.
// written_ and read_ say where the stamp came from and are never both true.
OpenDataFile::OpenDataFile(const QString& path, bool locked) : path_(path) {
    if (locked)
        lock_.emplace(path, LockHolder::Window, std::chrono::milliseconds(0));
}

FileResult OpenDataFile::load(Datenbestand& daten) {
    FileBlocks file(path_, maxReadableFileBytes);
    if (!file.opened().ok())
        return file.opened();
    FileChecksum checksum;
    ChecksummedBlocks summed(file, checksum);
    const FileResult result = replaceFromBlocks(daten, summed);
    // A failed load keeps the earlier stamp, so changedElsewhere still compares with the state
    // known before.
    if (result.ok())
        stamp_ = stampFileWithChecksum(path_, checksum.result());
    written_ = false;
    read_ = result.ok();
    return result;
}

void OpenDataFile::adopt() {
    stamp_ = stampFileWithChecksum(path_, fileChecksumOf(path_));
    written_ = false;
    read_ = false;
}

QString OpenDataFile::keptOut() {
    if (!lock_ || lock_->retry() || !lock_->heldByAnother())
        return {};
    return lock_->usedByText(path_);
}

bool OpenDataFile::changedElsewhere() const {
    return changedSince(path_, stamp_);
}

bool OpenDataFile::unchangedOnDisk() const {
    // Both existence checks are needed: a file that was missing when stamped and is still missing
    // has not changed, yet it is not there either.
    return stamp_.exists && QFileInfo::exists(path_) && !changedSince(path_, stamp_);
}

FileResult OpenDataFile::save(const Datenbestand& daten) {
    if (lock_ && !lock_->retry())
        return {FileResult::Status::Failed,
                lock_->keptOutText(path_) + QStringLiteral("; sie wurde nicht gespeichert.")};
    // The checksum of the stamp is made from the blocks as they are written.
    FileChecksum checksum;
    const FileResult result = writeFileSafely(path_, [&](const ByteSink& sink) {
        writeDatenbestand(daten, [&](QByteArrayView block) {
            checksum.add(block);
            sink(block);
        });
    });
    if (result.ok())
        stamp_ = stampFileWithChecksum(path_, checksum.result());
    written_ = result.ok();
    // After a load, a failed save leaves read() answering and written() empty; a successful one
    // reverses that.
    read_ = read_ && !result.ok();
    return result;
}

std::optional<WrittenFile> OpenDataFile::written() const {
    if (!written_)
        return std::nullopt;
    return WrittenFile{path_, stamp_};
}

std::optional<WrittenFile> OpenDataFile::read() const {
    if (!read_)
        return std::nullopt;
    return WrittenFile{path_, stamp_};
}

} // namespace tw
