// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filestamp.h"

#include "engine/storage/blocksource.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/filereading.h"
#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativetext.h"

namespace tw {

QByteArray fileChecksumOf(const QString& path) {
    FileBlocks file(path, maxReadableFileBytes);
    if (!file.opened().ok())
        return {};
    FileChecksum checksum;
    // An empty block ends the loop, and finish() then decides whether the checksum counts: one
    // over part of the file is never returned.
    for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next())
        checksum.add(block);
    return file.finish().ok() ? checksum.result() : QByteArray();
}

FileStamp stampFile(const QString& path, const QByteArray& bytes) {
    return stampFileWithChecksum(path, FileChecksum::of(bytes));
}

// Size, time and identity are looked up now, while the checksum is the caller's, so call it right
// after reading or writing. Without file information the stamp has `exists` false.
FileStamp stampFileWithChecksum(const QString& path, const QByteArray& checksum) {
    const native::Result<native::FileInfo> info = native::pathInfo(nativePath(path));
    if (!info.ok())
        return {};
    return {true, info.value.device, info.value.fileId, info.value.size, info.value.changedNs, checksum};
}

// Goes from cheap to costly: the file is read only when its size matches but its identity or time
// of change differs.
bool changedSince(const QString& path, const FileStamp& stamp) {
    const native::Result<native::FileInfo> now = native::pathInfo(nativePath(path));
    if (!now.ok())
        return false;
    if (!stamp.exists)
        return true;
    const native::FileInfo& info = now.value;
    if (info.device == stamp.device && info.fileId == stamp.fileId && info.size == stamp.size &&
        info.changedNs == stamp.changedNs)
        return false;
    if (info.size != stamp.size)
        return true;
    const QByteArray checksum = fileChecksumOf(path);
    // A file that cannot be read counts as changed, since its bytes cannot be shown to be the
    // same.
    return checksum.isEmpty() || checksum != stamp.checksum;
}

} // namespace tw
