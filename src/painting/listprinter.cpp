// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/listprinter.h"

#include "painting/listlayout.h"
#include "painting/printtext.h"
#include "painting/safepainting.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace tw {
namespace {

QPageLayout::Orientation turnedOrientation(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The printable area of the device's page as it is set up, and of the same paper turned.
PrintPage printPageOf(const QPagedPaintDevice& device) {
    QPageLayout turned = device.pageLayout();
    turned.setOrientation(turnedOrientation(turned.orientation()));
    return {QSize(device.width(), device.height()), turned.paintRectPixels(device.logicalDpiX()).size()};
}

void paintPage(QPainter& painter, const ListPage& page, int penWidth) {
    for (const PlacedText& text : page.texts)
        drawPlacedText(painter, text);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QRect& box : page.gridBoxes) {
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
}

bool paintPages(QPagedPaintDevice& printer, const ListPrintLayout& printout) {
    return paintSafely(printer, [&printer, &printout](QPainter& painter) {
        for (int i = 0; i < printout.pages.size(); ++i) {
            if (i > 0)
                printer.newPage();
            paintPage(painter, printout.pages[i], printout.penWidth);
        }
    });
}

} // namespace

bool DruckeListView(QPagedPaintDevice& printer, const QString& title, const TextTable& listview1,
                    const QStringList& str, const QLocale& locale, QDate today) {
    const QString titleLine = printTitleLine(title, today, locale);
    const MeasureText measure = measureOn(printer);
    const PrintPage page = printPageOf(printer);
    const QPageLayout setUp = printer.pageLayout();
    ListPrintLayout printout = listPrintLayout(titleLine, str, listview1, page, printer.logicalDpiX(), measure);
    // A printer that cannot turn its page gets the list laid out on the page as it is.
    if (printout.turned && !printer.setPageOrientation(turnedOrientation(setUp.orientation())))
        printout = listPrintLayout(titleLine, str, listview1, {page.size, page.size}, printer.logicalDpiX(), measure);
    const bool printed = paintPages(printer, printout);
    // The window prints every job on one printer, so the next job finds it as it was set up.
    printer.setPageLayout(setUp);
    return printed;
}

bool printTablePrintout(QPagedPaintDevice& printer, const TablePrintout& printout, const QLocale& locale, QDate today) {
    return DruckeListView(printer, printout.title, printout.table, printout.lines, locale, today);
}

} // namespace tw
