// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/listlayout.h"

#include "engine/text/datetext.h"
#include "painting/celllines.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

int lineHeight(const MeasureText& measure, PrintFont font) {
    return measure(font, QStringLiteral("L")).height();
}

// The lines of each cell of a row (or of the captions), one entry per column.
using RowLines = QList<QStringList>;

// How tall a row is: its tallest cell, where an empty cell takes one line.
int rowHeight(const RowLines& cells, int lineHeight) {
    int lines = 1;
    for (const QStringList& cell : cells)
        lines = std::max(lines, static_cast<int>(cell.size()));
    return lines * lineHeight;
}

// Places a list's texts and grid boxes: the rows of every page are found once, and each band of columns is laid
// out on those pages.
class ListLayouter final {
public:
    ListLayouter(const TextTable& table, const ListColumns& columns, QSize page, const PrintDistances& distances,
                 const MeasureText& measure)
        : measure_(measure), page_(page), distances_(distances), widths_(columns.widths),
          bodyLine_(lineHeight(measure, PrintFont::Body)), boldLine_(lineHeight(measure, PrintFont::BodyBold)) {
        for (int i = 0; i < widths_.size(); ++i)
            captions_ << cellLines(PrintFont::BodyBold, table.columns[i].caption, widths_[i], measure);
        for (const QStringList& row : table.rows) {
            RowLines cells;
            for (int i = 0; i < widths_.size(); ++i)
                cells << cellLines(PrintFont::Body, row.value(i), widths_[i], measure);
            rowHeights_ << rowHeight(cells, bodyLine_);
            rows_ << cells;
        }
    }

    QList<ListPage> pages(const QString& titleLine, const QStringList& extraLines, const QList<QList<int>>& bands) {
        const QList<int> starts = pageStarts(static_cast<int>(extraLines.size()));
        QList<ListPage> pages;
        for (const QList<int>& band : bands) {
            for (int p = 0; p < starts.size(); ++p) {
                ListPage page;
                int y = distances_.margin;
                if (p == 0)
                    y = placeTitle(page, titleLine, extraLines);
                y = placeHeader(page, band, y);
                const int end = p + 1 < starts.size() ? starts[p + 1] : static_cast<int>(rows_.size());
                for (int r = starts[p]; r < end; ++r) {
                    placeRow(page, band, r, y);
                    y += rowHeights_[r];
                }
                pages << page;
            }
        }
        if (pages.size() > 1)
            numberPages(pages);
        return pages;
    }

private:
    int headerHeight() const { return boldLine_ + rowHeight(captions_, boldLine_); }

    // The first row of each page. The next row is taken to be as tall as the one above it.
    QList<int> pageStarts(int extraLineCount) const {
        QList<int> starts{0};
        int y = distances_.margin + (2 + extraLineCount) * bodyLine_ + headerHeight();
        for (int r = 0; r < rowHeights_.size(); ++r) {
            y += rowHeights_[r];
            if (r + 1 < rowHeights_.size() && y + rowHeights_[r] >= page_.height() - distances_.margin) {
                starts << r + 1;
                y = distances_.margin + headerHeight();
            }
        }
        return starts;
    }

    // The title at the margins; the extra lines from two body lines below the top margin. Returns where the
    // captions begin.
    int placeTitle(ListPage& page, const QString& titleLine, const QStringList& extraLines) const {
        page.texts.append(PlacedText{PrintFont::Title, {distances_.margin, distances_.margin}, titleLine});
        int y = distances_.margin + 2 * bodyLine_;
        for (const QString& line : extraLines) {
            placeLines(page, PrintFont::Body,
                       cellLines(PrintFont::Body, line, page_.width() - 2 * distances_.margin, measure_),
                       distances_.margin, y);
            y += bodyLine_;
        }
        return y;
    }

    // The column captions in bold, without grid, followed by one empty line. Returns where the rows begin.
    int placeHeader(ListPage& page, const QList<int>& band, int y) const {
        int x = distances_.margin;
        for (const int column : band) {
            placeLines(page, PrintFont::BodyBold, captions_[column], x, y);
            x += distances_.gap + widths_[column];
        }
        return y + headerHeight();
    }

    void placeRow(ListPage& page, const QList<int>& band, int row, int y) const {
        int x = distances_.margin;
        for (const int column : band) {
            placeLines(page, PrintFont::Body, rows_[row][column], x, y);
            x += distances_.gap + widths_[column];
        }
        // Each box begins the grid offset left of its text and ends after the column's gap.
        x = distances_.margin;
        for (const int column : band) {
            const double left = x - distances_.gridOffset;
            const double right = left + widths_[column] + distances_.gap;
            page.gridBoxes.append(QRect(QPoint(static_cast<int>(std::nearbyint(left)), y),
                                        QPoint(static_cast<int>(std::nearbyint(right)), y + rowHeights_[row])));
            x += distances_.gap + widths_[column];
        }
    }

    void placeLines(ListPage& page, PrintFont font, const QStringList& lines, int x, int y) const {
        const int height = lineHeight(measure_, font);
        for (const QString& line : lines) {
            page.texts.append({font, {x, y}, line});
            y += height;
        }
    }

    // "Seite N von M" one line below the bottom limit, centred on the page.
    void numberPages(QList<ListPage>& pages) const {
        for (int i = 0; i < pages.size(); ++i) {
            const QString number = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages.size());
            const int x = (page_.width() - measure_(PrintFont::Body, number).width()) / 2;
            pages[i].texts.append({PrintFont::Body, {x, page_.height() - distances_.margin + bodyLine_}, number});
        }
    }

    const MeasureText& measure_;
    QSize page_;
    PrintDistances distances_;
    QList<int> widths_;
    int bodyLine_;
    int boldLine_;
    RowLines captions_;
    QList<RowLines> rows_;
    QList<int> rowHeights_;
};

} // namespace

QString printTitleLine(const QString& title, QDate date, const QLocale& locale) {
    return title + QLatin1Char(' ') + shortDateText(date, locale);
}

ListPrintLayout listPrintLayout(const QString& titleLine, const QStringList& extraLines, const TextTable& table,
                                const PrintPage& page, int dpi, const MeasureText& measure) {
    const PrintDistances distances = printDistances(dpi);
    const ListColumns columns = listColumns(table, page, distances, measure);
    ListLayouter layouter(table, columns, columns.turned ? page.turnedSize : page.size, distances, measure);
    return {columns.turned, distances.penWidth, columns.widths, layouter.pages(titleLine, extraLines, columns.bands)};
}

} // namespace tw
