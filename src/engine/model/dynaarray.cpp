// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/dynaarray.h"

#include "engine/model/memorypages.h"

#include <cstdio>

namespace tw {

namespace {

void writeToStderr(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

MemoryErrorHandler& currentHandler() {
    static MemoryErrorHandler handler = &writeToStderr;
    return handler;
}

} // namespace

MemoryErrorScope::MemoryErrorScope(MemoryErrorHandler handler)
    : previous_(std::exchange(currentHandler(), std::move(handler))) {}

MemoryErrorScope::~MemoryErrorScope() {
    currentHandler() = std::move(previous_);
}

void reportMemoryError(const QString& message) {
    currentHandler()(message);
}

QString memoryErrorMessage() {
    return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
}

void* BlockAllocator::allocate(std::size_t bytes) noexcept {
    void* block = std::malloc(bytes);
    // The records are written into the block right away: one call for all its pages costs far less than a fault
    // for each page of fresh memory.
    if (block)
        provideMemoryPages(block, bytes);
    return block;
}

BlockAllocator& BlockAllocator::system() {
    static BlockAllocator allocator;
    return allocator;
}

} // namespace tw
