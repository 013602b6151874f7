#include "engine/core/memorypages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace tw {

void provideMemoryPages(void* block, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    // Below sixteen pages the faults cost little; the pages at either end may hold other allocations and are
    // left out.
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (bytes < 16 * page)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // Kernels before 5.14 do not know the advice and refuse it; the pages then come with the first touch.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace tw
