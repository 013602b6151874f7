#include "engine/core/filestamp.h"

#include "engine/core/filereading.h"
#include "engine/core/platform/nativefile.h"
#include "engine/core/platform/nativetext.h"

#include <QCryptographicHash>

namespace tw {

QByteArray fileChecksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

FileStamp stampFile(const QString& path, const QByteArray& bytes) {
    const native::Result<native::FileInfo> info = native::pathInfo(nativePath(path));
    if (!info.ok())
        return {};
    return {true, info.value.device, info.value.fileId, info.value.size, info.value.changedNs, fileChecksum(bytes)};
}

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
    const FileBytes bytes = readRegularFile(path);
    return !bytes.result.ok() || fileChecksum(bytes.bytes) != stamp.checksum;
}

} // namespace tw
