// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativepath.h"

#include <QString>

namespace tw {

// A path as the platform layer takes it: encoded for the file system, on Windows with its own separators.
native::Path nativePath(const QString& path);

// A text of the system's (its message for an error, a folder it reports) as Qt holds it.
QString fromNativeText(const native::NativeString& text);

} // namespace tw
