// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagramaxis.h"

#include "engine/text/numbertext.h"

#include <cmath>
#include <limits>

namespace tw {

double largestValue(const QList<double>& values) {
    double groesster = 0;
    for (const double v : values) {
        if (v > groesster)
            groesster = v;
    }
    return groesster == 0 ? 1 : groesster;
}

double axisMaximum(double x) {
    // Values that give no scale (none, negative, not a number, infinite) are drawn like a row without data.
    if (!(x > 0) || !std::isfinite(x))
        x = 1;
    // f lifts X to at least two digits before the point; d brings trunc(f × X) down to its leading digit.
    // Both are powers of ten; the loops stop before either leaves the range of a double.
    double f = 1;
    while (f * x < 10 && std::isfinite(f * 10))
        f *= 10;
    double d = 1;
    while (std::trunc(f * x / d) >= 10 && std::isfinite(d * 10))
        d *= 10;
    // (leading digit + 1) × d is a whole number; a double holds it exactly wherever a 64-bit integer would.
    // Only an X close to the largest double has no greater axis maximum; its axis ends at that double.
    const double a = (std::trunc(f * x / d) + 1) * d / f;
    return std::isfinite(a) ? a : std::numeric_limits<double>::max();
}

QStringList axisLabels(double axisMax, const QLocale& locale) {
    QStringList labels;
    for (int i = 0; i <= 10; ++i)
        labels << numbertext::general((10 - i) * axisMax / 10, locale);
    return labels;
}

} // namespace tw
