// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw::native {

// While it lives, a Windows console shows the program's output as UTF-8, which is how the command-line tool writes
// its German texts; the console's own code page comes back afterwards. Elsewhere terminals take UTF-8 as it is,
// and it does nothing.
class Utf8Console final {
public:
#ifdef _WIN32
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned previousCodePage_ = 0;
#endif
};

} // namespace tw::native
