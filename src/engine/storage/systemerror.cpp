// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/systemerror.h"

#include "engine/storage/platform/nativetext.h"

namespace tw {

// Prefers the German text for the error's kind; the system describes the code only when there is
// none.
QString systemErrorText(const native::Error& error) {
    if (const char* german = native::germanErrorText(error.kind))
        return QString::fromUtf8(german);
    return fromNativeText(native::systemErrorMessage(error.code));
}

} // namespace tw
