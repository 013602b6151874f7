// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/allocationfaults.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace tw::testing {

namespace {

// The wrapped allocators are free functions with no object to ask, so the armed fault lives in
// these globals, and one fault can be armed at a time.
std::atomic<bool> armed{false};
std::atomic<int> made{0};
int failing = 0;
bool failed = false;

// True when this allocation is the one to fail.
bool failsNow() {
    // The order matters: unarmed calls stop at the first test and are not counted. The increment
    // gives each armed call its own number, so just one can match. With `failing` 3, calls 1 and 2
    // pass, call 3 fails and call 4 passes again; with 0 nothing matches, as the first number is
    // 1.
    if (!armed.load() || ++made != failing)
        return false;
    failed = true;
    return true;
}

} // namespace

AllocationFault::AllocationFault(int nth) {
    failing = nth;
    made = 0;
    failed = false;
    // Armed last, so that no allocation is counted against the values of an earlier fault.
    armed = true;
}

AllocationFault::~AllocationFault() {
    armed = false;
}

bool AllocationFault::injected() const {
    return failed;
}

int AllocationFault::calls() const {
    return made;
}

} // namespace tw::testing

// `-Wl,--wrap=NAME` sends the calls of NAME from the statically linked code here; __real_NAME is the allocator.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
void* __real__Znwm(std::size_t size);
void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;
void* __real__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);

void* __wrap__Znwm(std::size_t size) {
    // Plain operator new may not return null, so it reports failure by throwing; the wrappers
    // below return null instead.
    if (tw::testing::failsNow())
        throw std::bad_alloc();
    return __real__Znwm(size);
}

void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    return tw::testing::failsNow() ? nullptr : __real__ZnwmRKSt9nothrow_t(size, tag);
}

void* __wrap__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    return tw::testing::failsNow() ? nullptr : __real__ZnamRKSt9nothrow_t(size, tag);
}

void* __wrap_malloc(std::size_t size) {
    return tw::testing::failsNow() ? nullptr : __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    return tw::testing::failsNow() ? nullptr : __real_calloc(count, size);
}

// A failing call never reaches the allocator, so the old block stays valid and still belongs to
// the caller.
void* __wrap_realloc(void* block, std::size_t size) {
    return tw::testing::failsNow() ? nullptr : __real_realloc(block, size);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
}
