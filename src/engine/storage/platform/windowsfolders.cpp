// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/windowsfolders.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tw::native {

// The shell allocates the path, so it is copied into the result before CoTaskMemFree, which also
// accepts the null left by a failure.
NativeString roamingAppDataFolder() {
    wchar_t* folder = nullptr;
    NativeString result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        result = folder;
    CoTaskMemFree(folder);
    return result;
}

} // namespace tw::native
