// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterlayout.h"

#include "engine/text/numbertext.h"
#include "painting/diagramaxis.h"
#include "painting/scatterlabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// Five steps give six ticks per axis, both ends included.
constexpr int intervalle = 5;

// Cuts toward zero; values beyond the pixel range stop at its end.
int truncated(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}

// An axis from `low` to `high`: 0 to the rounded-up largest value, reaching below 0 for negative values.
struct Achse {
    double low = 0;
    double high = 1;

    static Achse fuer(const QList<double>& werte) {
        Achse a;
        a.high = axisMaximum(largestValue(werte));
        // min_element of an empty list has no element to read, so no data counts as 0.
        const double kleinster = werte.isEmpty() ? 0 : *std::min_element(werte.begin(), werte.end());
        if (kleinster < 0)
            a.low = -axisMaximum(-kleinster);
        return a;
    }
    double wert(int i) const { return low + i * (high - low) / intervalle; }
    // The share of the way along the axis: 25 on an axis from 0 to 50 gives 0.5. It needs high
    // above low.
    double anteil(double v) const { return (v - low) / (high - low); }
};

// A key entry: the point's number and its name, cut short with "…" where it is wider than `width`.
QString keyEntry(int number, const QString& name, int width, const MeasureText& measure) {
    const QString prefix = QString::number(number) + QLatin1Char(' ');
    QString entry = prefix + name;
    for (qsizetype kept = name.size(); kept > 0 && measure(PrintFont::Body, entry).width() > width; --kept)
        entry = prefix + name.left(kept - 1) + QStringLiteral("…");
    return entry;
}

// The key's last line where some points are left without a caption.
QString unlabelledEntry(qsizetype count) {
    return count == 1 ? QStringLiteral("… und 1 weiteres") : QStringLiteral("… und %1 weitere").arg(count);
}

// The key's columns: as many as fit side by side into `width`, each as wide as the widest entry any point could
// have (or the count of those left without a caption), so that the rows it needs follow from the entries' number.
struct KeyColumns {
    int width = 1;
    int count = 1;

    static KeyColumns fuer(const ScatterData& data, int width, int g, const MeasureText& measure) {
        KeyColumns key;
        const int largest = static_cast<int>(data.points.size());
        key.width = measure(PrintFont::Body, unlabelledEntry(largest)).width();
        for (const ScatterPoint& p : data.points)
            key.width =
                std::max(key.width, measure(PrintFont::Body, keyEntry(largest, p.name, width, measure)).width());
        key.width += 2 * g;
        key.count = std::max(1, (width + 2 * g) / key.width);
        return key;
    }
    int rowsFor(qsizetype entries) const { return static_cast<int>((entries + count - 1) / count); }
};

// Everything but the key's entries, with `keyRows` lines kept free for them at the bottom and at most `maxNumbers`
// numbers given; `labels` gets the marks' captions.
ScatterLayout arranged(const ScatterData& data, const QRect& area, int dpi, const QLocale& locale,
                       const MeasureText& measure, int keyRows, qsizetype maxNumbers, MarkLabels& labels) {
    ScatterLayout layout;
    layout.area = area;
    const int g = truncated(dpi * 0.07874031248093008);
    layout.unit = g;
    layout.penWidth = truncated(dpi * 0.00984253906011626);
    layout.radius = std::max(2, truncated(dpi * 0.047));
    const int left = area.left();
    const int top = area.top();
    const int titleHeight = measure(PrintFont::Title, QStringLiteral("L")).height();
    const int lineHeight = measure(PrintFont::Body, QStringLiteral("L")).height();

    QList<double> portionen;
    QList<double> margen;
    for (const ScatterPoint& p : data.points) {
        portionen << p.portionen;
        margen << p.dbProPortion;
    }
    const Achse x = Achse::fuer(portionen);
    const Achse y = Achse::fuer(margen);
    QStringList xLabels;
    QStringList yLabels;
    int labelColumn = g;
    for (int i = 0; i <= intervalle; ++i) {
        xLabels << numbertext::general(x.wert(i), locale);
        yLabels << numbertext::general(y.wert(i), locale);
        labelColumn = std::max(labelColumn, measure(PrintFont::Body, yLabels.last()).width() + 3 * g);
    }

    const int x0 = left + labelColumn;
    const int xRight = area.right() - g;
    const int plotWidth = xRight - x0;
    const auto centred = [&](PrintFont font, int yPos, const QString& text) {
        return PlacedText{font, {x0 + (plotWidth - measure(font, text).width()) / 2, yPos}, text};
    };
    layout.title = centred(PrintFont::Title, top, data.title);
    layout.description = centred(PrintFont::Body, top + titleHeight, data.description);

    // The legend on the line below the description, its entries side by side from the plot's left edge.
    const int legendTop = top + titleHeight + lineHeight;
    int legendX = x0;
    for (const MenuKlasse k :
         {MenuKlasse::Renner, MenuKlasse::Arbeitspferd, MenuKlasse::Raetsel, MenuKlasse::Verlierer}) {
        const QString name = menuKlassenName(k);
        const int seite = lineHeight * 2 / 3;
        const QRect swatch(legendX, legendTop + (lineHeight - seite) / 2, seite, seite);
        layout.legend.append({swatch, k, {PrintFont::Body, {legendX + seite + g, legendTop}, name}});
        legendX += seite + 2 * g + measure(PrintFont::Body, name).width() + 2 * g;
    }

    const QString yCaption = QStringLiteral("DB pro Portion");
    layout.yCaption = {PrintFont::Body, {left, legendTop + lineHeight}, yCaption};
    const int yTop = legendTop + 2 * lineHeight + g;
    const int keyHeight = keyRows > 0 ? keyRows * lineHeight + g : 0;
    const int yBase = area.bottom() - 2 * lineHeight - g - keyHeight;
    const int plotHeight = yBase - yTop;
    layout.plot = QRect(QPoint(x0, yTop), QPoint(xRight, yBase));
    layout.axes = QPolygon({QPoint(x0, yTop), QPoint(x0, yBase), QPoint(xRight, yBase)});
    layout.xCaption = centred(PrintFont::Body, yBase + g + lineHeight, QStringLiteral("Portionen"));

    const auto px = [&](double v) { return truncated(x0 + x.anteil(v) * plotWidth); };
    const auto py = [&](double v) { return truncated(yBase - y.anteil(v) * plotHeight); };
    for (int i = 0; i <= intervalle; ++i) {
        const int xi = px(x.wert(i));
        layout.ticks.append(QLine(xi, yBase - g, xi, yBase + g));
        // Centred under its tick, but kept inside the area at the right end.
        const int labelWidth = measure(PrintFont::Body, xLabels[i]).width();
        layout.tickLabels.append(
            {PrintFont::Body, {std::min(xi - labelWidth / 2, area.right() - labelWidth), yBase + g}, xLabels[i]});
        const int yi = py(y.wert(i));
        layout.ticks.append(QLine(x0 - g, yi, x0 + g, yi));
        const QSize size = measure(PrintFont::Body, yLabels[i]);
        layout.tickLabels.append({PrintFont::Body, {x0 - 2 * g - size.width(), yi - size.height() / 2}, yLabels[i]});
    }
    if (data.mitSchwellen) {
        layout.thresholds.append(QLine(px(data.beliebtAb), yTop, px(data.beliebtAb), yBase));
        layout.thresholds.append(QLine(x0, py(data.hochAb), xRight, py(data.hochAb)));
    }

    QList<LabelledPoint> named;
    for (const ScatterPoint& p : data.points) {
        const QPoint centre(px(p.portionen), py(p.dbProPortion));
        layout.marks.append({centre, p.klasse});
        named.append({centre, p.name, p.portionen});
    }
    labels = placeMarkLabels(named, layout.plot, layout.radius, g, measure, maxNumbers);
    layout.markLabels = labels.labels;
    layout.leaders = labels.leaders;
    return layout;
}

} // namespace

int ScatterLayout::pointAt(QPoint position) const {
    // At 300 dpi the unit is 23 and the radius 14, so a mark reacts within 25 pixels: an offset of
    // 20 and 15 just counts, as 400 + 225 = 625.
    const int reichweite = radius + unit / 2;
    for (qsizetype i = marks.size() - 1; i >= 0; --i) {
        const QPoint d = position - marks[i].centre;
        if (d.x() * d.x() + d.y() * d.y() <= reichweite * reichweite)
            return static_cast<int>(i);
    }
    return -1;
}

ScatterLayout scatterLayout(const ScatterData& data, const QRect& area, int dpi, const QLocale& locale,
                            const MeasureText& measure) {
    // The key takes at most a third of the area's height, and its rows take that height from the plot; a lower plot
    // may need more numbers, so the chart is laid out again with the rows its numbers need until it has them. Where
    // the key is full, its last line counts the points left without a caption.
    const int lineHeight = measure(PrintFont::Body, QStringLiteral("L")).height();
    const int maxRows = std::max(1, area.height() / 3 / std::max(1, lineHeight));
    MarkLabels labels;
    int keyRows = 0;
    ScatterLayout layout = arranged(data, area, dpi, locale, measure, keyRows, 0, labels);
    const int width = layout.plot.width();
    const KeyColumns columns = KeyColumns::fuer(data, width, layout.unit, measure);
    const qsizetype maxNumbers = static_cast<qsizetype>(maxRows) * columns.count - 1;
    layout = arranged(data, area, dpi, locale, measure, keyRows, maxNumbers, labels);
    const auto entries = [&labels] { return labels.numbered.size() + (labels.unlabelled > 0 ? 1 : 0); };
    while (columns.rowsFor(entries()) > keyRows) {
        keyRows = columns.rowsFor(entries());
        layout = arranged(data, area, dpi, locale, measure, keyRows, maxNumbers, labels);
    }
    const int keyTop = layout.plot.bottom() + 2 * layout.unit + 2 * lineHeight;
    const auto place = [&](qsizetype j, const QString& text) {
        const int column = static_cast<int>(j) / keyRows;
        const int row = static_cast<int>(j) % keyRows;
        layout.numberKey.append(
            {PrintFont::Body, {layout.plot.left() + column * columns.width, keyTop + row * lineHeight}, text});
    };
    for (qsizetype j = 0; j < labels.numbered.size(); ++j)
        place(j, keyEntry(static_cast<int>(j) + 1, data.points[labels.numbered[j]].name, width, measure));
    if (labels.unlabelled > 0)
        place(labels.numbered.size(), unlabelledEntry(labels.unlabelled));
    return layout;
}

} // namespace tw
