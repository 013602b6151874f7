/*
 * Measures and draws text with the same fonts from printFont, so a layout computed from measureOn
 * fits what drawPlacedText paints on the same device.
 */
#include "painting/printtext.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstddef>

namespace tw {

MeasureText measureOn(const QPaintDevice& device) {
    const QPaintDevice* target = &device;
    // In the order of PrintFont, whose value is the index below.
    const std::array<QFontMetrics, 3> metrics{QFontMetrics(printFont(PrintFont::Title), target),
                                              QFontMetrics(printFont(PrintFont::Body), target),
                                              QFontMetrics(printFont(PrintFont::BodyBold), target)};
    return [metrics](PrintFont font, const QString& text) {
        const QFontMetrics& m = metrics[static_cast<std::size_t>(font)];
        return QSize(m.horizontalAdvance(text), m.height());
    };
}

void drawPlacedText(QPainter& painter, const PlacedText& text) {
    painter.setFont(printFont(text.font));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText places the baseline, so the ascent moves it down from the top edge.
    painter.drawText(text.topLeft + QPoint(0, painter.fontMetrics().ascent()), text.text);
}

} // namespace tw
