// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/memorypages.h"

#include <QByteArray>

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tw {

void provideMemoryPages(void* block, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    // Below sixteen pages the faults cost little. The advice takes whole pages: those that lie wholly in the block.
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    if (bytes < 16 * page)
        return;
    char* const start = static_cast<char*>(block);
    const std::size_t intoFirstPage = reinterpret_cast<std::uintptr_t>(start) % page;
    char* const first = start + (intoFirstPage == 0 ? 0 : page - intoFirstPage);
    char* const end = start + bytes - reinterpret_cast<std::uintptr_t>(start + bytes) % page;
    // Kernels before 5.14 do not know the advice and refuse it; the pages then come with the first touch.
    ::madvise(first, static_cast<std::size_t>(end - first), MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

void expectFreeMemory(std::size_t bytes) {
    QByteArray reserved;
    reserved.reserve(static_cast<qsizetype>(bytes));
}

} // namespace tw
