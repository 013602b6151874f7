// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw::testing {

// The `nth` allocation (counted from 1) of the program's own code fails while this lives: operator new throws
// std::bad_alloc, its nothrow forms and malloc, calloc and realloc return null (new[] is left out: Qt's QHash takes it
// in noexcept code of Qt's own headers). A test program linked with
// `-Wl,--wrap=...` for each of them (tests/sweep) sends the calls of the libraries it links statically (the
// engine, painting, window and command-line tool) here; Qt's allocations inside its own libraries pass, since Qt
// is not written to survive them. An `nth` of 0 only counts.
class AllocationFault final {
public:
    explicit AllocationFault(int nth);
    ~AllocationFault();
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;

    bool injected() const;
    // The allocations made so far.
    int calls() const;
};

} // namespace tw::testing
