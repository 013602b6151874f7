// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterlabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tw {
namespace {

// The places taken so far, kept in a grid of cells over the plot so that a place is checked against its
// neighbours only: a caption may go where it stays inside the plot and clear of every caption and mark.
class Room {
public:
    Room(const QList<LabelledPoint>& points, const QRect& plot, int radius, int cell)
        : plot_(plot), cell_(std::max(1, cell)), columns_(std::max(1, plot.width() / cell_ + 1)),
          rows_(std::max(1, plot.height() / cell_ + 1)), cells_(static_cast<qsizetype>(columns_) * rows_) {
        for (qsizetype i = 0; i < points.size(); ++i)
            insert({QRect(points[i].centre - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)), i});
    }

    // Whether `box` is free for a caption of the point at `own`, whose own mark it may touch.
    bool isFree(const QRect& box, qsizetype own) const {
        if (!plot_.contains(box))
            return false;
        const Span span = spanOf(box);
        for (int row = span.top; row <= span.bottom; ++row) {
            for (int column = span.left; column <= span.right; ++column) {
                for (const Taken& t : cells_[static_cast<qsizetype>(row) * columns_ + column]) {
                    if (t.mark != own && t.rect.intersects(box))
                        return false;
                }
            }
        }
        return true;
    }
    void take(const QRect& box) { insert({box, -1}); }

private:
    struct Taken {
        QRect rect;
        qsizetype mark = -1; // the point whose mark it is; −1 for a caption
    };
    struct Span {
        int left, top, right, bottom;
    };

    Span spanOf(const QRect& r) const {
        const auto column = [this](int x) { return std::clamp((x - plot_.left()) / cell_, 0, columns_ - 1); };
        const auto row = [this](int y) { return std::clamp((y - plot_.top()) / cell_, 0, rows_ - 1); };
        return {column(r.left()), row(r.top()), column(r.right()), row(r.bottom())};
    }
    void insert(const Taken& t) {
        const Span span = spanOf(t.rect);
        for (int row = span.top; row <= span.bottom; ++row) {
            for (int column = span.left; column <= span.right; ++column)
                cells_[static_cast<qsizetype>(row) * columns_ + column].append(t);
        }
    }

    QRect plot_;
    int cell_;
    int columns_;
    int rows_;
    QList<QList<Taken>> cells_;
};

// The places right beside a mark, in the order they are tried: right, left, above, below, then the diagonals.
QList<QRect> besideMark(QPoint centre, QSize size, int radius, int gap) {
    const int d = radius + gap;
    const int k = static_cast<int>(std::lround(d * 0.7));
    const int x = centre.x();
    const int y = centre.y();
    const int w = size.width();
    const int h = size.height();
    return {QRect(QPoint(x + d, y - h / 2), size),     QRect(QPoint(x - d - w, y - h / 2), size),
            QRect(QPoint(x - w / 2, y - d - h), size), QRect(QPoint(x - w / 2, y + d), size),
            QRect(QPoint(x + k, y - k - h), size),     QRect(QPoint(x - k - w, y - k - h), size),
            QRect(QPoint(x + k, y + k), size),         QRect(QPoint(x - k - w, y + k), size)};
}

// The first free place on rings ever further from the mark, each a line height beyond the last, up to eight line
// heights away: a number further off would no longer say which mark it belongs to.
std::optional<QRect> awayFromMark(const Room& room, qsizetype own, QPoint centre, QSize size, int radius, int gap) {
    const int step = std::max(1, size.height());
    for (int ring = 1; ring <= 8; ++ring) {
        const double distance = radius + gap + ring * step;
        const int directions = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * distance / step)));
        for (int i = 0; i < directions; ++i) {
            const double angle = 2 * std::numbers::pi * i / directions;
            const QPoint middle(centre.x() + static_cast<int>(std::lround(distance * std::cos(angle))),
                                centre.y() - static_cast<int>(std::lround(distance * std::sin(angle))));
            const QRect box(middle - QPoint(size.width() / 2, size.height() / 2), size);
            if (room.isFree(box, own))
                return box;
        }
    }
    return std::nullopt;
}

// A line from the edge of the mark to the nearest point of the caption's box.
QLine leader(QPoint centre, int radius, const QRect& box) {
    const QPoint target(std::clamp(centre.x(), box.left(), box.right()),
                        std::clamp(centre.y(), box.top(), box.bottom()));
    const QPoint d = target - centre;
    const double length = std::hypot(d.x(), d.y());
    if (length <= radius)
        return QLine(centre, target);
    const QPoint start = centre + QPoint(static_cast<int>(std::lround(d.x() * radius / length)),
                                         static_cast<int>(std::lround(d.y() * radius / length)));
    return QLine(start, target);
}

} // namespace

MarkLabels placeMarkLabels(const QList<LabelledPoint>& points, const QRect& plot, int radius, int gap,
                           const MeasureText& measure, qsizetype maxNumbers) {
    MarkLabels result;
    result.labels.resize(points.size());
    const int lineHeight = measure(PrintFont::Body, QStringLiteral("L")).height();
    Room room(points, plot, radius, 2 * lineHeight);
    const int nearGap = std::max(1, gap / 2);

    // The best sellers are named first, so that they keep their names where the chart is crowded.
    QList<qsizetype> order(points.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&points](qsizetype a, qsizetype b) { return points[a].portionen > points[b].portionen; });

    QList<qsizetype> unnamed;
    for (const qsizetype i : order) {
        const LabelledPoint& p = points[i];
        const QSize size = measure(PrintFont::Body, p.name);
        const QList<QRect> beside = besideMark(p.centre, size, radius, nearGap);
        const auto free = std::find_if(beside.begin(), beside.end(), [&](const QRect& b) { return room.isFree(b, i); });
        if (free == beside.end()) {
            unnamed.append(i);
            continue;
        }
        room.take(*free);
        result.labels[i] = {PrintFont::Body, free->topLeft(), p.name};
    }

    // Numbers go to the best sellers first. Where marks crowd, searching around each of hundreds of them costs more
    // than a chart may take, so the search ends after twice as many points as there are numbers to give.
    qsizetype searches = 2 * maxNumbers;
    for (const qsizetype i : unnamed) {
        if (result.numbered.size() == maxNumbers || searches-- <= 0) {
            ++result.unlabelled;
            continue;
        }
        const LabelledPoint& p = points[i];
        const QString number = QString::number(result.numbered.size() + 1);
        const QSize size = measure(PrintFont::BodyBold, number);
        const QList<QRect> beside = besideMark(p.centre, size, radius, nearGap);
        const auto near = std::find_if(beside.begin(), beside.end(), [&](const QRect& b) { return room.isFree(b, i); });
        const std::optional<QRect> box =
            near != beside.end() ? std::optional<QRect>(*near) : awayFromMark(room, i, p.centre, size, radius, nearGap);
        if (!box) {
            ++result.unlabelled;
            continue;
        }
        if (near == beside.end())
            result.leaders.append(leader(p.centre, radius, *box));
        room.take(*box);
        result.numbered.append(static_cast<int>(i));
        result.labels[i] = {PrintFont::BodyBold, box->topLeft(), number};
    }
    return result;
}

} // namespace tw
