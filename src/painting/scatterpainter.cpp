// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterpainter.h"

#include "painting/diagramlayout.h"
#include "painting/safepainting.h"
#include "painting/scatterlayout.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace tw {

// Draws the scatter chart with any painter and wraps the same drawing as a print job. Positions
// come from scatterLayout, measured on the device being painted, so the code here settles only
// colours, pens and drawing order. That order decides what covers what: thresholds lie under the
// marks, and the captions go on top.
QColor klassenFarbe(MenuKlasse klasse) {
    switch (klasse) {
    case MenuKlasse::Renner:
        return QColor(0x2e, 0x8b, 0x57);
    case MenuKlasse::Arbeitspferd:
        return QColor(0x1f, 0x5f, 0xbf);
    case MenuKlasse::Raetsel:
        return QColor(0xe0, 0x8a, 0x00);
    case MenuKlasse::Verlierer:
        return QColor(0xc0, 0x20, 0x20);
    case MenuKlasse::Keine:
        break;
    }
    // Reached by Keine and by any value outside the enumeration.
    return Qt::gray;
}

void drawScatter(QPainter& canvas, const QRect& area, int dpi, const ScatterData& data, const QLocale& locale) {
    const ScatterLayout layout = scatterLayout(data, area, dpi, locale, measureOn(*canvas.device()));
    canvas.save();
    canvas.fillRect(layout.area, Qt::white);
    drawPlacedText(canvas, layout.title);
    drawPlacedText(canvas, layout.description);
    drawPlacedText(canvas, layout.xCaption);
    drawPlacedText(canvas, layout.yCaption);
    const QPen pen(Qt::black, layout.penWidth);
    for (const LegendEntry& entry : layout.legend) {
        canvas.setPen(pen);
        canvas.setBrush(klassenFarbe(entry.klasse));
        canvas.drawRect(entry.swatch);
        drawPlacedText(canvas, entry.name);
    }
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolyline(layout.axes);
    for (const QLine& tick : layout.ticks)
        canvas.drawLine(tick);
    for (const PlacedText& label : layout.tickLabels)
        drawPlacedText(canvas, label);
    canvas.setPen(QPen(Qt::darkGray, layout.penWidth, Qt::DashLine));
    for (const QLine& line : layout.thresholds)
        canvas.drawLine(line);
    // Smoothing begins only now, for the circles and slanted leaders; restore() below takes it
    // back for the caller.
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(Qt::black, layout.penWidth));
    // Marks must be drawn in index order: pointAt searches from the end, so that where marks
    // overlap it finds the one on top.
    for (const ScatterMark& mark : layout.marks) {
        canvas.setBrush(klassenFarbe(mark.klasse));
        canvas.drawEllipse(mark.centre, layout.radius, layout.radius);
    }
    canvas.setPen(QPen(Qt::black, layout.penWidth));
    for (const QLine& line : layout.leaders)
        canvas.drawLine(line);
    for (const PlacedText& label : layout.markLabels)
        drawPlacedText(canvas, label);
    for (const PlacedText& entry : layout.numberKey)
        drawPlacedText(canvas, entry);
    canvas.restore();
}

// The job owns its data and locale, so it can run after the caller's are gone. Resolution and
// margin are read from the device when it runs: with a margin of 100, a page 2000 wide gives a
// chart 1800 wide.
PrintJob scatterPrintJob(ScatterData data, const QLocale& locale) {
    return {QStringLiteral("Menü-Analyse"), [data = std::move(data), locale](QPagedPaintDevice& device) {
                // Capturing by reference is fine here, since paintSafely calls the function before
                // it returns.
                return paintSafely(device, [&device, &data, &locale](QPainter& painter) {
                    const int dpi = device.logicalDpiX();
                    const int margin = diagramMargin(dpi);
                    drawScatter(painter,
                                QRect(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin), dpi,
                                data, locale);
                });
            }};
}

} // namespace tw
