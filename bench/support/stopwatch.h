// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace tw::bench {

// Seconds of wall time since `start`, for the parts of a benchmark timed by hand.
inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace tw::bench
