#include "painting/scatterlayout.h"

#include "engine/text/numbertext.h"
#include "painting/diagramaxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

constexpr int intervalle = 5;

// Cuts toward zero; values beyond the pixel range stop at its end.
int truncated(double value) {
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
        const double kleinster = werte.isEmpty() ? 0 : *std::min_element(werte.begin(), werte.end());
        if (kleinster < 0)
            a.low = -axisMaximum(-kleinster);
        return a;
    }
    double wert(int i) const { return low + i * (high - low) / intervalle; }
    double anteil(double v) const { return (v - low) / (high - low); }
};

} // namespace

int ScatterLayout::pointAt(QPoint position) const {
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
    const int yBase = area.bottom() - 2 * lineHeight - g;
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

    // Each name goes right of its mark where it stays inside the plot and clear of the names placed before it.
    QList<QRect> belegt;
    for (const ScatterPoint& p : data.points) {
        const QPoint centre(px(p.portionen), py(p.dbProPortion));
        layout.marks.append({centre, p.klasse});
        const QSize size = measure(PrintFont::Body, p.name);
        const QRect platz(QPoint(centre.x() + layout.radius + g / 2, centre.y() - size.height() / 2), size);
        const bool frei =
            std::none_of(belegt.begin(), belegt.end(), [&](const QRect& r) { return r.intersects(platz); });
        if (frei && layout.plot.contains(platz)) {
            belegt.append(platz);
            layout.markLabels.append({PrintFont::Body, platz.topLeft(), p.name});
        }
    }
    return layout;
}

} // namespace tw
