/*
 * Shows a ReportListModel as a flat list with one selectable row and sorts it by clicks on the
 * header. The model does the sorting; the view passes it the new state and then sets the header's
 * arrow to match. Searching works on row positions as shown, so its result depends on the current
 * sort order.
 */
#include "catalogue/ReportListView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace tw {

ReportListView::ReportListView(QWidget* parent) : QTreeView(parent) {
    setModel(&model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The search below relies on this: it adds pixel distances to the scroll bar's value.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportListView::clickColumn);
}

void ReportListView::setTable(TextTable table) {
    // Painting is held back until columns and arrow fit the new table.
    setUpdatesEnabled(false);
    model_.setTable(std::move(table));
    applyColumns();
    showSortIndicator();
    setUpdatesEnabled(true);
}

int ReportListView::selectedPosition() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void ReportListView::clickColumn(int column) {
    SortState state = model_.sortState();
    // The state decides from the column it already holds what a click means, so it is changed as a
    // copy and then handed back to the model.
    state.click(column);
    model_.setSortState(state);
    showSortIndicator();
}

void ReportListView::search(const QString& text, bool fromStart) {
    int start = 0;
    // Continuing starts below the selected row: with position 4 selected the search begins at 5.
    // With nothing selected it begins at 0, as a new search does.
    if (!fromStart && selectedPosition() >= 0)
        start = selectedPosition() + 1;
    const int found = searchRows(model_.table(), model_.order(), text, start);
    if (found < 0)
        return;
    const QModelIndex index = model_.index(found, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QScrollBar* bar = verticalScrollBar();
    // The row's top is relative to the visible area, so the bar's value is added to get its place
    // in the whole list. With the bar at 300 and the row at 120, the new value is 420 less
    // searchRowOffset; the bar itself limits it to its range.
    bar->setValue(bar->value() + visualRect(index).top() - searchRowOffset);
    setFocus(Qt::OtherFocusReason);
}

void ReportListView::applyColumns() {
    const QList<TableColumn>& columns = model_.table().columns;
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 2;
    for (int c = 0; c < columns.size(); ++c) {
        const TableColumn& column = columns.at(c);
        setColumnHidden(c, column.hidden());
        if (!column.hidden()) {
            // A column is never narrower than its caption: with a header margin of 4, margins is
            // 10, so a 70 pixel caption widens a column of width 60 to 80.
            const int captionWidth = header()->fontMetrics().horizontalAdvance(column.caption) + margins;
            header()->resizeSection(c, std::max(column.width, captionWidth));
        }
    }
}

void ReportListView::showSortIndicator() {
    header()->setSortIndicator(model_.sortState().column,
                               model_.sortedAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tw
