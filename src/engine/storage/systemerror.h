// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativeerror.h"

#include <QString>

namespace tw {

// The reason for a failed system call, as the user reads it: German for the failures a user can mend (full,
// read-only, forbidden or in use), otherwise the system's own text.
QString systemErrorText(const native::Error& error);

} // namespace tw
