// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterlabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tw {
namespace {

// The places taken so far: a caption may go where it stays inside the plot and clear of every caption and mark.
class Room {
public:
    Room(const QList<LabelledPoint>& points, const QRect& plot, int radius) : plot_(plot) {
        for (const LabelledPoint& p : points)
            marks_.append(QRect(p.centre - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)));
    }

    // Whether `box` is free for a caption of the point at `own`, whose own mark it may touch.
    bool isFree(const QRect& box, qsizetype own) const {
        if (!plot_.contains(box))
            return false;
        const auto hits = [&box](const QRect& r) { return r.intersects(box); };
        if (std::any_of(taken_.begin(), taken_.end(), hits))
            return false;
        for (qsizetype i = 0; i < marks_.size(); ++i) {
            if (i != own && hits(marks_[i]))
                return false;
        }
        return true;
    }
    void take(const QRect& box) { taken_.append(box); }

private:
    QRect plot_;
    QList<QRect> marks_;
    QList<QRect> taken_;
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

// The first free place on rings ever further from the mark, each ring a line height beyond the last, until the
// rings have passed the whole plot.
std::optional<QRect> awayFromMark(const Room& room, qsizetype own, QPoint centre, QSize size, int radius, int gap,
                                  const QRect& plot) {
    const double step = std::max(1, size.height());
    const double reach = std::hypot(plot.width(), plot.height()) + size.width();
    for (double distance = radius + gap + step; distance <= reach; distance += step) {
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
    const QPoint start = centre + QPoint(static_cast<int>(std::lround(d.x() * radius / length)),
                                         static_cast<int>(std::lround(d.y() * radius / length)));
    return QLine(start, target);
}

} // namespace

MarkLabels placeMarkLabels(const QList<LabelledPoint>& points, const QRect& plot, int radius, int gap,
                           const MeasureText& measure) {
    MarkLabels result;
    result.labels.resize(points.size());
    Room room(points, plot, radius);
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
        bool named = false;
        for (const QRect& box : besideMark(p.centre, size, radius, nearGap)) {
            if (room.isFree(box, i)) {
                room.take(box);
                result.labels[i] = {PrintFont::Body, box.topLeft(), p.name};
                named = true;
                break;
            }
        }
        if (!named)
            unnamed.append(i);
    }

    for (const qsizetype i : unnamed) {
        const LabelledPoint& p = points[i];
        result.numbered.append(static_cast<int>(i));
        const QString number = QString::number(result.numbered.size());
        const QSize size = measure(PrintFont::BodyBold, number);
        const QList<QRect> beside = besideMark(p.centre, size, radius, nearGap);
        const auto near = std::find_if(beside.begin(), beside.end(), [&](const QRect& b) { return room.isFree(b, i); });
        QRect box = beside.first();
        if (near != beside.end()) {
            box = *near;
        } else if (const std::optional<QRect> away = awayFromMark(room, i, p.centre, size, radius, nearGap, plot)) {
            box = *away;
            result.leaders.append(leader(p.centre, radius, box));
        }
        // With no room left anywhere in the plot the number stands right of its mark all the same.
        room.take(box);
        result.labels[i] = {PrintFont::BodyBold, box.topLeft(), number};
    }
    return result;
}

} // namespace tw
