// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw {

// The distances of a list printout in device pixels, derived from the printer's resolution.
struct PrintDistances {
    int margin = 0;        // about 15 mm: left and top margin, and the bottom limit's distance from the page end
    int gap = 0;           // about 5 mm: the space after each column
    double gridOffset = 0; // about 2.5 mm: how far a cell's grid box begins left of its text
    int penWidth = 0;      // about 0.25 mm, at least one pixel: the grid lines
};

// Margin and gap round to the nearest pixel with halves to the even neighbour; the grid offset stays unrounded.
PrintDistances printDistances(int dpi);

} // namespace tw
