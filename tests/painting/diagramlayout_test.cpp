// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagramlayout.h"

#include "engine/sales/evaluation.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <limits>

namespace tw {
namespace {

using ::testing::ElementsAre;
using testing::german;

DiagramLayout layoutAt(int dpi, const DiagramData& data, const QRect& area = QRect(0, 0, 800, 600)) {
    return diagramLayout(data, area, dpi, german(), testing::fixedMetrics);
}

QStringList texts(const QList<PlacedText>& placed) {
    QStringList result;
    for (const PlacedText& p : placed)
        result << p.text;
    return result;
}

PlacedText label(int x, int y, const QString& text) {
    return {PrintFont::Body, {x, y}, text};
}

TEST(DiagramLayout, PlacesTitleMonthsAxesTicksAndBars) {
    const DiagramData data{QStringLiteral("Umsatz netto Gruppe: Alle"),
                           {QStringLiteral("Jan."), QStringLiteral("Feb."), QStringLiteral("März")},
                           {37, 0, -10},
                           QStringLiteral("Umsatz netto · 01.01.2024–31.03.2024 · Originaldaten"),
                           QStringLiteral("€")};
    const DiagramLayout layout = layoutAt(96, data);

    EXPECT_EQ(layout.unit, 7);
    EXPECT_EQ(layout.penWidth, 0);
    EXPECT_EQ(layout.axisMaximum, 40);
    // The label column is the widest label ("40", 20 pixels) plus three units: the value axis is at x 41, the time
    // axis ends one unit before the right edge, so the plot is 753 pixels wide. The title is centred over it.
    EXPECT_EQ(layout.title, (PlacedText{PrintFont::Title, {292, 0}, data.title}));
    // The description centred on the second title line; the unit on the title's line, right-aligned with the
    // axis labels.
    EXPECT_EQ(layout.description, label(157, 30, data.description));
    EXPECT_EQ(layout.unitLabel, label(17, 10, QStringLiteral("€")));
    EXPECT_EQ(layout.axes, QPolygon({QPoint(41, 60), QPoint(41, 570), QPoint(793, 570)}));
    EXPECT_THAT(layout.monthCaptions,
                ElementsAre(label(146, 580, QStringLiteral("Jan.")), label(397, 580, QStringLiteral("Feb.")),
                            label(648, 580, QStringLiteral("März"))));

    // Eleven ticks from the plot's top (two title lines down) to the baseline (one and a half label lines up).
    ASSERT_EQ(layout.ticks.size(), 11);
    EXPECT_EQ(layout.ticks[0], QLine(34, 60, 48, 60));
    EXPECT_EQ(layout.ticks[1], QLine(34, 111, 48, 111));
    EXPECT_EQ(layout.ticks[10], QLine(34, 570, 48, 570));
    EXPECT_THAT(texts(layout.tickLabels),
                ElementsAre(u"40", u"36", u"32", u"28", u"24", u"20", u"16", u"12", u"8", u"4", u"0"));
    // Right-aligned two units before the axis, centred on their tick.
    EXPECT_EQ(layout.tickLabels[0], label(7, 50, QStringLiteral("40")));
    EXPECT_EQ(layout.tickLabels[10], label(17, 560, QStringLiteral("0")));

    // 37 of 40 reaches up to 570 − 471.75; a zero bar has no height; a negative one goes down from the baseline.
    EXPECT_THAT(layout.bars, ElementsAre(DiagramBar{116, 216, 570, 98}, DiagramBar{367, 467, 570, 570},
                                         DiagramBar{618, 718, 570, 697}));
}

TEST(DiagramLayout, RowWithoutSalesGetsTheAxisMaximumTwo) {
    const DiagramLayout layout = layoutAt(96, {QStringLiteral("Wareneinsatz Gruppe: Alle"),
                                               {QStringLiteral("Jan."), QStringLiteral("Feb.")},
                                               {0, 0},
                                               {},
                                               {}});
    EXPECT_THAT(texts(layout.tickLabels),
                ElementsAre(u"2", u"1,8", u"1,6", u"1,4", u"1,2", u"1", u"0,8", u"0,6", u"0,4", u"0,2", u"0"));
    for (const DiagramBar& bar : layout.bars)
        EXPECT_EQ(bar.end, bar.base);
}

TEST(DiagramLayout, NegativeValuesNeverRaiseTheAxis) {
    const DiagramLayout layout = layoutAt(96, {QString(), {QStringLiteral("Jan.")}, {-1e300}, {}, {}});
    EXPECT_EQ(layout.axisMaximum, 2);
    ASSERT_EQ(layout.bars.size(), 1);
    // Far below the page: the bar ends at the last pixel there is.
    EXPECT_EQ(layout.bars[0].end, std::numeric_limits<int>::max());
}

TEST(DiagramLayout, SizesFollowTheResolution) {
    const struct {
        int dpi;
        int margin;
        int unit;
        int penWidth;
    } cases[] = {{600, 354, 47, 5}, {300, 177, 23, 2}, {96, 56, 7, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(diagramMargin(c.dpi), c.margin) << c.dpi;
        const DiagramLayout layout = layoutAt(c.dpi, {});
        EXPECT_EQ(layout.unit, c.unit) << c.dpi;
        EXPECT_EQ(layout.penWidth, c.penWidth) << c.dpi;
    }
}

TEST(DiagramLayout, TwentyFourMonthsGetTwentyFourBarsCentredInTheirSlots) {
    DiagramData data;
    for (int i = 0; i < 24; ++i) {
        data.months << (i % 12 == 0 ? QStringLiteral("Jan.") : QStringLiteral("Dez."));
        data.values << i + 1;
    }
    const QRect area(100, 50, 2000, 1000);
    const DiagramLayout layout = layoutAt(96, data, area);

    ASSERT_EQ(layout.bars.size(), 24);
    const int x0 = layout.axes[0].x();
    const double slot = (layout.axes[2].x() - x0 + 1) / 24.0;
    for (int i = 0; i < 24; ++i) {
        const DiagramBar& bar = layout.bars[i];
        EXPECT_NEAR(bar.right - bar.left, 0.4 * slot, 1) << i;
        EXPECT_NEAR((bar.left + bar.right) / 2.0, x0 + (i + 0.5) * slot, 1) << i;
        EXPECT_LT(bar.end, bar.base) << i;
    }
    // The tallest bar (24 of the axis maximum 30) reaches 0.8 of the plot's height.
    const int plotHeight = layout.axes[1].y() - layout.axes[0].y();
    EXPECT_NEAR(layout.bars[23].base - layout.bars[23].end, 0.8 * plotHeight, 1);
    EXPECT_EQ(layout.monthCaptions[12].text, u"Jan.");
}

// The month captions of a range of `count` months from January 2024, with the two-digit year the evaluation adds
// to ranges of more than twelve months.
DiagramData monthsFrom2024(int count) {
    DiagramData data;
    for (int i = 0; i < count; ++i) {
        const QDate month = QDate(2024, 1, 1).addMonths(i);
        data.months << monatsname(month.month()) + QStringLiteral(" %1").arg(month.year() % 100);
        data.values << i;
    }
    return data;
}

// Captions never overlap: no two boxes come closer than a unit, and every caption lies below the baseline, inside
// the area and within its month's slot's reach.
void expectCaptionsApart(const DiagramLayout& layout, const MeasureText& measure) {
    QList<QRect> boxes;
    for (const PlacedText& caption : layout.monthCaptions) {
        const QRect box = placedBox(caption, measure);
        EXPECT_GT(box.top(), layout.axes[1].y()) << caption.text.toStdString();
        EXPECT_LE(box.bottom(), layout.area.bottom()) << caption.text.toStdString();
        for (const QRect& before : boxes)
            EXPECT_FALSE(before.adjusted(0, 0, layout.unit, 0).intersects(box)) << caption.text.toStdString();
        boxes.append(box);
    }
}

TEST(DiagramLayout, MonthCaptionsSideBySideTurnedOrThinnedButNeverOverlapping) {
    const struct {
        const char* name;
        int months;
        QRect area;
        int dpi;
        bool turned;
        int shown; // captions drawn
        int every; // months from one caption to the next
    } cases[] = {
        {"a year fits side by side", 12, QRect(0, 0, 1200, 600), 96, false, 12, 1},
        {"fourteen on a narrow page turn", 14, QRect(0, 0, 800, 1100), 96, true, 14, 1},
        {"five years turn and thin out", 60, QRect(0, 0, 800, 600), 96, true, 20, 3},
        {"ten years", 120, QRect(0, 0, 800, 600), 96, true, 24, 5},
        {"one month", 1, QRect(0, 0, 100, 600), 96, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DiagramLayout layout =
            diagramLayout(monthsFrom2024(c.months), c.area, c.dpi, german(), testing::fixedMetrics);
        ASSERT_EQ(layout.monthCaptions.size(), c.shown);
        EXPECT_EQ(layout.bars.size(), c.months) << "every month keeps its bar";
        for (const PlacedText& caption : layout.monthCaptions)
            EXPECT_EQ(caption.turned, c.turned) << caption.text.toStdString();
        if (c.shown > 1) {
            EXPECT_EQ(layout.monthCaptions[0].text, monthsFrom2024(c.months).months[0]);
            EXPECT_EQ(layout.monthCaptions[1].text, monthsFrom2024(c.months).months[c.every]);
        }
        expectCaptionsApart(layout, testing::fixedMetrics);
    }

    // Turned captions hang from the baseline as far as the longest reaches, so the bars get the rest.
    const DiagramLayout turned =
        diagramLayout(monthsFrom2024(14), QRect(0, 0, 800, 1100), 96, german(), testing::fixedMetrics);
    EXPECT_EQ(turned.axes[1].y(), 1100 - 80 - 10) << "\"April 24\" is 80 pixels long, and half a line above it";
    EXPECT_EQ(placedBox(turned.monthCaptions[3], testing::fixedMetrics),
              QRect(0, 1100 - 80, 20, 80).translated(turned.monthCaptions[3].topLeft.x(), 0));
}

// The real fonts on a portrait A4 page at 300 dpi, as the diagram is printed.
TEST(DiagramLayout, FourteenMonthsOnPortraitA4KeepTheirCaptionsApartInTheRealFont) {
    QPdfWriter pdf(QDir(QDir::tempPath()).filePath(QStringLiteral("tw-diagram-captions.pdf")));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const MeasureText measure = measureOn(pdf);
    const int margin = diagramMargin(300);
    const QRect page(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin);
    for (const int months : {12, 14, 24, 36}) {
        SCOPED_TRACE(months);
        const DiagramLayout layout = diagramLayout(monthsFrom2024(months), page, 300, german(), measure);
        EXPECT_FALSE(layout.monthCaptions.isEmpty());
        expectCaptionsApart(layout, measure);
    }
    QFile::remove(pdf.objectName());
}

TEST(DiagramData, ReadsTheTableRowBackInTheLocale) {
    TextTable table;
    table.columns = {
        {QStringLiteral("Name")}, {QStringLiteral("Jan.")}, {QStringLiteral("Feb.")}, {QStringLiteral("März")}};
    table.rows = {{QStringLiteral("Alle"), QStringLiteral("1234,50"), QStringLiteral("-7,25"), QStringLiteral("x")},
                  {QStringLiteral("Alle Speisen"), QStringLiteral("1,00")}};

    const DiagramData first = diagramData(table, 0, 0, QStringLiteral("Umsatz netto · …"), german());
    EXPECT_EQ(first.title, u"Umsatz netto Gruppe: Alle");
    EXPECT_EQ(first.description, u"Umsatz netto · …");
    EXPECT_EQ(first.unit, u"€");
    EXPECT_THAT(first.months, ElementsAre(u"Jan.", u"Feb.", u"März"));
    EXPECT_THAT(first.values, ElementsAre(1234.5, -7.25, 0));

    // Missing cells read as 0; a row the table lacks draws nothing.
    const DiagramData ratio = diagramData(table, 1, 3, {}, german());
    EXPECT_EQ(ratio.title, u"Wareneinsatzquote Gruppe: Alle Speisen");
    EXPECT_EQ(ratio.unit, u"%");
    EXPECT_THAT(ratio.values, ElementsAre(1, 0, 0));
    EXPECT_TRUE(diagramData(table, 43, 0, {}, german()).values.isEmpty());
}

} // namespace
} // namespace tw
