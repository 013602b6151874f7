// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/safepainting.h"

#include <QByteArray>
#include <QPaintEngine>
#include <QPainter>

#include <new>

namespace tw {

namespace {

// Ending writes the last page and the fonts. Qt compresses a page through two buffers of 16 MiB each and embeds the
// fonts with allocations it does not all check, so a painter ends only where this much memory is free; otherwise
// memory is short before the end starts, where it can still be handled.
constexpr qsizetype roomToEnd = qsizetype{48} << 20;

// Throws std::bad_alloc unless `bytes` can be allocated now; a reserved capacity is never written, so this costs
// no memory that stays.
void expectRoomFor(qsizetype bytes) {
    QByteArray room;
    room.reserve(bytes);
}

} // namespace

bool paintSafely(QPaintDevice& device, const std::function<void(QPainter&)>& draw) {
    QPainter painter;
    try {
        if (!painter.begin(&device))
            return false;
        draw(painter);
        expectRoomFor(roomToEnd);
        return painter.end();
    } catch (const std::bad_alloc&) {
        // The engine is let go unfinished: an engine that is no longer active is not ended, so the painter ends
        // without a further allocation.
        if (painter.isActive()) {
            painter.paintEngine()->setActive(false);
            painter.end();
        }
        throw;
    }
}

} // namespace tw
