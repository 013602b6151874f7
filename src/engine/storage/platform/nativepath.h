// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tw::native {

// A path or a text as the system's calls take them: UTF-16 for the wide Windows calls, elsewhere bytes in the
// file system's encoding. The platform layer is plain C++, so its Windows half builds and runs without Qt.
#ifdef _WIN32
using NativeString = std::wstring;
#else
using NativeString = std::string;
#endif
using Path = NativeString;

} // namespace tw::native
