// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/ReportListModel.h"

#include "engine/tables/captionexplanations.h"

#include <numeric>
#include <utility>

namespace tw {

// Keeps the table in record order and shows it through order_, a list of table row indices:
// position p shows table_.rows[order_[p]]. Sorting changes only order_, which shownOrder computes.
// A new table goes through a model reset, while a changed sort state or switch goes through
// reorder, which carries persistent indexes along. Edits use the same mapping to reach the stored
// row.
ReportListModel::ReportListModel(const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), locale_(locale) {}

void ReportListModel::setTable(TextTable table) {
    beginResetModel();
    table_ = std::move(table);
    // The old order may point past the end of the new table, so it is replaced before
    // endResetModel lets views read rows again.
    order_ = shownOrder();
    endResetModel();
}

TextTable ReportListModel::tableAsShown() const {
    TextTable shown;
    shown.columns = table_.columns;
    shown.rows.reserve(order_.size());
    for (const int row : order_)
        shown.rows.append(table_.rows.at(row));
    return shown;
}

int ReportListModel::positionOfNr(int nr) const {
    const int nrColumn = table_.nrColumn();
    // Without a number column no row can match. If several rows hold the same number, the first
    // one shown wins.
    if (nrColumn < 0)
        return -1;
    for (int position = 0; position < order_.size(); ++position) {
        if (recordNr(shownRow(position), nrColumn) == nr)
            return position;
    }
    return -1;
}

void ReportListModel::setSortState(const SortState& state) {
    // Kept even while sorting is off; shownOrder ignores it until setSortable(true).
    sortState_ = state;
    reorder();
}

void ReportListModel::setSortable(bool sortable) {
    if (sortable_ == sortable)
        return;
    sortable_ = sortable;
    reorder();
}

bool ReportListModel::sortedAscending() const {
    const int column = sortState_.column;
    const bool number =
        column >= 0 && column < table_.columns.size() && table_.columns.at(column).kind == ColumnKind::Number;
    // `direction` has opposite meanings by kind: true is ascending for a number column, false for
    // the others. A text column with direction false gives false == false, so ascending. A column
    // out of range counts as not a number.
    return number == sortState_.direction;
}

// Shows the rows in a new order; persistent indexes (selection, current row) follow their rows.
void ReportListModel::reorder() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Notes the table row behind each persistent index while order_ still holds the old order.
    QList<int> tableRows;
    tableRows.reserve(before.size());
    for (const QModelIndex& index : before)
        tableRows.append(order_.at(index.row()));
    order_ = shownOrder();
    // The inverse of order_, from table row to position. If the order goes from {0, 1, 2} to {2,
    // 0, 1}, positions becomes {1, 2, 0}, and an index on table row 0 moves from position 0 to 1.
    QList<int> positions(table_.rows.size());
    for (int position = 0; position < order_.size(); ++position)
        positions[order_.at(position)] = position;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(positions.at(tableRows.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QList<int> ReportListModel::shownOrder() const {
    // The sort state outlives a change of table, so its column may not exist in the new one;
    // record order is used then.
    if (!sortable_ || sortState_.column < 0 || sortState_.column >= table_.columns.size()) {
        QList<int> recordOrder(table_.rows.size());
        std::iota(recordOrder.begin(), recordOrder.end(), 0);
        return recordOrder;
    }
    return sortedOrder(table_, sortState_, locale_);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // value() yields an empty string where a row has fewer cells than there are columns.
        return shownRow(index.row()).value(index.column());
    case Qt::TextAlignmentRole:
        if (table_.columns.at(index.column()).kind == ColumnKind::Number)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool ReportListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QStringList& cells = table_.rows[order_.at(index.row())];
    // Fills up a short row first: a row of 2 cells edited in column 4 gets 3 empty ones, making
    // index 4 valid.
    while (cells.size() <= index.column())
        cells.append(QString());
    cells[index.column()] = value.toString();
    // The order is not computed again, so an edited row stays where it is even if its sort cell
    // changed, until the next reorder or setTable.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (editableColumns_.contains(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return table_.columns.at(section).caption;
    if (role == Qt::ToolTipRole) {
        const QString explanation = captionExplanation(table_.columns.at(section).caption);
        // An invalid QVariant tells the view that there is no tooltip.
        return explanation.isEmpty() ? QVariant() : QVariant(explanation);
    }
    return {};
}

} // namespace tw
