// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/ReportListView.h"

#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace tw {

// Shows a table of texts held by the view's own model and keeps column widths, the sort arrow and
// the selection in step with it. A refill goes through setTable, which hands the rows to the model
// first, because the column layout and the arrow are both read back from it. Header clicks reach
// clickColumn through runCommand, so a runner set by the owner after construction still applies to
// them. Positions here are rows in the order shown, while a "Nr" names a record; selectedNr and
// selectRowWithNr translate between the two.
ReportListView::ReportListView(const QLocale& locale, QWidget* parent) : QTreeView(parent), model_(locale) {
    setModel(&model_);
    setLocale(locale);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setSortable(true);
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { runCommand([this, column] { clickColumn(column); }); });
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Resizes made by applyColumns are skipped, or computed widths would be kept as the user's
        // own and outlast the next refill. A width of 0, as for a hidden section, is no choice
        // either.
        if (!applyingColumns_ && width > 0)
            chosenWidths_.insert(column, width);
    });
}

void ReportListView::setChosenColumnWidths(const QHash<int, int>& widths) {
    chosenWidths_ = widths;
    applyColumns();
}

void ReportListView::setPlaceholderText(const QString& text) {
    placeholder_ = text;
    viewport()->update();
}

void ReportListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    // The base class has already painted the empty list, so the text lies on top of it. The inset
    // is two font heights a side: 32 pixels for a font 16 pixels high.
    if (placeholder_.isEmpty() || model_.rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = 2 * fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, placeholder_);
}

void ReportListView::setTable(TextTable table) {
    // Without this the new rows could be painted with the old table's widths and arrow.
    setUpdatesEnabled(false);
    model_.setTable(std::move(table));
    applyColumns();
    showSortIndicator();
    setUpdatesEnabled(true);
}

void ReportListView::setSortable(bool sortable) {
    // The model is told first, since showSortIndicator asks it and leaves the arrow alone when
    // sorting is off.
    model_.setSortable(sortable);
    header()->setSectionsClickable(sortable);
    header()->setSortIndicatorShown(sortable);
    showSortIndicator();
}

void ReportListView::setEditableColumns(const QList<int>& columns) {
    model_.setEditableColumns(columns);
    setEditTriggers(columns.isEmpty() ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::SelectedClicked);
}

int ReportListView::selectedPosition() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

int ReportListView::selectedNr() const {
    const int position = selectedPosition();
    if (position < 0)
        return -1;
    // The position must go through shownRow, because sorted rows stand in another order than the
    // records.
    return recordNr(model_.shownRow(position), model_.table().nrColumn());
}

bool ReportListView::selectRowWithNr(int nr) {
    const int position = model_.positionOfNr(nr);
    if (position < 0)
        return false;
    selectPosition(position);
    return true;
}

void ReportListView::selectPosition(int position) {
    const QModelIndex index = model_.index(position, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportListView::clickColumn(int column) {
    // The header is not clickable then, but this method is public and can be called directly.
    if (!model_.sortable())
        return;
    SortState state = model_.sortState();
    state.click(column);
    model_.setSortState(state);
    showSortIndicator();
}

void ReportListView::search(const QString& text, bool fromStart) {
    int start = 0;
    // With the row at position 4 selected the search starts at 5; with none selected it starts at
    // 0, as from the start.
    if (!fromStart && selectedPosition() >= 0)
        start = selectedPosition() + 1;
    const int found = searchRows(model_.table(), model_.order(), text, start);
    if (found < 0)
        return;
    const QModelIndex index = model_.index(found, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QScrollBar* bar = verticalScrollBar();
    // Works in pixels, which relies on ScrollPerPixel. With the bar at 200 and the row 350 below
    // the top, the new value is 200 + 350 - 50 = 500, which leaves the row at 50. The bar clamps
    // the value, so rows near either end of the list may stand elsewhere.
    bar->setValue(bar->value() + visualRect(index).top() - searchRowOffset);
    setFocus(Qt::OtherFocusReason);
}

// A list whose owner takes Enter or Delete keeps the key; elsewhere (in a dialog) Enter still presses its default
// button.
void ReportListView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool del = event->key() == Qt::Key_Delete;
    if (state() != EditingState && enter &&
        isSignalConnected(QMetaMethod::fromSignal(&ReportListView::editKeyPressed))) {
        emit editKeyPressed();
        return;
    }
    if (state() != EditingState && del &&
        isSignalConnected(QMetaMethod::fromSignal(&ReportListView::deleteKeyPressed))) {
        emit deleteKeyPressed();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Tab into a list with no row selected selects the first, so that the keys that act on the selected row have one.
void ReportListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Focus from a mouse click, or from search with OtherFocusReason, does not select a row here.
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && selectedPosition() < 0 && model_.rowCount() > 0)
        selectPosition(0);
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    // The base class runs first because it may open the cell editor, and only then does state()
    // tell.
    if (event->button() != Qt::LeftButton || state() == EditingState)
        return;
    // The row is found by height alone, so a double click right of the last column counts for its row too.
    const int firstColumn = header()->logicalIndex(0);
    const QModelIndex index =
        indexAt(QPoint(header()->sectionViewportPosition(firstColumn), event->position().toPoint().y()));
    if (index.isValid())
        selectPosition(index.row());
    else
        clearSelection();
    emit listDoubleClicked();
}

void ReportListView::applyColumns() {
    applyingColumns_ = true;
    const TextTable& table = model_.table();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 2;
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    // Each text is measured once: an evaluation over many months repeats the same figures (mostly 0,00) in tens
    // of thousands of cells, and laying out a text costs far more than looking it up.
    const QFontMetrics cellMetrics = fontMetrics();
    QHash<QString, int> cellWidths;
    const auto cellWidth = [&](const QString& text) {
        if (const auto known = cellWidths.constFind(text); known != cellWidths.cend())
            return *known;
        return *cellWidths.insert(text, cellMetrics.horizontalAdvance(text) + cellMargins);
    };
    for (int c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns.at(c);
        // Set for visible columns too, so that a column hidden by the previous table comes back.
        setColumnHidden(c, column.hidden());
        if (column.hidden())
            continue;
        // For a column width of 80, a caption of 95 and margins of 10 the result is 105; a fitted
        // cell of 120 raises it to 120. A width chosen by the user replaces the result, even a
        // narrower one.
        int width = std::max(column.width, header()->fontMetrics().horizontalAdvance(column.caption) + margins);
        if (columnsFitCells_) {
            // value(c) yields an empty text for a row with fewer cells than columns.
            for (const QStringList& row : table.rows)
                width = std::max(width, cellWidth(row.value(c)));
        }
        header()->resizeSection(c, chosenWidths_.value(c, width));
    }
    applyingColumns_ = false;
}

void ReportListView::showSortIndicator() {
    if (!model_.sortable())
        return;
    header()->setSortIndicator(model_.sortState().column,
                               model_.sortedAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tw
