// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/console.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tw::native {

// Without a console (output into a file or a pipe) the code page is 0 and nothing changes.
Utf8Console::Utf8Console() : previousCodePage_(GetConsoleOutputCP()) {
    if (previousCodePage_ != 0 && previousCodePage_ != CP_UTF8)
        SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    if (previousCodePage_ != 0 && previousCodePage_ != CP_UTF8)
        SetConsoleOutputCP(previousCodePage_);
}

} // namespace tw::native
