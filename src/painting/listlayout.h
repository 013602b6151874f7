// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"
#include "painting/listcolumns.h"
#include "painting/printtext.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tw {

// One printed page of a list: its texts and the grid boxes of its rows. A box's left(), top(), right() and
// bottom() are the coordinates of its four sides; neighbouring boxes share their vertical sides.
struct ListPage {
    QList<PlacedText> texts;
    QList<QRect> gridBoxes;
};

struct ListPrintLayout {
    bool turned = false;     // printed on the page turned by a quarter
    int penWidth = 1;        // of the grid lines
    QList<int> columnWidths; // one for every column of the list, the same on every page
    QList<ListPage> pages;   // all pages of the first band of columns, then those of each further band
};

// The title line of the first page: the title, a blank and the date in the locale's short format with a
// four-digit year ("Zutaten 14.12.2025").
QString printTitleLine(const QString& title, QDate date, const QLocale& locale);

// Lays a list out on `page` at `dpi`, with the columns of listColumns: the first page of every band carries the
// title line, then the extra lines (each taking one line, however many it wraps to), the column captions and the
// rows with their grid. A page ends before a row when that row, as tall as the row above it, would reach the bottom
// margin; each further page begins with the column captions. Every band breaks its pages before the same rows, as a
// row is as tall as its tallest cell in any band. Texts wrap as cellLines breaks them; rows are never split. When
// there is more than one page, each carries "Seite N von M" centred in the bottom margin.
ListPrintLayout listPrintLayout(const QString& titleLine, const QStringList& extraLines, const TextTable& table,
                                const PrintPage& page, int dpi, const MeasureText& measure);

} // namespace tw
