// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw::native {

// A write beyond the process's file-size limit then fails with "file too large" and is reported like any failed
// write, instead of ending the program with SIGXFSZ. For the start of each program; Windows has no such signal,
// and there it does nothing.
#ifdef _WIN32
inline void reportFileSizeLimitAsFailure() {}
#else
void reportFileSizeLimitAsFailure();
#endif

} // namespace tw::native
