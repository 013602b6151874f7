// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/printtext.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstddef>

namespace tw {

// Measures and draws texts in the same print fonts, so that a layout computed with a device's
// metrics matches what is later painted on that device.
MeasureText measureOn(const QPaintDevice& device) {
    const QPaintDevice* target = &device;
    // The order must follow PrintFont, whose values index this array: Title 0, Body 1, BodyBold 2.
    const std::array<QFontMetrics, 3> metrics{QFontMetrics(printFont(PrintFont::Title), target),
                                              QFontMetrics(printFont(PrintFont::Body), target),
                                              QFontMetrics(printFont(PrintFont::BodyBold), target)};
    // The closure copies the metrics and keeps no reference to the device.
    return [metrics](PrintFont font, const QString& text) {
        const QFontMetrics& m = metrics[static_cast<std::size_t>(font)];
        return QSize(m.horizontalAdvance(text), m.height());
    };
}

QRect placedBox(const PlacedText& text, const MeasureText& measure) {
    const QSize size = measure(text.font, text.text);
    return QRect(text.topLeft, text.turned ? size.transposed() : size);
}

void drawPlacedText(QPainter& painter, const PlacedText& text) {
    painter.setFont(printFont(text.font));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText places the baseline, so the ascent is added to reach it from the top edge.
    const int ascent = painter.fontMetrics().ascent();
    if (!text.turned) {
        painter.drawText(text.topLeft + QPoint(0, ascent), text.text);
        return;
    }
    // Turned about the box's bottom left corner, the text's baseline runs upwards one ascent right of the box's edge.
    painter.save();
    // The origin moves first, then turns: a text 200 wide starts 200 below its corner and runs up
    // to it.
    painter.translate(text.topLeft + QPoint(0, painter.fontMetrics().horizontalAdvance(text.text)));
    painter.rotate(-90);
    painter.drawText(QPoint(0, ascent), text.text);
    painter.restore();
}

} // namespace tw
