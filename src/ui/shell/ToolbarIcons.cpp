// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace tw::toolbaricons {

namespace {

// Paints a fallback picture for each toolbar button on a transparent square of 32 by 32 and offers
// it to the icon theme lookup. Each public function passes a theme name and a drawing to
// themeIconOr, which sets up the painter, runs the drawing and returns the icon. The page and disk
// shapes scale with the rectangle they are given, so both save icons share one disk at two sizes.
// The other shapes use fixed coordinates within the square, so a change of its side means changing
// the drawings too.
constexpr int side = 32;
const QColor outline(60, 60, 60);

// The theme's icon `name`, or where the theme has none, the picture that `draw` paints.
QIcon themeIconOr(const QString& name, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(side, side);
    // A new pixmap's pixels are undefined until they are filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A drawing that needs another pen sets its own; the change ends with this painter.
    painter.setPen(QPen(outline, 1.5));
    draw(painter);
    painter.end();
    // The fallback is an argument of the lookup, so it is painted even where the theme has the
    // icon.
    return QIcon::fromTheme(name, QIcon(pixmap));
}

void drawPage(QPainter& painter, const QRectF& page) {
    // For the page of neu(), 18 wide from x 7 and y 3, the fold is 6.3: the top edge stops at x
    // 18.7 and the right edge starts at y 9.3.
    const qreal fold = page.width() * 0.35;
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({page.topLeft(), QPointF(page.right() - fold, page.top()),
                                   QPointF(page.right(), page.top() + fold), page.bottomRight(), page.bottomLeft()}));
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPolygon(
        QPolygonF({QPointF(page.right() - fold, page.top()), QPointF(page.right() - fold, page.top() + fold),
                   QPointF(page.right(), page.top() + fold)}));
}

void drawDisk(QPainter& painter, const QRectF& disk) {
    painter.setBrush(QColor(40, 90, 170));
    painter.drawRoundedRect(disk, 2, 2);
    painter.setBrush(Qt::white);
    // On a 24 by 24 disk at (4, 4) this area starts at (8.8, 16) and ends at y 26.8, just inside
    // the disk's lower edge at 28.
    painter.drawRect(QRectF(disk.left() + disk.width() * 0.2, disk.top() + disk.height() * 0.5, disk.width() * 0.6,
                            disk.height() * 0.45));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(QRectF(disk.left() + disk.width() * 0.28, disk.top(), disk.width() * 0.44, disk.height() * 0.32));
}

} // namespace

QIcon neu() {
    return themeIconOr(QStringLiteral("document-new"),
                       [](QPainter& painter) { drawPage(painter, QRectF(7, 3, 18, 26)); });
}

QIcon oeffnen() {
    return themeIconOr(QStringLiteral("document-open"), [](QPainter& painter) {
        painter.setBrush(QColor(214, 168, 46));
        painter.drawPolygon(QPolygonF(
            {QPointF(3, 8), QPointF(11, 8), QPointF(13, 11), QPointF(27, 11), QPointF(27, 26), QPointF(3, 26)}));
        // Painted second, so that it covers the lower part of the darker shape behind it.
        painter.setBrush(QColor(246, 206, 92));
        painter.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(27, 26)}));
    });
}

QIcon speichern() {
    return themeIconOr(QStringLiteral("document-save"),
                       [](QPainter& painter) { drawDisk(painter, QRectF(4, 4, 24, 24)); });
}

QIcon speichernUnter() {
    return themeIconOr(QStringLiteral("document-save-as"), [](QPainter& painter) {
        // Smaller than in speichern() and moved to the upper left, which leaves the lower right
        // corner for the orange shape painted over it.
        drawDisk(painter, QRectF(2, 2, 21, 21));
        painter.setPen(QPen(outline, 1));
        painter.setBrush(QColor(240, 150, 40));
        painter.drawPolygon(
            QPolygonF({QPointF(16, 28), QPointF(17, 24), QPointF(27, 14), QPointF(30, 17), QPointF(20, 27)}));
    });
}

QIcon drucken() {
    return themeIconOr(QStringLiteral("document-print"), [](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(9, 3, 14, 10));
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        painter.setBrush(Qt::white);
        // Comes after the grey body, whose lower edge at y 24 would otherwise run across this
        // sheet.
        painter.drawRect(QRectF(9, 20, 14, 9));
        painter.setPen(QPen(outline, 1));
        painter.drawLine(QPointF(11, 23.5), QPointF(21, 23.5));
        painter.drawLine(QPointF(11, 26), QPointF(19, 26));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 180, 75));
        painter.drawEllipse(QPointF(25, 16), 1.5, 1.5);
    });
}

} // namespace tw::toolbaricons
