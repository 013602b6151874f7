/*
 * Checks the list view and its model: filling, sorting by header clicks, keeping the selection,
 * and searching. Tables of text cells go in through setTable(), the view is driven through its
 * header, its selection model and search(), and rows are read back in the order shown. Positions
 * in the expectations are therefore places in the sorted list, not in the table.
 */
#include "catalogue/ReportListView.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tw {
namespace {

// The cells are chosen to tell sort rules apart: two rows share the group Backwaren, Äpfel begins
// with an umlaut, and as text "12,5000" would come before "4,2000". "mehl" occurs in a name and,
// in capitals, in a supplier.
TextTable zutaten() {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Lieferant"), 100, ColumnKind::Text},
                     {QStringLiteral("Gruppe"), 100, ColumnKind::Text},
                     {QStringLiteral("Gesamtpreis"), 75, ColumnKind::Number},
                     {QStringLiteral("Nr"), 0, ColumnKind::Number}};
    table.rows = {{"Weizenmehl", "Metro", "Backwaren", "12,5000", "0"},
                  {"Äpfel", "Obsthof", "Obst", "4,2000", "1"},
                  {"Zucker", "MEHLHANDEL", "Backwaren", "1,1000", "2"},
                  {"Butter", "Molkerei", "Milch", "7,0000", "3"}};
    return table;
}

// Numbers are padded to three digits, as in "Zeile 007", so text order equals number order. Up to
// 1000 rows, row n is thus shown at position n when sorted by name.
TextTable numberedRows(int count) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text}, {QStringLiteral("Nr"), 0, ColumnKind::Number}};
    for (int i = 0; i < count; ++i)
        table.rows.append({QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)});
    return table;
}

QStringList shownColumn(const ReportListView& view, int column) {
    QStringList cells;
    for (int row = 0; row < view.listModel().rowCount(); ++row)
        cells.append(view.listModel().index(row, column).data().toString());
    return cells;
}

void clickHeader(ReportListView& view, int column) {
    QHeaderView* header = view.header();
    // The header's viewport receives the mouse, and sectionViewportPosition() already allows for
    // horizontal scrolling; 5 pixels further in lies within the section.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

void select(ReportListView& view, int position) {
    view.selectionModel()->setCurrentIndex(view.listModel().index(position, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

class ReportListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(600, 300);
        view.setTable(zutaten());
        view.show();
    }
    ReportListView view;
};

TEST(ReportListModelTest, StaysConsistentThroughRefillsAndResorts) {
    ReportListModel model;
    // The tester listens to the model's signals and aborts when one breaks the rules of Qt's item
    // models, so the calls of setTable() and setSortState() below are checks in themselves.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTable(zutaten());
    // Held across the sort on purpose: the view's selection relies on persistent indexes in the
    // same way.
    const QPersistentModelIndex zucker = model.index(3, 2);
    ASSERT_EQ(zucker.data().toString(), "Backwaren");
    ASSERT_EQ(model.index(3, 0).data().toString(), "Zucker");

    model.setSortState({3, false});
    EXPECT_EQ(model.index(zucker.row(), 0).data().toString(), "Zucker") << "persistent index follows its row";
    EXPECT_EQ(zucker.column(), 2);
    model.setSortState({3, true});
    // Empties the model while zucker still refers to one of its rows, then fills it with a table
    // of fewer columns.
    model.setTable({});
    EXPECT_EQ(model.rowCount(), 0);
    model.setTable(numberedRows(3));
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
}

TEST_F(ReportListViewTest, ShowsTheTableColumnsWithNrHiddenAndCaptionsWhole) {
    EXPECT_EQ(view.header()->sectionSize(0), 150);
    EXPECT_GE(view.header()->sectionSize(3), 75);
    EXPECT_GT(view.header()->sectionSize(3), view.header()->fontMetrics().horizontalAdvance("Gesamtpreis"))
        << "a column is widened where its caption would not fit";
    EXPECT_FALSE(view.isColumnHidden(3));
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(view.uniformRowHeights());
    EXPECT_EQ(shownColumn(view, 0), QStringList({"Äpfel", "Butter", "Weizenmehl", "Zucker"})) << "first by name";
}

TEST_F(ReportListViewTest, HeaderClicksSortByNumberAndTextColumns) {
    struct Step {
        int column;
        QStringList names;
        Qt::SortOrder indicator;
    };
    // The clicks build on one another. A number column starts with the largest value, a text
    // column with A, and a second click on the same column turns the order round, ties included:
    // Weizenmehl before Zucker becomes Zucker before Weizenmehl.
    const QList<Step> steps = {
        {3, {"Weizenmehl", "Butter", "Äpfel", "Zucker"}, Qt::DescendingOrder}, // largest price first
        {3, {"Zucker", "Äpfel", "Butter", "Weizenmehl"}, Qt::AscendingOrder},
        {2, {"Weizenmehl", "Zucker", "Butter", "Äpfel"}, Qt::AscendingOrder}, // groups A to Z, then by name
        {2, {"Äpfel", "Butter", "Zucker", "Weizenmehl"}, Qt::DescendingOrder},
        {0, {"Äpfel", "Butter", "Weizenmehl", "Zucker"}, Qt::AscendingOrder},
    };
    for (const Step& step : steps) {
        clickHeader(view, step.column);
        EXPECT_EQ(shownColumn(view, 0), step.names) << "column " << step.column;
        EXPECT_EQ(view.header()->sortIndicatorSection(), step.column);
        EXPECT_EQ(view.header()->sortIndicatorOrder(), step.indicator);
    }
}

TEST_F(ReportListViewTest, ResortKeepsTheSelectedRecordAndRefillKeepsTheSortState) {
    select(view, 3); // Zucker
    clickHeader(view, 3);
    // Zucker has the lowest price, 1,1000, so it is last by price as it was by name: the position
    // stays 3, and the name proves the record.
    ASSERT_EQ(view.selectedPosition(), 3);
    EXPECT_EQ(view.listModel().shownRow(view.selectedPosition()).constFirst(), "Zucker");

    TextTable refilled = zutaten();
    // Safran has the highest price, so its place at the top shows that the new table is sorted by
    // price, largest first, without another click.
    refilled.rows.append({"Safran", "Gewürzhaus", "Gewürze", "99,0000", "4"});
    view.setTable(refilled);
    EXPECT_EQ(view.selectedPosition(), -1) << "a refill selects no row";
    EXPECT_EQ(shownColumn(view, 0), QStringList({"Safran", "Weizenmehl", "Butter", "Äpfel", "Zucker"}));
    EXPECT_EQ(view.header()->sortIndicatorSection(), 3);
}

TEST_F(ReportListViewTest, SearchSelectsTheNextMatchingRow) {
    // Rows as shown: Äpfel, Butter, Weizenmehl, Zucker (supplier MEHLHANDEL, Nr 3 for Butter).
    struct Case {
        const char* text;
        bool fromStart;
        int selectedBefore;
        int selectedAfter;
    };
    // A search from the start begins at row 0, a continued one after the selected row, and without
    // a match the selection stays. Continuing "mehl" from row 2 therefore looks at row 3, where
    // the supplier cell matches.
    const Case cases[] = {
        {"", true, 2, 2},        // empty text does nothing, even with a row selected
        {"mehl", true, -1, 2},   // in the name, whatever the case
        {"MEHL", true, 3, 2},    // "Suchen" starts at the first row
        {"mehl", false, 2, 3},   // "Weitersuchen" finds the supplier cell below
        {"mehl", false, 3, 3},   // after the last match nothing changes, no wrap to the top
        {"äpfel", true, -1, -1}, // only a–z ignore case
        {"3", true, -1, 1},      // the hidden "Nr" cell counts
        {"e", false, -1, 0},     // "Weitersuchen" without a selection starts at the first row
        {"zucker", false, 3, 3}, // with the last row selected there is nothing after it
    };
    for (const Case& c : cases) {
        if (c.selectedBefore >= 0)
            select(view, c.selectedBefore);
        else
            view.selectionModel()->clear();
        view.search(QString::fromUtf8(c.text), c.fromStart);
        EXPECT_EQ(view.selectedPosition(), c.selectedAfter) << c.text << (c.fromStart ? " Suchen" : " Weitersuchen");
    }
}

TEST(ReportListViewSearchTest, BringsTheFoundRowFiftyPixelsBelowTheTopAndFocusesTheList) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* view = new ReportListView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(view);
    window.resize(400, 300);
    // 200 rows are far more than a window 300 pixels high can show, so the list has to scroll.
    view->setTable(numberedRows(200));
    window.show();
    // The focus starts in the edit field, so finding it on the list afterwards proves that the
    // search moved it.
    edit->setFocus();

    view->search(QStringLiteral("Zeile 120"), true);
    ASSERT_EQ(view->selectedPosition(), 120);
    EXPECT_EQ(view->visualRect(view->listModel().index(120, 0)).top(), ReportListView::searchRowOffset);
    EXPECT_EQ(window.focusWidget(), view);

    view->search(QStringLiteral("Zeile 001"), true);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "no scrolling above the first row";
    // The last row cannot be brought up to the offset, since nothing is left below it to scroll;
    // the bar stops at its end, and the row must still be visible.
    view->search(QStringLiteral("Zeile 199"), true);
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->listModel().index(199, 0))));
}

} // namespace
} // namespace tw
