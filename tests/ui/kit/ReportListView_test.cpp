// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tables.h"
#include "support/testdata.h"
#include "support/widgets.h"
#include "ui/kit/ReportListView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Numbers are padded to three digits so that sorting by name gives the numeric order: without the
// zeros "Zeile 10" would come before "Zeile 2". Up to 1000 rows, position, "Nr" and the number in
// the name therefore agree.
TextTable numberedRows(int count) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text}, {QStringLiteral("Nr"), 0, ColumnKind::Number}};
    for (int i = 0; i < count; ++i)
        table.rows.append({QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)});
    return table;
}

// The position counts rows as they are shown now, not by "Nr", so the same position can mean
// another record after a sort. It must be an existing row. Tests that want no selection clear the
// selection model instead.
void select(ReportListView& view, int position) {
    view.selectionModel()->setCurrentIndex(view.listModel().index(position, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Each test gets a fresh view of the four ingredients. Their record order, which is also their
// "Nr" from 0 to 3, is Weizenmehl, Äpfel, Zucker, Butter, while the view starts out sorted by
// name. Tests therefore have to keep shown positions and "Nr" apart.
class ReportListViewTest : public ::testing::Test {
protected:
    ReportListViewTest() : view(german()) {}
    void SetUp() override {
        view.resize(600, 300);
        view.setTable(ingredientTable());
        view.show();
    }
    ReportListView view;
};

TEST(ReportListModelTest, StaysConsistentThroughRefillsAndResorts) {
    ReportListModel model(german());
    // The tester watches every signal of the model and aborts at the first breach of the model
    // contract, so the refills and sorts below are checked even where no expectation follows them.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTable(ingredientTable());
    // This index is held across the sort on purpose. It points at the group cell of the last row
    // by name, and the model has to move it along with its record.
    const QPersistentModelIndex zucker = model.index(3, 2);
    ASSERT_EQ(zucker.data().toString(), "Backwaren");
    ASSERT_EQ(model.index(3, 0).data().toString(), "Zucker");

    model.setSortState({3, false});
    EXPECT_EQ(model.index(zucker.row(), 0).data().toString(), "Zucker") << "persistent index follows its row";
    EXPECT_EQ(zucker.column(), 2);
    model.setSortState({3, true});
    // Emptying the table takes away the columns as well as the rows. The next refill then brings
    // two columns where there were five, so the model has to announce column changes too.
    model.setTable({});
    EXPECT_EQ(model.rowCount(), 0);
    model.setTable(numberedRows(3));
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
}

TEST(ReportListModelTest, ShortCaptionsExplainThemselvesInTheirToolTips) {
    ReportListModel model(german());
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150},
                     {QStringLiteral("EK Preis"), 90},
                     {QStringLiteral("DB"), 90},
                     {QStringLiteral("WE- Quote (%)"), 90}};
    model.setTable(table);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Only the start of each tool tip is compared, which leaves the rest of the explanation free
    // to change.
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(u"Einkaufspreis"));
    EXPECT_TRUE(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(u"Deckungsbeitrag"));
    EXPECT_TRUE(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(u"Wareneinsatzquote"));
}

TEST_F(ReportListViewTest, ShowsTheTableColumnsWithNrHiddenAndCaptionsWhole) {
    EXPECT_EQ(view.header()->sectionSize(0), 150);
    // The width given in the table is a lower bound: the column has to be at least 75 wide and
    // also wider than its caption.
    EXPECT_GE(view.header()->sectionSize(3), 75);
    EXPECT_GT(view.header()->sectionSize(3), view.header()->fontMetrics().horizontalAdvance("Gesamtpreis"))
        << "a column is widened where its caption would not fit";
    EXPECT_FALSE(view.isColumnHidden(3));
    // Column 4 holds "Nr". It is hidden but stays in the model, where the search and the lookup by
    // number still use it.
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(view.uniformRowHeights());
    EXPECT_EQ(shownColumn(view, 0), QStringList({"Äpfel", "Butter", "Weizenmehl", "Zucker"})) << "first by name";
}

TEST(ReportListViewFitTest, ColumnsThatFitTheirCellsWidenToTheWidestCellAmongRepeatedOnes) {
    ReportListView view(german());
    view.setColumnsFitCells(true);
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text}, {QStringLiteral("Jan."), 50, ColumnKind::Number}};
    // The one wide figure stands between repeats of a short one, so measuring has to go on past
    // cells it has met before.
    for (const char* figure : {"0,00", "0,00", "1234567890,00", "0,00"})
        table.rows.append({QStringLiteral("Alle"), QString::fromLatin1(figure)});
    view.setTable(table);
    EXPECT_EQ(view.header()->sectionSize(0), 150) << "a column whose cells fit keeps its width";
    EXPECT_GT(view.header()->sectionSize(1), view.fontMetrics().horizontalAdvance("1234567890,00"));

    // Row 2 is the wide figure. Without it the column returns to the 50 given in the table, so
    // widths start afresh with each refill and do not only grow.
    table.rows.removeAt(2);
    view.setTable(table);
    EXPECT_EQ(view.header()->sectionSize(1), 50) << "the width follows the cells of each refill";
}

TEST_F(ReportListViewTest, HeaderClicksSortByNumberAndTextColumns) {
    // The steps share one view and build on each other: a click on a new column starts with that
    // column's own first direction, a second click on the same column reverses it. Prices start
    // with the largest, texts with A.
    struct Step {
        int column;
        QStringList names;
        Qt::SortOrder indicator;
    };
    // Reversing turns the whole order round, ties included. Weizenmehl and Zucker share the group
    // "Backwaren" and stand by name in the third step, but Zucker comes first in the fourth.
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
    // Zucker is last by name and, with the lowest price, last again once the largest price comes
    // first. Position 3 is therefore right before and after the click.
    select(view, 3); // Zucker
    clickHeader(view, 3);
    ASSERT_EQ(view.selectedPosition(), 3);
    EXPECT_EQ(view.listModel().shownRow(view.selectedPosition()).constFirst(), "Zucker");

    TextTable refilled = ingredientTable();
    // At 99,0000 Safran is the dearest. It is appended last but has to come out on top, which
    // shows that the refilled rows are sorted by the price column chosen before.
    refilled.rows.append({"Safran", "Gewürzhaus", "Gewürze", "99,0000", "4"});
    view.setTable(refilled);
    EXPECT_EQ(view.selectedPosition(), -1) << "a refill selects no row";
    EXPECT_EQ(shownColumn(view, 0), QStringList({"Safran", "Weizenmehl", "Butter", "Äpfel", "Zucker"}));
    EXPECT_EQ(view.header()->sortIndicatorSection(), 3);
}

TEST_F(ReportListViewTest, SearchSelectsTheNextMatchingRow) {
    // Rows as shown: Äpfel, Butter, Weizenmehl, Zucker (supplier MEHLHANDEL, Nr 3 for Butter).
    struct Case {
        // The text is UTF-8 and is decoded as such below, which the umlaut of "äpfel" needs.
        const char* text;
        bool fromStart;
        int selectedBefore;
        int selectedAfter;
    };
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
    auto* view = new ReportListView(german(), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(view);
    window.resize(400, 300);
    // Two hundred rows are far more than a window 300 pixels high can show, so the search has to
    // scroll to reach row 120.
    view->setTable(numberedRows(200));
    window.show();
    edit->setFocus();

    view->search(QStringLiteral("Zeile 120"), true);
    ASSERT_EQ(view->selectedPosition(), 120);
    // The exact pixel position can only be met if the list scrolls by pixels and not by whole
    // rows.
    EXPECT_EQ(view->visualRect(view->listModel().index(120, 0)).top(), ReportListView::searchRowOffset);
    // The window's own focus widget is asked, which does not depend on the window being the active
    // one.
    EXPECT_EQ(window.focusWidget(), view);

    // Row 1 lies too close to the top for the usual gap, so the scroll position stops at 0.
    view->search(QStringLiteral("Zeile 001"), true);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "no scrolling above the first row";
    view->search(QStringLiteral("Zeile 199"), true);
    // At the other end the scroll bar stops at its maximum. Row 199 then stands lower than the
    // usual gap, so only its being visible is checked.
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->listModel().index(199, 0))));
}

TEST_F(ReportListViewTest, ListWithoutSortingShowsRecordOrderUntilSortingIsOnAgain) {
    clickHeader(view, 3);
    const QStringList byPrice{"Weizenmehl", "Butter", "Äpfel", "Zucker"};
    ASSERT_EQ(shownColumn(view), byPrice);
    select(view, 1); // Butter

    // Butter moves from position 1 to position 3 here, as record order puts it last. Its "Nr" is 3
    // as well, so the check by number holds wherever the row lands.
    view.setSortable(false);
    const QStringList recordOrder{"Weizenmehl", "Äpfel", "Zucker", "Butter"};
    EXPECT_EQ(shownColumn(view), recordOrder);
    EXPECT_EQ(view.selectedNr(), 3) << "the selection follows its row";
    clickHeader(view, 0);
    EXPECT_EQ(shownColumn(view), recordOrder) << "header clicks do nothing";
    TextTable refilled = ingredientTable();
    refilled.rows.append({"Safran", "Gewürzhaus", "Gewürze", "99,0000", "4"});
    view.setTable(refilled);
    EXPECT_EQ(shownColumn(view).last(), "Safran") << "refills keep record order";

    // The sort by price from before sorting was switched off comes back. The click on column 0 in
    // between must not have been remembered, or the names would now stand from A to Z.
    view.setSortable(true);
    EXPECT_EQ(shownColumn(view), QStringList({"Safran", "Weizenmehl", "Butter", "Äpfel", "Zucker"}))
        << "sorted again as the user last chose";
    EXPECT_FALSE(view.header()->sectionsMovable()) << "the order shown is the order printed and exported";
}

TEST_F(ReportListViewTest, RowsAreFoundByTheirNrWhereverTheyAreSorted) {
    EXPECT_EQ(view.selectedNr(), -1);
    // The three columns give three different orders, so a lookup that confused position and "Nr"
    // would find the wrong record in at least one of them.
    for (const int column : {0, 3, 2}) {
        clickHeader(view, column);
        for (int nr = 0; nr < 4; ++nr) {
            ASSERT_TRUE(view.selectRowWithNr(nr)) << nr;
            EXPECT_EQ(view.selectedNr(), nr);
            // Row nr of the source table is the record with that "Nr", which makes the unsorted
            // table the yardstick for the row found.
            EXPECT_EQ(view.listModel().shownRow(view.selectedPosition()).value(0),
                      ingredientTable().rows.at(nr).value(0));
        }
    }
    // The numbers end at 3, so 4 is the first without a row. The selection still stands on 3 from
    // the last turn of the loop.
    EXPECT_FALSE(view.selectRowWithNr(4));
    EXPECT_EQ(view.selectedNr(), 3) << "a number without a row changes nothing";
}

TEST_F(ReportListViewTest, ADoubleClickAnywhereSelectsTheRowUnderThePointerOrNoneBelowTheLast) {
    // Positions are taken down while the signal is being delivered, so the view has to change its
    // selection before it emits.
    QList<int> selectedAtDoubleClick;
    QObject::connect(&view, &ReportListView::listDoubleClicked,
                     [this, &selectedAtDoubleClick] { selectedAtDoubleClick.append(view.selectedPosition()); });
    // Row 3 is selected first and never double-clicked, so a selection left as it was would show
    // up as 3 in the list.
    select(view, 3);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rowPoint(view, 1));
    const QPoint rightOfTheColumns(view.header()->length() + 20, rowPoint(view, 2).y());
    // The point must still lie inside the viewport, or the double click would miss the list
    // altogether.
    ASSERT_LT(rightOfTheColumns.x(), view.viewport()->width());
    doubleClick(view, rightOfTheColumns);
    doubleClick(view, belowTheRows(view));
    EXPECT_EQ(selectedAtDoubleClick, QList<int>({1, 2, -1}));
    EXPECT_EQ(view.selectedNr(), -1);
}

TEST_F(ReportListViewTest, EditableColumnsAreChangedInPlace) {
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(view.model()->flags(view.model()->index(0, 0)) & Qt::ItemIsEditable);
    view.setEditableColumns({0});
    // In record order position 2 is also row 2 of the table, Zucker, and the new name cannot move
    // the row while it is being edited.
    view.setSortable(false);
    select(view, 2);
    // QApplication::focusWidget() finds the cell editor only while the view's window is the active
    // one.
    QApplication::setActiveWindow(&view);
    view.setFocus();
    QTest::keyClick(view.viewport(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "F2 edits the cell";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Rohrzucker"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over once Return is handled
    // The edit has to arrive in the table the view hands out, not just in the cell on screen.
    EXPECT_EQ(view.listModel().table().rows.at(2).value(0), "Rohrzucker");
    // Even a direct setData() is turned down for column 1, so the limit lies in the model and not
    // only in whether the view opens an editor.
    EXPECT_FALSE(view.model()->setData(view.model()->index(2, 1), QStringLiteral("x"))) << "other columns stay";
}

} // namespace
} // namespace tw::testing
