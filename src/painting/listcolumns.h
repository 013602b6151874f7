// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"
#include "painting/printdistances.h"
#include "painting/printtext.h"

#include <QList>
#include <QSize>

namespace tw {

// The printable area of the printer's page in device pixels: as the printer is set up, and the same paper turned
// by a quarter.
struct PrintPage {
    QSize size;
    QSize turnedSize;
};

// How a list's columns go onto paper: whether on the turned page, the width of every column (the same on every
// page) and the columns of each band of pages, left to right.
struct ListColumns {
    bool turned = false;
    QList<int> widths;
    QList<QList<int>> bands;
};

// Measures every column of `table`, hidden ones too: the widest of its caption (in bold) and its cells, each as one
// line. Where the columns and their gaps do not fit between the margins of the page as set up, the list goes onto
// the turned page if that is wider. Where they do not fit there either, the widest columns narrow to a common
// limit, but none below its widest word (a blank separates words; a number cell is one word). Where even the widest
// words do not fit, the columns keep their widths and are printed in bands: each band holds the first column and
// as many of the next columns as fit beside it. There, the first column takes at most half the room and every
// other column at most the room beside it, so only a word wider than that can break.
ListColumns listColumns(const TextTable& table, const PrintPage& page, const PrintDistances& distances,
                        const MeasureText& measure);

} // namespace tw
