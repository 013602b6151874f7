// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/filesizesignal.h"

#include <csignal>

namespace tw::native {

// Ignores SIGXFSZ for the whole process, so the write call itself fails with EFBIG; programs
// started through exec inherit this.
void reportFileSizeLimitAsFailure() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace tw::native
