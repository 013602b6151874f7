// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printfonts.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;

namespace tw {

// The size of a text in one of the print fonts, in device pixels: its advance width and the font's line height.
// The layouts measure through this, so tests can give them fixed metrics.
using MeasureText = std::function<QSize(PrintFont font, const QString& text)>;

// Measures with the fonts as they come out on `device` (its resolution scales the point sizes).
MeasureText measureOn(const QPaintDevice& device);

// A text in a print font, placed by its top left corner. A turned text reads upwards, a quarter turn to the left;
// its corner is that of the box it then fills, as wide as the font's line height and as high as the text is wide.
struct PlacedText {
    PrintFont font = PrintFont::Body;
    QPoint topLeft;
    QString text;
    bool turned = false;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// The box a placed text fills, measured with `measure`.
QRect placedBox(const PlacedText& text, const MeasureText& measure);

// Draws a placed text in black on a transparent background.
void drawPlacedText(QPainter& painter, const PlacedText& text);

} // namespace tw
