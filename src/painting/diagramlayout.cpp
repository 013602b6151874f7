// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagramlayout.h"

#include "painting/diagramaxis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tw {
namespace {

// Cuts toward zero; values beyond the pixel range (a huge negative bar) stop at its end.
int truncated(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}

// Which months get a caption below their bar, and how: side by side where every caption keeps a unit's gap to the
// next; else turned to read upwards, and where even turned captions would come closer than a unit, every second,
// third, … month from the first, as often as there is room.
struct MonthCaptions {
    bool turned = false;
    int height = 0;                   // of the captions' line, or of the longest turned caption shown
    QList<std::pair<int, int>> shown; // month and the x of its slot's centre
};

MonthCaptions monthCaptions(const QStringList& names, int months, int x0, int plotWidth, int g,
                            const MeasureText& measure) {
    QList<int> centres;
    QList<QSize> sizes;
    for (int i = 0; i < months; ++i) {
        centres.append(truncated((i + 0.5) * plotWidth / months + x0));
        sizes.append(measure(PrintFont::Body, names.value(i)));
    }
    MonthCaptions result;
    const int lineHeight = measure(PrintFont::Body, QStringLiteral("L")).height();
    bool sideBySide = true;
    for (int i = 0; i + 1 < months; ++i) {
        const int rightEdge = centres[i] - sizes[i].width() / 2 + sizes[i].width();
        sideBySide = sideBySide && rightEdge + g <= centres[i + 1] - sizes[i + 1].width() / 2;
    }
    int step = 1;
    if (!sideBySide) {
        result.turned = true;
        const auto apart = [&](int k) {
            for (int i = 0; i + k < months; i += k) {
                if (centres[i + k] - centres[i] < lineHeight + g)
                    return false;
            }
            return true;
        };
        while (step < months && !apart(step))
            ++step;
    }
    result.height = result.turned ? 0 : lineHeight;
    for (int i = 0; i < months; i += step) {
        result.shown.append({i, centres[i]});
        if (result.turned)
            result.height = std::max(result.height, sizes[i].width());
    }
    return result;
}

} // namespace

int diagramMargin(int dpi) {
    return truncated(dpi * 0.5905523436069756);
}

DiagramLayout diagramLayout(const DiagramData& data, const QRect& area, int dpi, const QLocale& locale,
                            const MeasureText& measure) {
    DiagramLayout layout;
    layout.area = area;
    const int left = area.left();
    const int top = area.top();
    const int width = area.width();
    const int height = area.height();
    const int g = truncated(dpi * 0.07874031248093008);
    layout.unit = g;
    layout.penWidth = truncated(dpi * 0.00984253906011626);
    const double axisMax = axisMaximum(largestValue(data.values));
    layout.axisMaximum = axisMax;
    const QStringList labels = axisLabels(axisMax, locale);

    // The label column is as wide as the widest label plus three units.
    int labelColumn = g;
    for (const QString& label : labels)
        labelColumn = std::max(labelColumn, measure(PrintFont::Body, label).width() + 3 * g);
    const int x0 = left + labelColumn;
    const int xRight = left + width - g;
    const int plotWidth = xRight - x0 + 1;

    const int titleWidth = measure(PrintFont::Title, data.title).width();
    layout.title = {PrintFont::Title, {x0 + (plotWidth - titleWidth) / 2, top}, data.title};
    const int titleHeight = measure(PrintFont::Title, QStringLiteral("L")).height();
    const int yTop = top + 2 * titleHeight;
    // The description fills the line between the title and the top of the value axis; the unit stands left of the
    // axis on the title's line, clear of the top tick's label.
    const QSize descriptionSize = measure(PrintFont::Body, data.description);
    layout.description = {
        PrintFont::Body, {x0 + (plotWidth - descriptionSize.width()) / 2, top + titleHeight}, data.description};
    const QSize unitSize = measure(PrintFont::Body, data.unit);
    layout.unitLabel = {
        PrintFont::Body, {x0 - 2 * g - unitSize.width(), top + titleHeight - unitSize.height()}, data.unit};

    const int months = static_cast<int>(data.values.size());
    const int labelHeight = measure(PrintFont::Body, QStringLiteral("L")).height();
    const MonthCaptions captions = monthCaptions(data.months, months, x0, plotWidth, g, measure);
    const int yBase = top + height - captions.height - truncated(labelHeight * 0.5);
    for (const auto& [month, centre] : captions.shown) {
        const QString caption = data.months.value(month);
        const QSize size = measure(PrintFont::Body, caption);
        if (captions.turned)
            layout.monthCaptions.append(
                {PrintFont::Body, {centre - size.height() / 2, yBase + truncated(labelHeight * 0.5)}, caption, true});
        else
            layout.monthCaptions.append(
                {PrintFont::Body, {centre - size.width() / 2, top + height - labelHeight}, caption});
    }
    const int plotHeight = yBase - yTop;
    layout.axes = QPolygon({QPoint(x0, yTop), QPoint(x0, yBase), QPoint(xRight, yBase)});

    for (int i = 0; i <= 10; ++i) {
        const int y = truncated(static_cast<double>(i * plotHeight) / 10 + yTop);
        layout.ticks.append(QLine(x0 - g, y, x0 + g, y));
        const QSize size = measure(PrintFont::Body, labels[i]);
        layout.tickLabels.append({PrintFont::Body, {x0 - 2 * g - size.width(), y - size.height() / 2}, labels[i]});
    }

    // Each bar is centred in its month's slot and 0.4 of the slot wide; the axis maximum reaches the top tick.
    for (int i = 0; i < months; ++i) {
        layout.bars.append({truncated((i + 0.5 - 0.2) * plotWidth / months + x0),
                            truncated((i + 0.5 + 0.2) * plotWidth / months + x0), yBase,
                            truncated(yBase - plotHeight * data.values[i] / axisMax)});
    }
    return layout;
}

} // namespace tw
