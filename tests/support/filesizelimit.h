// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tw::testing {

// Lets no file grow beyond a size while it lives, as a full medium would. A write beyond the limit raises SIGXFSZ,
// which ends a process that does not ignore it: the limit ignores it here while it lives, or leaves that to the
// program under test, which must ignore it at its start.
class FileSizeLimit {
public:
    enum class Signal { IgnoredHere, LeftToTheProgram };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::IgnoredHere) : signal_(signal) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        if (signal_ == Signal::IgnoredHere)
            previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        if (signal_ == Signal::IgnoredHere)
            std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    Signal signal_;
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace tw::testing
