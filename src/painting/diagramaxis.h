// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

namespace tw {

// The largest value of a diagram row: the greatest positive value, or 1 when there is none.
double largestValue(const QList<double>& values);

// The axis maximum for the largest value X: X's leading digit plus one, times X's power of ten (37 → 40,
// 40 → 50, 0.37 → 0.4).
double axisMaximum(double x);

// The eleven axis labels from top to bottom: (10 − i) × A ÷ 10 in general number format.
QStringList axisLabels(double axisMax, const QLocale& locale);

} // namespace tw
