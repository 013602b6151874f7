#include "painting/listprinter.h"

#include "painting/listlayout.h"
#include "painting/printtext.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace tw {
namespace {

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

} // namespace

bool DruckeListView(QPagedPaintDevice& printer, const QString& title, const TextTable& listview1,
                    const QStringList& str, const QLocale& locale, QDate today) {
    const ListPrintLayout printout =
        listPrintLayout(printTitleLine(title, today, locale), str, listview1, QSize(printer.width(), printer.height()),
                        printer.logicalDpiX(), measureOn(printer));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < printout.pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        paintPage(painter, printout.pages[i], printout.penWidth);
    }
    return painter.end();
}

bool printTablePrintout(QPagedPaintDevice& printer, const TablePrintout& printout, const QLocale& locale, QDate today) {
    return DruckeListView(printer, printout.title, printout.table, printout.lines, locale, today);
}

} // namespace tw
