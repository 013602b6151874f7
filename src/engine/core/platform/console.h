#pragma once

namespace tw::native {

// While it lives, a Windows console shows the program's output as UTF-8, which is how the command-line tool writes
// its German texts; the console's own code page comes back afterwards. Elsewhere terminals take UTF-8 as it is.
class Utf8Console final {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
#ifdef _WIN32
    unsigned previousCodePage_ = 0;
#endif
};

} // namespace tw::native
