// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/ScatterBox.h"

#include "painting/scatterlayout.h"
#include "painting/scatterpainter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

namespace tw {

// Draws a scatter chart over the whole widget and answers which point lies under a position.
// Painting and hit testing each start from the same data, rectangle, resolution and locale and
// keep no layout between them, so a resize or a new chart leaves nothing stale.
ScatterBox::ScatterBox(const QLocale& locale, QWidget* parent) : QWidget(parent), locale_(locale) {
    setMinimumSize(240, 160);
}

void ScatterBox::setChart(ScatterData shown) {
    data_ = std::move(shown);
    update();
}

QString ScatterBox::recipeAt(QPoint position) const {
    const ScatterLayout layout = scatterLayout(data_, rect(), logicalDpiX(), locale_, measureOn(*this));
    // A negative index means no point there; event() then gets an empty name and hides the tip.
    const int index = layout.pointAt(position);
    return index < 0 ? QString() : data_.points[index].name;
}

bool ScatterBox::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString name = recipeAt(help->pos());
    if (name.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), name, this);
    return true;
}

void ScatterBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawScatter(painter, rect(), logicalDpiX(), data_, locale_);
}

} // namespace tw
