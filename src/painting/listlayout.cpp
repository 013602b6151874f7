#include "painting/listlayout.h"

#include "engine/core/datetext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw {
namespace {

// The list's 24th column keeps its measured width when the others have to share the page.
constexpr int keptColumn = 23;

int lineHeight(const MeasureText& measure, PrintFont font) {
    return measure(font, QStringLiteral("L")).height();
}

// The characters of a text, a surrogate pair kept together as one.
QStringList characters(const QString& text) {
    QStringList result;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        result << text.mid(i, length);
        i += length - 1;
    }
    return result;
}

// Places a list's texts and grid boxes page by page, keeping the vertical position.
class ListLayouter final {
public:
    ListLayouter(const MeasureText& measure, QSize page, const PrintDistances& distances, QList<int> widths)
        : measure_(measure), page_(page), distances_(distances), widths_(std::move(widths)) {
        pages_.append(ListPage{});
    }

    void placeTitle(const QString& titleLine) {
        current().texts.append(PlacedText{PrintFont::Title, {distances_.margin, distances_.margin}, titleLine});
    }

    // The extra lines start two body lines below the top margin; each takes one line, however long it is.
    void placeExtraLines(const QStringList& lines) {
        const int height = lineHeight(measure_, PrintFont::Body);
        y_ = distances_.margin + 2 * height;
        for (const QString& line : lines) {
            placeCell(PrintFont::Body, line, distances_.margin, page_.width() - 2 * distances_.margin);
            y_ += height;
        }
    }

    // The column captions in bold, without grid, followed by one empty line.
    void placeHeader(const QList<TableColumn>& columns) {
        const int height = lineHeight(measure_, PrintFont::BodyBold);
        int blockHeight = height;
        int x = distances_.margin;
        for (int i = 0; i < widths_.size(); ++i) {
            blockHeight = std::max(blockHeight, placeCell(PrintFont::BodyBold, columns[i].caption, x, widths_[i]));
            x += distances_.gap + widths_[i];
        }
        y_ += height + blockHeight;
    }

    void placeRows(const TextTable& table) {
        for (int r = 0; r < table.rows.size(); ++r) {
            const int height = placeRow(table.rows[r]);
            y_ += height;
            // The next row is taken to be as tall as this one.
            if (r + 1 < table.rows.size() && y_ + height >= page_.height() - distances_.margin) {
                pages_.append(ListPage{});
                y_ = distances_.margin;
                placeHeader(table.columns);
            }
        }
    }

    QList<ListPage> pages() const { return pages_; }

private:
    ListPage& current() { return pages_.last(); }

    int placeRow(const QStringList& cells) {
        int height = lineHeight(measure_, PrintFont::Body);
        int x = distances_.margin;
        for (int i = 0; i < widths_.size(); ++i) {
            height = std::max(height, placeCell(PrintFont::Body, cells.value(i), x, widths_[i]));
            x += distances_.gap + widths_[i];
        }
        // Each box begins the grid offset left of its text and ends after the column's gap.
        x = distances_.margin;
        for (const int width : widths_) {
            const int left = static_cast<int>(std::nearbyint(x - distances_.gridOffset));
            const int right = static_cast<int>(std::nearbyint(x - distances_.gridOffset + width + distances_.gap));
            current().gridBoxes.append(QRect(QPoint(left, y_), QPoint(right, y_ + height)));
            x += distances_.gap + width;
        }
        return height;
    }

    // Breaks a cell's text into lines where the next character would pass `width`, in the middle of a word too;
    // returns the cell's height. A text that is empty takes one line.
    int placeCell(PrintFont font, const QString& text, int x, int width) {
        const int height = lineHeight(measure_, font);
        int y = y_;
        int cellHeight = 0;
        QString line;
        for (const QString& character : characters(text)) {
            if (measure_(font, line + character).width() > width) {
                if (!line.isEmpty())
                    current().texts.append({font, {x, y}, line});
                cellHeight += height;
                y += height;
                line.clear();
            }
            line += character;
        }
        if (!line.isEmpty()) {
            current().texts.append({font, {x, y}, line});
            cellHeight += height;
        }
        return text.isEmpty() ? height : cellHeight;
    }

    const MeasureText& measure_;
    QSize page_;
    PrintDistances distances_;
    QList<int> widths_;
    QList<ListPage> pages_;
    int y_ = 0;
};

} // namespace

QString printTitleLine(const QString& title, QDate date, const QLocale& locale) {
    return title + QLatin1Char(' ') + shortDateText(date, locale);
}

QList<int> printColumnWidths(const TextTable& table, int pageWidth, const PrintDistances& distances,
                             const MeasureText& measure) {
    QList<int> widths;
    for (const TableColumn& column : table.columns)
        widths << measure(PrintFont::BodyBold, column.caption).width();
    for (const QStringList& row : table.rows) {
        for (int i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], measure(PrintFont::Body, row.value(i)).width());
    }

    const bool hasKeptColumn = widths.size() > keptColumn;
    const int sharing = static_cast<int>(widths.size()) - (hasKeptColumn ? 1 : 0);
    int needed = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (i != keptColumn)
            needed += distances.gap + widths[i];
    }
    const int kept = hasKeptColumn ? distances.gap + widths[keptColumn] : 0;
    const int available = pageWidth - 2 * distances.margin - kept;
    if (available < needed && sharing > 0) {
        // Integer division cuts toward zero, as the share's fractional part is dropped.
        const int share = available / sharing - distances.gap;
        for (int i = 0; i < widths.size(); ++i) {
            if (i != keptColumn)
                widths[i] = share;
        }
    }
    return widths;
}

ListPrintLayout listPrintLayout(const QString& titleLine, const QStringList& extraLines, const TextTable& table,
                                QSize page, int dpi, const MeasureText& measure) {
    const PrintDistances distances = printDistances(dpi);
    ListPrintLayout printout;
    printout.penWidth = distances.penWidth;
    printout.columnWidths = printColumnWidths(table, page.width(), distances, measure);

    ListLayouter layouter(measure, page, distances, printout.columnWidths);
    layouter.placeTitle(titleLine);
    layouter.placeExtraLines(extraLines);
    layouter.placeHeader(table.columns);
    layouter.placeRows(table);
    printout.pages = layouter.pages();
    return printout;
}

} // namespace tw
