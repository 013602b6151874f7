// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <utility>

namespace tw::stress {

// The heap allocations of a stretch of code: malloc, calloc, realloc and operator new alike, under
// AddressSanitizer or without it.
struct Allocations {
    std::size_t bytes = 0;
    std::size_t calls = 0;
};

void startCountingAllocations();
Allocations stopCountingAllocations();

// What `code` allocates; what it releases is not subtracted.
template <typename Code> Allocations allocationsOf(Code&& code) {
    startCountingAllocations();
    std::forward<Code>(code)();
    return stopCountingAllocations();
}

} // namespace tw::stress
