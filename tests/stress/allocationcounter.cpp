// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress/allocationcounter.h"

#include <atomic>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TW_COUNT_WITH_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_COUNT_WITH_SANITIZER_HOOKS 1
#endif
#endif

namespace tw::stress {

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> countedBytes{0};
std::atomic<std::size_t> countedCalls{0};

void count(std::size_t bytes) {
    if (!counting.load(std::memory_order_relaxed))
        return;
    countedBytes.fetch_add(bytes, std::memory_order_relaxed);
    countedCalls.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

} // namespace tw::stress

#if defined(TW_COUNT_WITH_SANITIZER_HOOKS)

// AddressSanitizer owns malloc and operator new; it tells every allocation to the hooks installed here.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace tw::stress {

namespace {

void countAllocation(const volatile void*, std::size_t bytes) {
    count(bytes);
}

void ignoreRelease(const volatile void*) {}

void installCounter() {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(&countAllocation, &ignoreRelease);
    (void)installed;
}

} // namespace

} // namespace tw::stress

#else

// Without a sanitizer the C library's allocator is wrapped here: operator new, Qt's containers and the record
// arrays' blocks all come through these three, the C library's own names for its allocator.
extern "C" {
void* __libc_malloc(std::size_t bytes);               // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(std::size_t n, std::size_t size); // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* block, std::size_t bytes); // NOLINT(bugprone-reserved-identifier)

void* malloc(std::size_t bytes) noexcept {
    tw::stress::count(bytes);
    return __libc_malloc(bytes);
}

void* calloc(std::size_t n, std::size_t size) noexcept {
    tw::stress::count(n * size);
    return __libc_calloc(n, size);
}

void* realloc(void* block, std::size_t bytes) noexcept {
    tw::stress::count(bytes);
    return __libc_realloc(block, bytes);
}
}

namespace tw::stress {

namespace {

void installCounter() {}

} // namespace

} // namespace tw::stress

#endif

namespace tw::stress {

void startCountingAllocations() {
    installCounter();
    countedBytes = 0;
    countedCalls = 0;
    counting = true;
}

Allocations stopCountingAllocations() {
    counting = false;
    return {countedBytes.load(), countedCalls.load()};
}

} // namespace tw::stress
