// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printtext.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

namespace tw {

// One point to be named in the scatter chart: its mark's centre, its name and how much it sold, which decides
// whose name is placed first.
struct LabelledPoint {
    QPoint centre;
    QString name;
    double portionen = 0;
};

// The captions of the scatter chart's marks.
struct MarkLabels {
    QList<PlacedText> labels; // one per point, in the points' order: its name, its number in bold, or no text
    QList<QLine> leaders;     // from a mark to its number, where the number had to stand away from the mark
    QList<int> numbered;      // the points that carry a number, in the order of their numbers 1, 2, …
    qsizetype unlabelled = 0; // points left without a caption: no room near their marks, or numbers used up
};

// Names every point beside its mark (right, left, above, below or on a diagonal), the best sellers first, where
// the name stays inside `plot` and touches neither another caption nor another mark. A point whose name finds no
// such place gets the next number instead, placed by the same rules beside its mark or, with a leader line, up to
// eight line heights away; at most `maxNumbers` numbers are given.
MarkLabels placeMarkLabels(const QList<LabelledPoint>& points, const QRect& plot, int radius, int gap,
                           const MeasureText& measure, qsizetype maxNumbers);

} // namespace tw
