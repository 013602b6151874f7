// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativepath.h"

namespace tw::native {

// Windows only: the user's roaming application data folder as the shell reports it
// ("C:\Users\NAME\AppData\Roaming"); empty when the shell reports none.
NativeString roamingAppDataFolder();

} // namespace tw::native
