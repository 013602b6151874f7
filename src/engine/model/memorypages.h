// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace tw {

// Has the system provide the memory pages of a large block that is about to be written whole, in one call instead
// of one page fault for each page on first touch; the pages read as before. Small blocks, and systems without such
// a call, are left as they are.
void provideMemoryPages(void* block, std::size_t bytes) noexcept;

// Throws std::bad_alloc unless a block of `bytes` can be had now, for steps whose memory Qt does not check as it
// goes. The block is reserved, never written, so the check keeps no memory.
void expectFreeMemory(std::size_t bytes);

} // namespace tw
