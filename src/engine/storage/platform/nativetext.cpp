// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativetext.h"

#include <QDir>
#include <QFile>

namespace tw {

// Both branches return a string that owns its characters, so the result outlives `path` and its
// c_str() can go to system calls.
native::Path nativePath(const QString& path) {
#ifdef _WIN32
    return QDir::toNativeSeparators(path).toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// Goes the opposite way to nativePath, but decodes bytes by the locale and leaves separators as
// they are.
QString fromNativeText(const native::NativeString& text) {
#ifdef _WIN32
    return QString::fromStdWString(text);
#else
    return QString::fromLocal8Bit(text);
#endif
}

} // namespace tw
