#pragma once

#include <cstddef>

namespace tw {

// Has the system provide the memory pages of a large block that is about to be written whole, in one call instead
// of one page fault for each page on first touch; the pages read as before. Small blocks, and systems without such
// a call, are left as they are.
void provideMemoryPages(void* block, std::size_t bytes) noexcept;

} // namespace tw
