// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPaintDevice;
class QPainter;

namespace tw {

// Paints on the device with a painter of its own: `draw` paints and the painter ends, which finishes the document.
// Returns false when the painter cannot begin or end. When memory runs out while painting or finishing, the
// unfinished document is abandoned without the painter finishing it (which would need memory too, and Qt's painter
// cannot pass an exception out of its destructor), and std::bad_alloc goes on to the caller; the device is then
// left to be thrown away, not painted again.
bool paintSafely(QPaintDevice& device, const std::function<void(QPainter&)>& draw);

// Throws std::bad_alloc unless the memory that finishing a document needs is free now. Qt compresses each page
// through two buffers of 16 MiB, and neither it nor the font configuration that the first text loads checks every
// allocation, so painting starts, and a painter ends, only where this room is free.
void expectRoomToPaint();

} // namespace tw
