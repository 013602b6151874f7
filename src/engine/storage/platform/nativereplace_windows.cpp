// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativereplace.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tw::native {

const std::size_t longestFileName = 255;

Temporary createHeldTemporary(const Path& path) {
    // Held by its handle: others may read it (once it has replaced the target) and rename it (which replacing the
    // target does), but not write it.
    File file(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid())
        return {std::move(file), {}, false};
    const DWORD error = GetLastError();
    return {File(), errorFromCode(long(error)), error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS};
}

void removeIfUnheld(const Path& path) {
    // Opening with no sharing fails while its writer has it open; otherwise closing deletes it.
    const File file(CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

Error keepOwnerAndPermissions(const File&, const FileInfo&) {
    return {};
}

Error replaceFile(const Path& from, const Path& to) {
    // A file that another program has open cannot be replaced until it lets go, and readers (a virus scanner, a
    // backup, this program's own reading) hold a file only for a moment: the replacement is tried for half a
    // second before the refusal counts.
    constexpr int attempts = 10;
    constexpr DWORD pauseMs = 50;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == attempts)
            return errorFromCode(long(error));
        Sleep(pauseMs);
    }
}

void syncFolder(const Path&) {}

} // namespace tw::native
