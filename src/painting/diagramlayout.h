// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/diagramdata.h"
#include "painting/printtext.h"

#include <QLine>
#include <QList>
#include <QLocale>
#include <QPolygon>
#include <QRect>

namespace tw {

// One month's bar: from x `left` to `right`, from the baseline `base` to `end`, which lies above the baseline for
// a positive value and below it for a negative one.
struct DiagramBar {
    int left = 0;
    int right = 0;
    int base = 0;
    int end = 0;
    friend bool operator==(const DiagramBar&, const DiagramBar&) = default;
};

// Everything the diagram draws, in device pixels.
struct DiagramLayout {
    QRect area;       // filled white
    int unit = 0;     // g, about 2 mm: tick length on each side of the axis, gaps around the labels
    int penWidth = 0; // about 0.25 mm; 0 draws one device pixel wide
    double axisMaximum = 0;
    PlacedText title;
    PlacedText description; // centred below the title
    PlacedText unitLabel;   // above the value axis's labels
    QList<PlacedText> monthCaptions;
    QPolygon axes;                // the value axis from the top down to the baseline, then the time axis to the right
    QList<QLine> ticks;           // eleven, from the top (the axis maximum) down to the baseline (0)
    QList<PlacedText> tickLabels; // beside the ticks, right-aligned before the axis
    QList<DiagramBar> bars;       // red with a black outline
};

// The margin of a printed diagram at `dpi`: about 15 mm.
int diagramMargin(int dpi);

// Lays the diagram out in `area` of a device with `dpi` horizontal dots per inch. Axis labels are written in the
// general number format of `locale`.
DiagramLayout diagramLayout(const DiagramData& data, const QRect& area, int dpi, const QLocale& locale,
                            const MeasureText& measure);

} // namespace tw
