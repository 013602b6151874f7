/*
 * Records what a file looked like and later tells whether its content has changed. A stamp joins
 * the file's metadata with a checksum of its bytes. The comparison goes from cheap to costly:
 * metadata first, then size alone, and the file is read only when these leave the question open.
 */
#include "engine/core/filestamp.h"

#include "engine/core/blocksource.h"
#include "engine/core/filereading.h"

#include <QFile>

#include <sys/stat.h>

namespace tw {

namespace {

bool statFile(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// macOS names the time of the last change differently.
qint64 changedNs(const struct stat& info) {
#ifdef __APPLE__
    const struct timespec& changed = info.st_mtimespec;
#else
    const struct timespec& changed = info.st_mtim;
#endif
    // Widened before multiplying, so that a 32-bit time cannot overflow: 2 s and 5 ns give
    // 2000000005.
    return qint64(changed.tv_sec) * 1000000000 + changed.tv_nsec;
}

} // namespace

QByteArray fileChecksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, fileChecksumAlgorithm);
}

QByteArray fileChecksumOf(const QString& path) {
    FileBlocks file(path, maxReadableFileBytes);
    if (!file.opened().ok())
        return {};
    QCryptographicHash checksum(fileChecksumAlgorithm);
    for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next())
        checksum.addData(block);
    // The blocks count only once `finish` reports success; an empty result means that there is no
    // checksum.
    return file.finish().ok() ? checksum.result() : QByteArray();
}

FileStamp stampFile(const QString& path, const QByteArray& bytes) {
    return stampFileWithChecksum(path, fileChecksum(bytes));
}

FileStamp stampFileWithChecksum(const QString& path, const QByteArray& checksum) {
    struct stat info {};
    if (!statFile(path, info))
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size, changedNs(info), checksum};
}

bool changedSince(const QString& path, const FileStamp& stamp) {
    struct stat info {};
    // A path that cannot be queried, for example because the file is gone, counts as unchanged.
    if (!statFile(path, info))
        return false;
    if (!stamp.exists)
        return true;
    if (info.st_dev == stamp.device && info.st_ino == stamp.inode && info.st_size == stamp.size &&
        changedNs(info) == stamp.changedNs)
        return false;
    if (info.st_size != stamp.size)
        return true;
    // The size is the same but the time or inode differs, as after rewriting identical bytes, so
    // the content decides. An unreadable file counts as changed.
    const QByteArray now = fileChecksumOf(path);
    return now.isEmpty() || now != stamp.checksum;
}

} // namespace tw
