// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/platform/nativefile.h"

#include <cstddef>

namespace tw::native {

// The longest name of a file in a folder, in units of NativeString.
extern const std::size_t longestFileName;

// A temporary file just made for writing, held by its writer until it is renamed, so that `removeIfUnheld`
// leaves it alone. When `tryAnotherName` is set, the name was taken (or the file taken away before it was held, or
// it could not be locked and was removed again) and `error` says so.
struct Temporary {
    File file;
    Error error;
    bool tryAnotherName = false;
};

Temporary createHeldTemporary(const Path& path);

// Removes a temporary file that no writer holds: one left behind by a writer that died.
void removeIfUnheld(const Path& path);

// Gives the new file the replaced file's owner and group where this program may (as root may) and its
// permissions. Windows keeps neither: the new file takes the folder's permissions.
Error keepOwnerAndPermissions(const File& file, const FileInfo& replaced);

// Puts the file `from` in the place of `to` in one step: a reader finds the old file or the new one.
Error replaceFile(const Path& from, const Path& to);

// Makes the folder's entries (a rename in it) survive a power cut, as far as the file system can; on Windows the
// rename itself is written through.
void syncFolder(const Path& folder);

} // namespace tw::native
