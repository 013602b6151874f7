// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/DiagramBox.h"

#include "painting/diagrampainter.h"

#include <QPainter>

#include <utility>

namespace tw {

// Holds the diagram data and paints it over the whole widget; setDiagram only schedules a repaint,
// so several calls in a row can end in one paint.
DiagramBox::DiagramBox(const QLocale& locale, QWidget* parent) : QWidget(parent), locale_(locale) {
    setMinimumSize(240, 160);
}

void DiagramBox::setDiagram(DiagramData shown) {
    data_ = std::move(shown);
    update();
}

void DiagramBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawdiagramm(painter, 0, 0, width(), height(), logicalDpiX(), data_, locale_);
}

} // namespace tw
