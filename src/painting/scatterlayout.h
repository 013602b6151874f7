// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printtext.h"
#include "painting/scatterdata.h"

#include <QLine>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QPolygon>
#include <QRect>

namespace tw {

// One recipe's mark: a filled circle of the layout's radius around `centre`, in its class's colour.
struct ScatterMark {
    QPoint centre;
    MenuKlasse klasse = MenuKlasse::Keine;
    friend bool operator==(const ScatterMark&, const ScatterMark&) = default;
};

// One entry of the legend: a square in the class's colour and the class's name beside it.
struct LegendEntry {
    QRect swatch;
    MenuKlasse klasse = MenuKlasse::Keine;
    PlacedText name;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

// Everything the scatter chart draws, in device pixels.
struct ScatterLayout {
    QRect area;       // filled white
    QRect plot;       // the rectangle the points lie in
    int unit = 0;     // about 2 mm: tick length, gaps around the labels
    int penWidth = 0; // about 0.25 mm; 0 draws one device pixel wide
    int radius = 0;   // of a mark, about 1.2 mm
    PlacedText title;
    PlacedText description;
    PlacedText xCaption; // "Portionen", below the labels of the horizontal axis
    PlacedText yCaption; // "DB pro Portion", above the vertical axis, from the left edge of the area
    QPolygon axes;       // the vertical axis from the top down to the horizontal axis, then to the right
    QList<QLine> ticks;
    QList<PlacedText> tickLabels;
    QList<QLine> thresholds; // dashed: popularity upright, the average margin across
    QList<ScatterMark> marks;
    // One caption per point, in the points' order: its name beside its mark, or where the names would overlap its
    // number, which the numbered legend below the chart resolves.
    QList<PlacedText> markLabels;
    QList<QLine> leaders;        // from a mark to its number where the number stands away from it
    QList<PlacedText> numberKey; // "3 Kartoffelsalat" for each numbered point, in columns below "Portionen"
    QList<LegendEntry> legend;

    // The index of the point whose mark lies under `position`, the last drawn winning; −1 for none.
    int pointAt(QPoint position) const;
};

// Lays the chart out in `area` of a device with `dpi` horizontal dots per inch; axis labels in the general number
// format of `locale`.
ScatterLayout scatterLayout(const ScatterData& data, const QRect& area, int dpi, const QLocale& locale,
                            const MeasureText& measure);

} // namespace tw
