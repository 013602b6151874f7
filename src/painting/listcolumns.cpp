// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/listcolumns.h"

#include <algorithm>
#include <numeric>

namespace tw {
namespace {

struct ColumnNeeds {
    QList<int> measured; // the widest caption or cell as one line
    QList<int> least;    // the widest word
};

int widestWord(PrintFont font, const QString& text, const MeasureText& measure) {
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' ')))
        widest = std::max(widest, measure(font, word).width());
    return widest;
}

ColumnNeeds measureColumns(const TextTable& table, const MeasureText& measure) {
    ColumnNeeds needs;
    for (const TableColumn& column : table.columns) {
        needs.measured << measure(PrintFont::BodyBold, column.caption).width();
        needs.least << widestWord(PrintFont::BodyBold, column.caption, measure);
    }
    for (const QStringList& row : table.rows) {
        for (int i = 0; i < needs.measured.size(); ++i) {
            const QString cell = row.value(i);
            const int whole = measure(PrintFont::Body, cell).width();
            needs.measured[i] = std::max(needs.measured[i], whole);
            const bool number = table.columns[i].kind == ColumnKind::Number;
            needs.least[i] = std::max(needs.least[i], number ? whole : widestWord(PrintFont::Body, cell, measure));
        }
    }
    return needs;
}

// The space that columns of these widths take with their gaps.
int tableWidth(const QList<int>& widths, int gap) {
    return std::accumulate(widths.begin(), widths.end(), 0, [gap](int sum, int width) { return sum + gap + width; });
}

// Narrows the columns wider than a common limit to that limit, none below its least width, taking the widest limit
// with which the table fits `room`. The least widths fit.
QList<int> narrowed(const ColumnNeeds& needs, int room, int gap) {
    const auto limitedTo = [&needs](int limit) {
        QList<int> widths;
        for (int i = 0; i < needs.measured.size(); ++i)
            widths << std::max(needs.least[i], std::min(needs.measured[i], limit));
        return widths;
    };
    int fitting = 0;
    int tooWide = *std::max_element(needs.measured.begin(), needs.measured.end());
    while (tooWide - fitting > 1) {
        const int limit = fitting + (tooWide - fitting) / 2;
        if (tableWidth(limitedTo(limit), gap) <= room)
            fitting = limit;
        else
            tooWide = limit;
    }
    return limitedTo(fitting);
}

// Bands of columns on a page with `room` between the margins. The first column begins every band, so it takes at
// most half the room when other columns follow, and each of those at most the room beside it.
ListColumns inBands(bool turned, QList<int> widths, int room, int gap) {
    widths[0] = std::min(widths[0], (widths.size() > 1 ? room / 2 : room) - gap);
    const int beside = room - gap - widths[0];
    QList<QList<int>> bands{QList<int>{0}};
    int used = 0;
    for (int i = 1; i < widths.size(); ++i) {
        widths[i] = std::min(widths[i], beside - gap);
        if (bands.last().size() > 1 && used + gap + widths[i] > beside) {
            bands.append(QList<int>{0});
            used = 0;
        }
        bands.last().append(i);
        used += gap + widths[i];
    }
    return {turned, widths, bands};
}

} // namespace

ListColumns listColumns(const TextTable& table, const PrintPage& page, const PrintDistances& distances,
                        const MeasureText& measure) {
    const ColumnNeeds needs = measureColumns(table, measure);
    const int gap = distances.gap;
    const auto roomOn = [&distances](QSize size) { return std::max(0, size.width() - 2 * distances.margin); };
    QList<int> all(needs.measured.size());
    std::iota(all.begin(), all.end(), 0);

    if (tableWidth(needs.measured, gap) <= roomOn(page.size))
        return {false, needs.measured, {all}};
    const bool turned = page.turnedSize.width() > page.size.width();
    const int room = roomOn(turned ? page.turnedSize : page.size);
    if (tableWidth(needs.measured, gap) <= room)
        return {turned, needs.measured, {all}};
    if (tableWidth(needs.least, gap) <= room)
        return {turned, narrowed(needs, room, gap), {all}};
    return inBands(turned, needs.measured, room, gap);
}

} // namespace tw
