#include "painting/listlayout.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

// An A4 page at 600 dpi without printer margins: M = 354, G = 118, so 4252 pixels lie between the margins.
constexpr int dpi = 600;
const QSize a4(4960, 7016);

TextTable tableOf(const QStringList& captions, const QList<QStringList>& rows) {
    TextTable table;
    for (const QString& caption : captions)
        table.columns.append({caption, 75, ColumnKind::Text});
    table.rows = rows;
    return table;
}

// `count` columns whose captions are `width` characters long, and one row of `cell` in every column.
TextTable wideTable(int count, int width, const QString& cell) {
    return tableOf(QStringList(count, QString(width, QLatin1Char('x'))), {QStringList(count, cell)});
}

ListPrintLayout print(const TextTable& table, const QStringList& extraLines = {}, QSize page = a4) {
    return listPrintLayout(QStringLiteral("Zutaten 14.12.2025"), extraLines, table, page, dpi, testing::fixedMetrics);
}

PlacedText body(int x, int y, const QString& text) {
    return {PrintFont::Body, {x, y}, text};
}
PlacedText bold(int x, int y, const QString& text) {
    return {PrintFont::BodyBold, {x, y}, text};
}

TEST(ListLayout, TitleExtraLinesCaptionsAndRowsWithTheirGrid) {
    TextTable table = tableOf({QStringLiteral("Name"), QStringLiteral("Preis"), QStringLiteral("Nr")},
                              {{QStringLiteral("Mehl"), QStringLiteral("1,20"), QStringLiteral("0")},
                               {QStringLiteral("Zucker"), QString(), QStringLiteral("1")}});
    table.columns[2].width = 0; // hidden on screen, printed all the same
    const ListPrintLayout printout = print(table, {QString(), QStringLiteral("Zutaten für 4 Portionen:")});

    ASSERT_EQ(printout.pages.size(), 1);
    EXPECT_EQ(printout.penWidth, 5);
    // Measured widths fit, so they stay: the table ends far before the right margin.
    EXPECT_THAT(printout.columnWidths, ElementsAre(60, 50, 20));
    // Title at the margins; the extra lines from two body lines below the top margin, an empty one taking its line;
    // the bold captions; one empty line; the rows. Columns begin a gap after the previous one.
    EXPECT_THAT(printout.pages[0].texts,
                ElementsAre(PlacedText{PrintFont::Title, {354, 354}, QStringLiteral("Zutaten 14.12.2025")},
                            body(354, 414, QStringLiteral("Zutaten für 4 Portionen:")),
                            bold(354, 434, QStringLiteral("Name")), bold(532, 434, QStringLiteral("Preis")),
                            bold(700, 434, QStringLiteral("Nr")), body(354, 474, QStringLiteral("Mehl")),
                            body(532, 474, QStringLiteral("1,20")), body(700, 474, QStringLiteral("0")),
                            body(354, 494, QStringLiteral("Zucker")), body(700, 494, QStringLiteral("1"))));
    // Boxes begin 59.055 left of the text and end after the gap, each side rounded; neighbours share a side.
    EXPECT_THAT(printout.pages[0].gridBoxes,
                ElementsAre(QRect(QPoint(295, 474), QPoint(473, 494)), QRect(QPoint(473, 474), QPoint(641, 494)),
                            QRect(QPoint(641, 474), QPoint(779, 494)), QRect(QPoint(295, 494), QPoint(473, 514)),
                            QRect(QPoint(473, 494), QPoint(641, 514)), QRect(QPoint(641, 494), QPoint(779, 514))));
}

TEST(ListLayout, EmptyListPrintsTitleAndCaptionsOnly) {
    const ListPrintLayout printout = print(tableOf({QStringLiteral("Name")}, {}));
    ASSERT_EQ(printout.pages.size(), 1);
    EXPECT_THAT(printout.pages[0].texts,
                ElementsAre(PlacedText{PrintFont::Title, {354, 354}, QStringLiteral("Zutaten 14.12.2025")},
                            bold(354, 394, QStringLiteral("Name"))));
    EXPECT_TRUE(printout.pages[0].gridBoxes.isEmpty());
}

TEST(ListLayout, ColumnsThatDoNotFitShareThePageEqually) {
    // 13 columns of 400 pixels and their gaps need 6734 of 4252 pixels: each gets 4252 div 13 − 118 = 209.
    EXPECT_THAT(print(wideTable(13, 40, QStringLiteral("a"))).columnWidths, Each(209));

    // Four columns of 378 characters in all need exactly the 4252 pixels and keep their widths; one character more
    // and each gets 4252 div 4 − 118 = 945.
    const auto widthsOf = [](const QList<int>& characters) {
        QStringList captions;
        for (const int count : characters)
            captions << QString(count, QLatin1Char('x'));
        return print(tableOf(captions, {})).columnWidths;
    };
    EXPECT_THAT(widthsOf({95, 95, 94, 94}), ElementsAre(950, 950, 940, 940));
    EXPECT_THAT(widthsOf({95, 95, 95, 94}), Each(945));
}

TEST(ListLayout, TheTwentyFourthColumnKeepsItsWidthWhileTheOthersShare) {
    const struct {
        int columns;
        int keptWidth;
        int share;
    } cases[] = {
        // 23 columns share all 4252 pixels: 4252 div 23 − 118 = 66.
        {23, 66, 66},
        // Column 23 keeps its 300 pixels and gap; the other 23 share 4252 − 418: 3834 div 23 − 118 = 48.
        {24, 300, 48},
        // With more columns behind it, too: 25 − 1 columns share 3834, 3834 div 24 − 118 = 41.
        {25, 300, 41},
    };
    for (const auto& c : cases) {
        TextTable table = wideTable(c.columns, 40, QStringLiteral("a"));
        table.columns[22].caption = QString(30, QLatin1Char('k'));
        if (c.columns > 23)
            table.columns[23].caption = QString(30, QLatin1Char('k'));
        const QList<int> widths = print(table).columnWidths;
        ASSERT_EQ(widths.size(), c.columns);
        for (int i = 0; i < c.columns; ++i)
            EXPECT_EQ(widths[i], i == 23 ? c.keptWidth : c.share) << c.columns << " columns, column " << i;
    }
}

TEST(ListLayout, TextWiderThanItsColumnWrapsInTheMiddleOfAWord) {
    // Equal share of 209 pixels: 20 characters to a line, captions on two lines.
    TextTable table = wideTable(13, 40, QString());
    table.rows[0][0] = QStringLiteral("Kartoffelpüree mit Schnittlauch");
    const ListPrintLayout printout = print(table);

    const QList<PlacedText>& texts = printout.pages[0].texts;
    EXPECT_THAT(texts, Contains(bold(354, 394, QString(20, QLatin1Char('x')))));
    EXPECT_THAT(texts, Contains(bold(354, 414, QString(20, QLatin1Char('x')))));
    // Captions two lines high, then one empty line: the row starts at 394 + 20 + 40.
    EXPECT_THAT(texts, Contains(body(354, 454, QStringLiteral("Kartoffelpüree mit S"))));
    EXPECT_THAT(texts, Contains(body(354, 474, QStringLiteral("chnittlauch"))));
    // The row is as tall as its tallest cell; empty cells take one line.
    EXPECT_EQ(printout.pages[0].gridBoxes[12], QRect(QPoint(4219, 454), QPoint(4546, 494)));
}

TEST(ListLayout, EveryColumnOfAVeryWideListIsPrintedOneCharacterPerLine) {
    // 120 columns: all but the 24th share 4252 − (118 + 400) pixels, 3734 div 119 − 118 = −87 each.
    const ListPrintLayout printout = print(wideTable(120, 40, QStringLiteral("abc")));
    ASSERT_EQ(printout.columnWidths.size(), 120);
    EXPECT_EQ(printout.columnWidths[0], -87);
    EXPECT_EQ(printout.columnWidths[23], 400);

    // Captions of 40 characters take 41 lines (the first one empty): the row starts at 394 + 20 + 820.
    constexpr int rowTop = 1234;
    const int lastX = 354 + 119 * 118 + 118 * -87 + 400;
    const QList<PlacedText>& texts = printout.pages[0].texts;
    EXPECT_THAT(texts, Not(Contains(body(354, rowTop, QStringLiteral("a")))));
    EXPECT_THAT(texts, Contains(body(354, rowTop + 20, QStringLiteral("a"))));
    EXPECT_THAT(texts, Contains(body(354, rowTop + 40, QStringLiteral("b"))));
    EXPECT_THAT(texts, Contains(body(354, rowTop + 60, QStringLiteral("c"))));
    EXPECT_THAT(texts, Contains(body(lastX, rowTop + 60, QStringLiteral("c"))));
    // The 24th column keeps its width, so its text stays on one line.
    EXPECT_THAT(texts, Contains(body(354 + 23 * 31, rowTop, QStringLiteral("abc"))));
    ASSERT_EQ(printout.pages[0].gridBoxes.size(), 120);
    EXPECT_EQ(printout.pages[0].gridBoxes[0], QRect(QPoint(295, rowTop), QPoint(326, rowTop + 80)));
}

TEST(ListLayout, PagesBreakBeforeARowThatWouldReachTheBottomMargin) {
    // A page 1200 pixels high ends at 846. Rows start at 434 and are 20 high: after the 20th row y is 834, and
    // another row would reach 854.
    const QSize page(4960, 1200);
    const struct {
        int rows;
        QList<int> rowsPerPage;
    } cases[] = {
        {19, {19}},
        {20, {20}}, // the last row ends near the bottom: no empty page follows
        {21, {20, 1}},
        {60, {20, 22, 18}},
    };
    for (const auto& c : cases) {
        QList<QStringList> rows;
        for (int r = 0; r < c.rows; ++r)
            rows << QStringList{QString::number(r)};
        const ListPrintLayout printout = print(tableOf({QStringLiteral("Nr")}, rows), {}, page);
        QList<int> rowsPerPage;
        for (const ListPage& p : printout.pages)
            rowsPerPage << static_cast<int>(p.gridBoxes.size());
        EXPECT_EQ(rowsPerPage, c.rowsPerPage) << c.rows << " rows";
    }
}

TEST(ListLayout, LaterPagesRepeatTheCaptionsAtTheTopMarginWithoutTitle) {
    QList<QStringList> rows;
    for (int r = 0; r < 21; ++r)
        rows << QStringList{QString::number(r)};
    const ListPrintLayout printout = print(tableOf({QStringLiteral("Nr")}, rows), {}, QSize(4960, 1200));

    ASSERT_EQ(printout.pages.size(), 2);
    EXPECT_THAT(printout.pages[1].texts,
                ElementsAre(bold(354, 354, QStringLiteral("Nr")), body(354, 394, QStringLiteral("20"))));
    EXPECT_EQ(printout.pages[1].gridBoxes, QList<QRect>{QRect(QPoint(295, 394), QPoint(433, 414))});
}

TEST(ListLayout, TitleLineShowsTheDateWithAFourDigitYear) {
    const QDate date(2025, 12, 14);
    EXPECT_EQ(printTitleLine(QStringLiteral("Zutaten"), date, testing::german()), u"Zutaten 14.12.2025");
    EXPECT_EQ(printTitleLine(QStringLiteral("Abverkäufe"), date, testing::english()), u"Abverkäufe 12/14/2025");
    EXPECT_EQ(printTitleLine(QString(), QDate(2024, 3, 5), testing::german()), u" 05.03.2024");
}

} // namespace
} // namespace tw
