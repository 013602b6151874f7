#pragma once

#include "engine/tables/texttable.h"
#include "painting/printdistances.h"
#include "painting/printtext.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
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
    int penWidth = 1;        // of the grid lines
    QList<int> columnWidths; // the same on every page
    QList<ListPage> pages;
};

// The title line of the first page: the title, a blank and the date in the locale's short format with a
// four-digit year ("Zutaten 14.12.2025").
QString printTitleLine(const QString& title, QDate date, const QLocale& locale);

// The width of every column of `table` on a page `pageWidth` pixels wide: the widest of its caption (in bold) and
// its cells (each as one line). When the columns and their gaps do not fit between the margins, all columns share
// the space equally, except the 24th column, which keeps its width; the share may be negative. Every column
// counts, hidden ones too, and there is no limit to their number.
QList<int> printColumnWidths(const TextTable& table, int pageWidth, const PrintDistances& distances,
                             const MeasureText& measure);

// Lays a list out on pages of `page` pixels at `dpi`: the title line on the first page, then the extra lines, the
// column captions and the rows with their grid. A page ends before a row when that row, as tall as the row above
// it, would reach the bottom margin; each further page begins with the column captions. Cell texts wrap character
// by character at the column's width; rows are never split.
ListPrintLayout listPrintLayout(const QString& titleLine, const QStringList& extraLines, const TextTable& table,
                                QSize page, int dpi, const MeasureText& measure);

} // namespace tw
