/*
 * Routes memory errors to one shared handler, stderr by default, and supplies the standard block
 * allocator.
 */
#include "engine/core/dynaarray.h"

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
    // Puts back the handler found at construction, so nested scopes must end in reverse order or
    // an outdated handler would return.
    currentHandler() = std::move(previous_);
}

void reportMemoryError(const QString& message) {
    currentHandler()(message);
}

QString memoryErrorMessage() {
    return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
}

BlockAllocator& BlockAllocator::system() {
    static BlockAllocator allocator;
    return allocator;
}

} // namespace tw
