// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagrampainter.h"

#include "painting/diagramlayout.h"
#include "painting/printtext.h"
#include "painting/safepainting.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace tw {

void drawdiagramm(QPainter& canvas, int left, int top, int width, int height, int dpi, const DiagramData& data,
                  const QLocale& locale) {
    // Texts are measured on the painter's own device, so `canvas` must already be active on one.
    const DiagramLayout layout =
        diagramLayout(data, QRect(left, top, width, height), dpi, locale, measureOn(*canvas.device()));
    // Pen and brush change below; the matching `restore` gives the caller its own back.
    canvas.save();
    canvas.fillRect(layout.area, Qt::white);
    for (const PlacedText& text : layout.monthCaptions)
        drawPlacedText(canvas, text);
    drawPlacedText(canvas, layout.title);
    drawPlacedText(canvas, layout.description);
    drawPlacedText(canvas, layout.unitLabel);

    const QPen pen(Qt::black, layout.penWidth);
    canvas.setPen(pen);
    canvas.drawPolyline(layout.axes);
    for (int i = 0; i < layout.ticks.size(); ++i) {
        // The pen is set anew for each tick, so the line does not depend on the state
        // `drawPlacedText` leaves behind.
        canvas.setPen(pen);
        canvas.drawLine(layout.ticks[i]);
        drawPlacedText(canvas, layout.tickLabels[i]);
    }

    canvas.setPen(pen);
    canvas.setBrush(Qt::red);
    // A positive bar ends above its baseline, at a smaller y: base 500 and end 300 give a height
    // of -200, which `normalized` turns into top 300, height 200.
    for (const DiagramBar& bar : layout.bars)
        canvas.drawRect(QRectF(QPointF(bar.left, bar.base), QPointF(bar.right, bar.end)).normalized());
    canvas.restore();
}

QString diagramJobTitle() {
    return QStringLiteral("Diagramm");
}

bool PrintDiagram(QPagedPaintDevice& printer, const DiagramData& data, const QLocale& locale) {
    return paintSafely(printer, [&printer, &data, &locale](QPainter& painter) {
        const int dpi = printer.logicalDpiX();
        const int margin = diagramMargin(dpi);
        // The margin comes off both sides: 600 dpi gives 354 pixels, so the diagram is 708
        // narrower and lower than the page.
        drawdiagramm(painter, margin, margin, printer.width() - 2 * margin, printer.height() - 2 * margin, dpi, data,
                     locale);
    });
}

} // namespace tw
