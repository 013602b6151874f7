// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterlayout.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

// Checks how a menu chart of portions sold against margin is laid out: pixel positions, legend,
// hit testing, captions, the numbered key and threshold lines. Small builders make the menus, the
// layout runs with a German locale and fixed text metrics, and the tests read the resulting
// rectangles and texts, so nothing is painted. The exact pixel values hold only for those metrics
// in an area of 800 by 600 at 96 dpi. Crowded menus go through one shared checker, which relies on
// captions having the same order as the points.
ScatterLayout layoutOf(const ScatterData& data) {
    return scatterLayout(data, QRect(0, 0, 800, 600), 96, testing::german(), testing::fixedMetrics);
}

// Two recipes: 40 portions at 2.50 and 10 portions at −1; popular from 17.5 portions on, high from 1.80 on.
ScatterData beispiel() {
    // The threshold 1.8 agrees with the two recipes: it is their mean margin weighted by portions,
    // (40 × 2.5 − 10 × 1) ÷ 50. Several tests take the soup as point 0 and the salad as point 1.
    return {QStringLiteral("Menü-Analyse"),
            QStringLiteral("Beschreibung"),
            {{QStringLiteral("Suppe"), 40, 2.5, MenuKlasse::Renner},
             {QStringLiteral("Salat"), 10, -1, MenuKlasse::Verlierer}},
            true,
            17.5,
            1.8};
}

TEST(ScatterLayout, MapsPortionsAcrossAndMarginUp) {
    const ScatterLayout layout = layoutOf(beispiel());
    // Across 0 to 50, up −2 to 3. The plot starts right of the two-character labels and three units (7 px) and
    // below the title (30 px), the description, the legend and the caption above the axis (20 px each) and a unit; it
    // ends a unit inside the area's right edge and above two label lines and a unit.
    EXPECT_EQ(layout.plot, QRect(QPoint(41, 97), QPoint(792, 552)));
    // Positions are cut to whole pixels: 552 − 455 × 4.5 ÷ 5 = 142.5 gives 142.
    ASSERT_EQ(layout.marks.size(), 2);
    // The product comes before the division so that integer arithmetic cuts only once: 751 × 40 ÷
    // 50 = 600.8 gives 600, and the mark stands at x = 641.
    EXPECT_EQ(layout.marks[0], (ScatterMark{{41 + 751 * 40 / 50, 142}, MenuKlasse::Renner}));
    // A margin of −1 lies one fifth of the way up from −2 to 3, so the mark stands 91 px above the
    // plot's bottom, at 461.
    EXPECT_EQ(layout.marks[1].centre.y(), 552 - 455 / 5);
    // 17.5 of 50 portions is written as 175 of 500 to stay in integers: 262 px from the left, at x
    // = 303. The level line for 1.8 is at 552 − 455 × 3.8 ÷ 5 = 206.2, cut to 206.
    EXPECT_EQ(layout.thresholds,
              (QList<QLine>{QLine(41 + 751 * 175 / 500, 97, 41 + 751 * 175 / 500, 552), QLine(41, 206, 792, 206)}));
    EXPECT_EQ(layout.tickLabels.first().text, "0");
    // The order of the labels counts here: after the left end of the portions axis comes the
    // bottom of the margin axis, not the next portion value.
    EXPECT_EQ(layout.tickLabels[1].text, "-2");
    EXPECT_EQ(layout.tickLabels.last().text, "3");
}

// The sample holds only two of the classes, yet the legend must list all four, in this order.
TEST(ScatterLayout, LegendNamesTheFourClasses) {
    const ScatterLayout layout = layoutOf(beispiel());
    QStringList namen;
    for (const LegendEntry& e : layout.legend)
        namen << e.name.text;
    EXPECT_EQ(namen, (QStringList{"Renner", "Arbeitspferd", "Rätsel", "Verlierer"}));
}

TEST(ScatterLayout, FindsPointsUnderThePointer) {
    ScatterData data = beispiel();
    data.points.append({QStringLiteral("Suppe klein"), 40, 2.5, MenuKlasse::Renner});
    const ScatterLayout layout = layoutOf(data);
    // Points 0 and 2 share this centre, and the one added later is found.
    EXPECT_EQ(layout.pointAt(layout.marks[0].centre), 2);
    // The radius is inclusive: a pointer exactly that far from the centre still hits the mark.
    EXPECT_EQ(layout.pointAt(layout.marks[1].centre + QPoint(layout.radius, 0)), 1);
    EXPECT_EQ(layout.pointAt(QPoint(0, 0)), -1);
}

// Every point is named beside its mark or numbered there, with its number and name in the key below the chart, or
// where the key is full counted in its last line; no caption touches another caption or another mark, the marks'
// captions stay in the plot and the key in the area.
void expectEveryPointNamedOrNumbered(const ScatterData& data, const ScatterLayout& layout) {
    const MeasureText measure = testing::fixedMetrics;
    // A point without a caption keeps an entry with empty text, so index i means the same point in
    // both lists. A failed ASSERT leaves only this helper, and the caller goes on with its next
    // case.
    ASSERT_EQ(layout.markLabels.size(), data.points.size());
    QList<QRect> boxes;
    QList<int> used;
    int numbers = 0;
    qsizetype unlabelled = 0;
    for (qsizetype i = 0; i < data.points.size(); ++i) {
        const PlacedText& label = layout.markLabels[i];
        if (label.text.isEmpty()) {
            ++unlabelled;
            continue;
        }
        const QRect box = placedBox(label, measure);
        EXPECT_TRUE(layout.plot.contains(box)) << label.text.toStdString();
        for (qsizetype m = 0; m < layout.marks.size(); ++m) {
            const QPoint c = layout.marks[m].centre;
            // QRect counts both edge pixels, hence the extra one: a radius of 4 gives a square of
            // 9 px from c − 4 to c + 4.
            const QRect mark(c - QPoint(layout.radius, layout.radius), QSize(2, 2) * layout.radius + QSize(1, 1));
            // A caption may touch its own mark only. Another point at the same spot has a mark of
            // its own here, so on a shared spot the caption must keep clear of both.
            EXPECT_TRUE(m == i || !mark.intersects(box)) << label.text.toStdString() << " covers mark " << m;
        }
        if (label.text != data.points[i].name) {
            ++numbers;
            bool isNumber = false;
            const int number = label.text.toInt(&isNumber);
            // Numbers start at 1 while the key's index starts at 0; the range check must come
            // before the lookup below.
            ASSERT_TRUE(isNumber && number >= 1 && number <= layout.numberKey.size()) << label.text.toStdString();
            EXPECT_FALSE(used.contains(number)) << number;
            used.append(number);
            const QString entry = layout.numberKey[number - 1].text;
            const QString start = label.text + QLatin1Char(' ');
            // A name too long for the key is cut: for "3 Tagesge…" the number and space are
            // skipped and the ellipsis dropped, and the point's name must start with the remaining
            // "Tagesge".
            EXPECT_TRUE(entry == start + data.points[i].name ||
                        (entry.endsWith(u'…') && data.points[i].name.startsWith(entry.mid(start.size()).chopped(1))))
                << entry.toStdString();
        }
        boxes.append(box);
    }
    if (unlabelled > 0) {
        // With 5 numbered points and 3 without a caption the key has 6 lines, the last reading "…
        // und 3 weitere".
        ASSERT_EQ(layout.numberKey.size(), numbers + 1);
        EXPECT_EQ(layout.numberKey.last().text, QStringLiteral("… und %1 weitere").arg(unlabelled));
    } else {
        EXPECT_EQ(layout.numberKey.size(), numbers);
    }
    for (const PlacedText& entry : layout.numberKey) {
        const QRect box = placedBox(entry, measure);
        EXPECT_TRUE(layout.area.contains(box)) << entry.text.toStdString();
        EXPECT_GT(box.top(), layout.xCaption.topLeft.y()) << "the key stands below the axis's caption";
        boxes.append(box);
    }
    // Captions at the marks come first in the list and key lines after them, so the indices in a
    // failure message are positions in this list, not point numbers.
    for (qsizetype a = 0; a < boxes.size(); ++a) {
        for (qsizetype b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
    }
}

ScatterData menuOf(const QList<ScatterPoint>& points) {
    return {QStringLiteral("Menü-Analyse"), {}, points, true, 10, 2};
}

// Many recipes at one spot: the recipes that sold nothing share the axis at the same margin.
ScatterData crowded(int count) {
    // The best seller must stay at index 0, where later tests look for it; the list holds one
    // point more than `count`.
    QList<ScatterPoint> points{{QStringLiteral("Schnitzel Wiener Art"), 95, 6, MenuKlasse::Renner}};
    for (int i = 0; i < count; ++i)
        points.append({QStringLiteral("Tagesgericht %1").arg(i + 1), 0, 3, MenuKlasse::Verlierer});
    return menuOf(points);
}

// A menu of a thousand dishes spread over the chart, more than any key can list.
ScatterData thousand() {
    QList<ScatterPoint> points;
    // The two remainders repeat together only after 1000 steps, so no two dishes share a spot.
    // Dish 14, for example, has 518 mod 500 = 18 portions and a margin of 142 ÷ 10 = 14.2.
    for (int i = 0; i < 1000; ++i)
        points.append({QStringLiteral("Gericht %1").arg(i), static_cast<double>((i * 37) % 500),
                       ((i * 53) % 200) / 10.0, MenuKlasse::Renner});
    return menuOf(points);
}

TEST(ScatterLayout, EveryPointIsNamedOrNumberedWithoutOverlaps) {
    const ScatterData beside =
        menuOf({{QStringLiteral("Suppe"), 40, 2.5, MenuKlasse::Renner},
                {QStringLiteral("Suppe klein"), 40, 2.5, MenuKlasse::Renner},
                {QStringLiteral("Ein sehr langer Name am Rand"), 50, 0, MenuKlasse::Arbeitspferd},
                {QStringLiteral("Salat"), 10, -1, MenuKlasse::Verlierer}});
    // The best seller at the right edge, two best sellers side by side, and eleven recipes close together.
    const ScatterData edge = menuOf({{QStringLiteral("Currywurst mit Pommes"), 98, 5.9, MenuKlasse::Renner},
                                     {QStringLiteral("Bier vom Fass"), 70, 5.1, MenuKlasse::Renner},
                                     {QStringLiteral("Apfelschorle"), 12, 2.1, MenuKlasse::Raetsel}});
    QList<ScatterPoint> elf;
    // The remainders by 4 and by 3 give eleven different spots on a grid of twelve; i = 5 lands at
    // 36 portions and 2.4.
    for (int i = 0; i < 11; ++i)
        elf.append({QStringLiteral("Gericht Nummer %1").arg(i + 1), 30.0 + 6 * (i % 4), 2.0 + 0.2 * (i % 3),
                    MenuKlasse::Arbeitspferd});
    const struct {
        const char* name;
        ScatterData data;
        QRect area;
        int dpi;
        int numbered; // how many points carry a number
    } cases[] = {
        {"room for all names", beispiel(), QRect(0, 0, 800, 600), 96, 0},
        {"two at one spot, one at the edge", menuOf(beside.points), QRect(0, 0, 800, 600), 96, 0},
        {"best seller at the right edge", edge, QRect(0, 0, 800, 600), 96, 0},
        {"side by side at the edge",
         menuOf({{QStringLiteral("Currywurst mit Pommes"), 98, 5.9, MenuKlasse::Renner},
                 {QStringLiteral("Bier vom Fass"), 97, 5.8, MenuKlasse::Renner}}),
         QRect(0, 0, 800, 600), 96, -1},
        {"eleven close together", menuOf(elf), QRect(0, 0, 800, 600), 96, -1},
        {"eleven on a small screen", menuOf(elf), QRect(10, 20, 640, 400), 96, -1},
        {"thirty at one spot", crowded(30), QRect(0, 0, 800, 600), 96, -1},
        {"thirty at one spot, printed", crowded(30), QRect(177, 177, 2126, 3154), 300, -1},
        {"a thousand dishes", thousand(), QRect(0, 0, 1000, 560), 96, -1},
        {"a thousand dishes, printed", thousand(), QRect(177, 177, 2126, 3154), 300, -1},
    };
    for (const auto& c : cases) {
        // The shared checker does not know which case it is given, so the trace puts the case's
        // name into its failures.
        SCOPED_TRACE(c.name);
        const ScatterLayout layout = scatterLayout(c.data, c.area, c.dpi, testing::german(), testing::fixedMetrics);
        expectEveryPointNamedOrNumbered(c.data, layout);
        // −1 leaves the count open; 0 demands an empty key, which means that every point is named
        // at its mark.
        if (c.numbered >= 0) {
            EXPECT_EQ(layout.numberKey.size(), c.numbered);
        }
    }

    const ScatterLayout atEdge = layoutOf(edge);
    EXPECT_EQ(atEdge.markLabels[0].text, "Currywurst mit Pommes");
    EXPECT_LT(atEdge.markLabels[0].topLeft.x(), atEdge.marks[0].centre.x()) << "named on its left";
    const ScatterLayout many = layoutOf(crowded(30));
    EXPECT_EQ(many.markLabels[0].text, "Schnitzel Wiener Art") << "the best seller keeps its name";
    EXPECT_GT(many.numberKey.size(), 15);
    EXPECT_FALSE(many.leaders.isEmpty()) << "numbers that stand away from their crowded marks point back to them";
}

TEST(ScatterLayout, TheKeyTakesItsRowsFromThePlotAndCutsNamesTooLongForIt) {
    const ScatterLayout plain = layoutOf(beispiel());
    ScatterData data = crowded(12);
    // 200 characters cannot fit on a key line, so this point forces a cut.
    data.points[5].name = QString(200, u'x');
    const ScatterLayout keyed = layoutOf(data);
    ASSERT_FALSE(keyed.numberKey.isEmpty());
    EXPECT_LT(keyed.plot.bottom(), plain.plot.bottom());
    // A text line is 20 px high with these metrics, so the last row may end less than one line
    // above the bottom.
    EXPECT_GT(placedBox(keyed.numberKey.last(), testing::fixedMetrics).bottom(), keyed.area.bottom() - 20)
        << "the key's last row ends at the area's bottom";
    const auto longest =
        std::max_element(keyed.numberKey.begin(), keyed.numberKey.end(),
                         [](const PlacedText& a, const PlacedText& b) { return a.text.size() < b.text.size(); });
    EXPECT_TRUE(longest->text.endsWith(u'…')) << longest->text.toStdString();
    EXPECT_LE(testing::fixedMetrics(PrintFont::Body, longest->text).width(), keyed.plot.width());
}

TEST(ScatterLayout, AKeyTooLongForAThirdOfTheAreaCountsThePointsLeftOver) {
    const ScatterLayout layout = layoutOf(thousand());
    ASSERT_FALSE(layout.numberKey.isEmpty());
    EXPECT_TRUE(layout.numberKey.last().text.startsWith(u"… und ")) << layout.numberKey.last().text.toStdString();
    const int keyTop = placedBox(layout.numberKey.first(), testing::fixedMetrics).top();
    EXPECT_LE(layout.area.bottom() - keyTop, 600 / 3) << "the plot keeps two thirds of the area";
    EXPECT_GT(layout.plot.height(), 200);
    // Bold type is what tells a number from a name among the captions here.
    const auto numbered = std::count_if(layout.markLabels.begin(), layout.markLabels.end(),
                                        [](const PlacedText& t) { return t.font == PrintFont::BodyBold; });
    EXPECT_EQ(numbered, layout.numberKey.size() - 1) << "every line but the last names a numbered point";
    // Without this, a key holding nothing but the closing count would pass the comparison above,
    // as 0 equals 1 − 1.
    EXPECT_GT(numbered, 0);
}

TEST(ScatterLayout, MenuWithoutSalesHasNoThresholds) {
    ScatterData data = beispiel();
    data.mitSchwellen = false;
    // The threshold values are still set in the data; the flag alone must suppress both lines.
    EXPECT_TRUE(layoutOf(data).thresholds.isEmpty());
    // A menu without any points must still get through the layout.
    EXPECT_TRUE(layoutOf(ScatterData{}).marks.isEmpty());
}

} // namespace
} // namespace tw
