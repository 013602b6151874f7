// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/fileidentity.h"

#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativetext.h"

#include <QDir>
#include <QFileInfo>

namespace tw {

bool isSameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const native::Result<native::FileInfo> first = native::pathInfo(nativePath(a));
    const native::Result<native::FileInfo> second = native::pathInfo(nativePath(b));
    const bool firstExists = first.ok();
    const bool secondExists = second.ok();
    if (firstExists && secondExists)
        return native::sameFile(first.value, second.value);
    if (firstExists || secondExists)
        return false;
    return resolvedFilePath(a) == resolvedFilePath(b);
}

QString resolvedFilePath(const QString& path) {
    QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A link to a file that does not exist yet: follow the chain of links as far as it goes.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    // Its folder resolved as well, so that a name reached through a linked folder is the same name.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

} // namespace tw
