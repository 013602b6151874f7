/*
 * Sends memory errors through one replaceable handler and provides the process-wide block
 * allocator.
 */
#include "core/dynaarray.h"

#include <cstdio>

namespace tw {

namespace {
void writeToStderr(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
MemoryErrorHandler memoryErrorHandler = &writeToStderr;
} // namespace

void setMemoryErrorHandler(MemoryErrorHandler handler) {
    // A null handler brings back the output to stderr, so reportMemoryError can call the pointer
    // without a check.
    memoryErrorHandler = handler ? handler : &writeToStderr;
}

void reportMemoryError(const QString& message) {
    memoryErrorHandler(message);
}

BlockAllocator& BlockAllocator::system() {
    static BlockAllocator allocator;
    return allocator;
}

} // namespace tw
