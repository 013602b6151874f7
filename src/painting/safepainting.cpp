// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/safepainting.h"

#include "engine/model/memorypages.h"

#include <QPaintEngine>
#include <QPainter>

#include <new>

namespace tw {

void expectRoomToPaint() {
    // The two page buffers with room for the fonts and the document's end.
    expectFreeMemory(std::size_t{48} << 20);
}

bool paintSafely(QPaintDevice& device, const std::function<void(QPainter&)>& draw) {
    QPainter painter;
    try {
        if (!painter.begin(&device))
            return false;
        draw(painter);
        // Ending writes the last page and embeds the fonts: memory that is short must be short before it starts.
        expectRoomToPaint();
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
