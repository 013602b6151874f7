// SPDX-License-Identifier: GPL-3.0-or-later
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

// An A4 page at 600 dpi without printer margins: M = 354, G = 118, so 4252 pixels lie between the margins, 6308
// on the page turned.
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
    return listPrintLayout(QStringLiteral("Zutaten 14.12.2025"), extraLines, table, {page, page.transposed()}, dpi,
                           testing::fixedMetrics);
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

TEST(ListLayout, AListTooWideForThePageGoesOntoTheTurnedPageWithItsMeasuredWidths) {
    // Ten columns of 400 pixels and their gaps need 5180 pixels: more than the 4252 upright, less than the 6308 turned.
    const TextTable table = wideTable(10, 40, QStringLiteral("a"));
    const ListPrintLayout printout = print(table);
    EXPECT_TRUE(printout.turned);
    EXPECT_THAT(printout.columnWidths, Each(400));
    ASSERT_EQ(printout.pages.size(), 1);
    EXPECT_THAT(printout.pages[0].texts, Contains(bold(354 + 9 * 518, 394, QString(40, QLatin1Char('x')))));

    // A page set up in landscape holds it as it is; turning it would make it narrower.
    const ListPrintLayout onLandscape = print(table, {}, QSize(7016, 4960));
    EXPECT_FALSE(onLandscape.turned);
    EXPECT_THAT(onLandscape.columnWidths, Each(400));
}

// The texts a page places in the columns from `firstX` on, in the body font.
QStringList bodyTextsFrom(const ListPage& page, int firstX) {
    QStringList texts;
    for (const PlacedText& text : page.texts) {
        if (text.font == PrintFont::Body && text.topLeft.x() >= firstX && !text.text.startsWith(u"Seite"))
            texts << text.text;
    }
    return texts;
}

TEST(ListLayout, TooWideEvenTurnedTheWidestColumnsNarrowAndWrapBetweenWords) {
    // 20 columns of 230 to 310 pixels, a hidden one of 20 and 21 gaps need 7178 of the 6308 pixels turned. Narrowed
    // to a common limit the 20 wide columns share 6308 − 21 × 118 − 20: 3810 div 20 = 190 each.
    TextTable table = tableOf({QStringLiteral("Name")}, {{QStringLiteral("Kartoffelpüree mit Schnittlauch")}});
    for (int i = 0; i < 19; ++i) {
        table.columns.append({QStringLiteral("Preis pro Portion netto"), 75, ColumnKind::Number});
        table.rows[0] << QStringLiteral("12345,67");
    }
    table.columns.append(TableColumn::nr());
    table.rows[0] << QStringLiteral("0");
    const ListPrintLayout printout = print(table);

    EXPECT_TRUE(printout.turned);
    EXPECT_EQ(printout.columnWidths, QList<int>(20, 190) << 20);
    ASSERT_EQ(printout.pages.size(), 1);
    const ListPage& page = printout.pages[0];
    EXPECT_THAT(page.texts, Contains(bold(662, 394, QStringLiteral("Preis pro Portion"))));
    EXPECT_THAT(page.texts, Contains(bold(662, 414, QStringLiteral("netto"))));
    // Captions two lines high, then one empty line: the row starts at 394 + 20 + 40 and is two lines high.
    EXPECT_THAT(page.texts, Contains(body(354, 454, QStringLiteral("Kartoffelpüree mit"))));
    EXPECT_THAT(page.texts, Contains(body(354, 474, QStringLiteral("Schnittlauch"))));
    EXPECT_EQ(page.gridBoxes[0], QRect(QPoint(295, 454), QPoint(603, 494)));
    // Every number is placed whole.
    EXPECT_EQ(bodyTextsFrom(page, 662), QStringList(19, QStringLiteral("12345,67")) << QStringLiteral("0"));
}

// The evaluation table's shape: row captions, then `months` columns of month names with a number in every cell.
TextTable evaluationTable(int months, int rows) {
    const QStringList names{QStringLiteral("Jan."),  QStringLiteral("Feb."), QStringLiteral("März"),
                            QStringLiteral("April"), QStringLiteral("Mai"),  QStringLiteral("Juni"),
                            QStringLiteral("Juli"),  QStringLiteral("Aug."), QStringLiteral("Sep."),
                            QStringLiteral("Okt."),  QStringLiteral("Nov."), QStringLiteral("Dez.")};
    TextTable table = tableOf({QStringLiteral("Name")}, {});
    for (int m = 0; m < months; ++m)
        table.columns.append({names[m % 12], 50, ColumnKind::Number});
    const QStringList captions{QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke")};
    for (int r = 0; r < rows; ++r)
        table.rows << (QStringList{r < 3 ? captions[r] : QStringLiteral("Gruppe %1").arg(r)}
                       << QStringList(months, QStringLiteral("12345,67")));
    return table;
}

QStringList boldTexts(const ListPage& page) {
    QStringList texts;
    for (const PlacedText& text : page.texts) {
        if (text.font == PrintFont::BodyBold)
            texts << text.text;
    }
    return texts;
}

QStringList captionsOf(const TextTable& table, int first, int end) {
    QStringList captions{QStringLiteral("Name")};
    for (int i = first; i < end; ++i)
        captions << table.columns[i].caption;
    return captions;
}

TEST(ListLayout, ATableTooWideForTheTurnedPagePrintsInBandsThatRepeatTheNameColumn) {
    // 39 months of 80 pixels: beside the name column (130 + 118) the turned page holds 6060 div 198 = 30 of them.
    const TextTable table = evaluationTable(39, 3);
    const ListPrintLayout printout = print(table);

    EXPECT_TRUE(printout.turned);
    EXPECT_EQ(printout.columnWidths, QList<int>{130} << QList<int>(39, 80));
    ASSERT_EQ(printout.pages.size(), 2);
    EXPECT_EQ(boldTexts(printout.pages[0]), captionsOf(table, 1, 31));
    EXPECT_EQ(boldTexts(printout.pages[1]), captionsOf(table, 31, 40));
    for (const ListPage& page : printout.pages) {
        // Each band begins with the title, and the name column at the left margin.
        EXPECT_EQ(page.texts[0], (PlacedText{PrintFont::Title, {354, 354}, QStringLiteral("Zutaten 14.12.2025")}));
        EXPECT_EQ(page.texts[1], bold(354, 394, QStringLiteral("Name")));
        EXPECT_THAT(page.texts, Contains(body(354, 474, QStringLiteral("Alle Getränke"))));
        EXPECT_EQ(page.gridBoxes[0], QRect(QPoint(295, 434), QPoint(543, 454)));
    }
    // Every number is placed whole, each once.
    EXPECT_EQ(bodyTextsFrom(printout.pages[0], 354 + 248) + bodyTextsFrom(printout.pages[1], 354 + 248),
              QStringList(3 * 39, QStringLiteral("12345,67")));
    // Two pages in all: each is numbered, centred one line below the bottom limit of the turned page.
    EXPECT_EQ(printout.pages[0].texts.last(), body(3443, 4626, QStringLiteral("Seite 1 von 2")));
    EXPECT_EQ(printout.pages[1].texts.last(), body(3443, 4626, QStringLiteral("Seite 2 von 2")));
}

TEST(ListLayout, EveryBandOfAThirtySixMonthEvaluationBreaksItsPagesBeforeTheSameRows) {
    // A page set up in landscape, 1200 pixels high: turning it would make it narrower. 36 months of 80 pixels
    // beside the name column: 4004 div 198 = 20 in the first band, 16 in the second. 20 rows fit the first page.
    const TextTable table = evaluationTable(36, 30);
    const ListPrintLayout printout = print(table, {}, QSize(4960, 1200));

    EXPECT_FALSE(printout.turned);
    ASSERT_EQ(printout.pages.size(), 4);
    const QStringList firstBand = captionsOf(table, 1, 21);
    const QStringList secondBand = captionsOf(table, 21, 37);
    const QList<QStringList> captions{firstBand, firstBand, secondBand, secondBand};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(boldTexts(printout.pages[p]), captions[p]) << "page " << p;
        EXPECT_EQ(printout.pages[p].texts.last(), body(2415, 866, QStringLiteral("Seite %1 von 4").arg(p + 1)));
    }
    // The title on the first page of each band; the captions of a band's second page at the top margin.
    EXPECT_EQ(printout.pages[2].texts[0].font, PrintFont::Title);
    EXPECT_EQ(printout.pages[3].texts[0], bold(354, 354, QStringLiteral("Name")));
    // Both bands show the same rows on their first and on their second page.
    EXPECT_EQ(printout.pages[0].gridBoxes.size(), 20 * 21);
    EXPECT_EQ(printout.pages[2].gridBoxes.size(), 20 * 17);
    EXPECT_EQ(printout.pages[3].gridBoxes.size(), 10 * 17);
    EXPECT_THAT(printout.pages[1].texts, Contains(body(354, 394, QStringLiteral("Gruppe 20"))));
    EXPECT_THAT(printout.pages[3].texts, Contains(body(354, 394, QStringLiteral("Gruppe 20"))));
}

TEST(ListLayout, ARowIsAsTallAsItsTallestCellInAnyBand) {
    // A word of 4000 pixels does not fit beside the name column even turned; each wide column is narrowed to the
    // 4094 − 118 pixels beside it and gets a band of its own. The note wraps to two lines in the first band only,
    // yet the row is two lines high in both, so both put 18 rows on their first page.
    QList<QStringList> rows;
    for (int r = 0; r < 30; ++r)
        rows << QStringList{QStringLiteral("Alle"), r == 0 ? QStringLiteral("Notiz ").repeated(83) : QString(),
                            QStringLiteral("a")};
    const ListPrintLayout printout =
        print(tableOf({QStringLiteral("Name"), QStringLiteral("Notiz"), QString(400, QLatin1Char('x'))}, rows), {},
              QSize(4960, 1200));

    EXPECT_THAT(printout.columnWidths, ElementsAre(40, 3976, 3976));
    ASSERT_EQ(printout.pages.size(), 4);
    QList<int> rowsPerPage;
    for (const ListPage& page : printout.pages)
        rowsPerPage << static_cast<int>(page.gridBoxes.size() / 2);
    EXPECT_EQ(rowsPerPage, QList<int>({18, 12, 18, 12}));
    EXPECT_EQ(printout.pages[2].gridBoxes[1], QRect(QPoint(453, 454), QPoint(4547, 494)));
}

TEST(ListLayout, AWordWiderThanTheWholeTurnedPageBreaksInside) {
    const ListPrintLayout printout = print(tableOf({QStringLiteral("Name")}, {{QString(700, QLatin1Char('w'))}}));
    EXPECT_TRUE(printout.turned);
    EXPECT_THAT(printout.columnWidths, ElementsAre(6190));
    EXPECT_THAT(printout.pages[0].texts, Contains(body(354, 434, QString(619, QLatin1Char('w')))));
    EXPECT_THAT(printout.pages[0].texts, Contains(body(354, 454, QString(81, QLatin1Char('w')))));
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
        // More than one page: each is numbered, centred one line below the bottom limit.
        for (int p = 0; p < printout.pages.size(); ++p) {
            const PlacedText number =
                body(2415, 866, QStringLiteral("Seite %1 von %2").arg(p + 1).arg(c.rowsPerPage.size()));
            EXPECT_EQ(printout.pages[p].texts.contains(number), c.rowsPerPage.size() > 1)
                << c.rows << " rows, page " << p;
        }
    }
}

TEST(ListLayout, LaterPagesRepeatTheCaptionsAtTheTopMarginWithoutTitle) {
    QList<QStringList> rows;
    for (int r = 0; r < 21; ++r)
        rows << QStringList{QString::number(r)};
    const ListPrintLayout printout = print(tableOf({QStringLiteral("Nr")}, rows), {}, QSize(4960, 1200));

    ASSERT_EQ(printout.pages.size(), 2);
    EXPECT_THAT(printout.pages[1].texts,
                ElementsAre(bold(354, 354, QStringLiteral("Nr")), body(354, 394, QStringLiteral("20")),
                            body(2415, 866, QStringLiteral("Seite 2 von 2"))));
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
