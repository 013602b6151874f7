#include "painting/scatterlayout.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

ScatterLayout layoutOf(const ScatterData& data) {
    return scatterLayout(data, QRect(0, 0, 800, 600), 96, testing::german(), testing::fixedMetrics);
}

// Two recipes: 40 portions at 2.50 and 10 portions at −1; popular from 17.5 portions on, high from 1.80 on.
ScatterData beispiel() {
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
    EXPECT_EQ(layout.marks[0], (ScatterMark{{41 + 751 * 40 / 50, 142}, MenuKlasse::Renner}));
    EXPECT_EQ(layout.marks[1].centre.y(), 552 - 455 / 5);
    EXPECT_EQ(layout.thresholds,
              (QList<QLine>{QLine(41 + 751 * 175 / 500, 97, 41 + 751 * 175 / 500, 552), QLine(41, 206, 792, 206)}));
    EXPECT_EQ(layout.tickLabels.first().text, "0");
    EXPECT_EQ(layout.tickLabels[1].text, "-2");
    EXPECT_EQ(layout.tickLabels.last().text, "3");
}

TEST(ScatterLayout, LegendNamesTheFourClasses) {
    const ScatterLayout layout = layoutOf(beispiel());
    QStringList namen;
    for (const LegendEntry& e : layout.legend)
        namen << e.name.text;
    EXPECT_EQ(namen, (QStringList{"Renner", "Arbeitspferd", "Rätsel", "Verlierer"}));
}

TEST(ScatterLayout, LabelsOnlyWhereThereIsRoomAndFindsPointsUnderThePointer) {
    ScatterData data = beispiel();
    data.points.append({QStringLiteral("Suppe klein"), 40, 2.5, MenuKlasse::Renner});
    data.points.append({QStringLiteral("Ein sehr langer Name am Rand"), 50, 0, MenuKlasse::Arbeitspferd});
    const ScatterLayout layout = layoutOf(data);
    QStringList names;
    for (const PlacedText& t : layout.markLabels)
        names << t.text;
    EXPECT_EQ(names, (QStringList{"Suppe", "Salat"}));
    EXPECT_EQ(layout.pointAt(layout.marks[0].centre), 2);
    EXPECT_EQ(layout.pointAt(layout.marks[1].centre + QPoint(layout.radius, 0)), 1);
    EXPECT_EQ(layout.pointAt(QPoint(0, 0)), -1);
}

TEST(ScatterLayout, MenuWithoutSalesHasNoThresholds) {
    ScatterData data = beispiel();
    data.mitSchwellen = false;
    EXPECT_TRUE(layoutOf(data).thresholds.isEmpty());
    EXPECT_TRUE(layoutOf(ScatterData{}).marks.isEmpty());
}

} // namespace
} // namespace tw
