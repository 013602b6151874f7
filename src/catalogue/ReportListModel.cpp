/*
 * Shows a text table in sorted order without moving its rows: order_ holds the table's row
 * indices, and the cells shown are looked up through it. A new table and a new sort state both
 * recompute order_. A new table resets the model, while a new sort state is announced as a layout
 * change that carries persistent indexes along with their rows.
 */
#include "catalogue/ReportListModel.h"

#include <numeric>
#include <utility>

namespace tw {

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportListModel::setTable(TextTable table) {
    beginResetModel();
    table_ = std::move(table);
    order_ = sortedRows();
    endResetModel();
}

void ReportListModel::setSortState(const SortState& state) {
    sortState_ = state;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Views may create persistent indexes while handling the signal above, so the list is read
    // after it, and the table rows behind the indexes are noted before order_ is replaced.
    const QModelIndexList before = persistentIndexList();
    QList<int> tableRows;
    tableRows.reserve(before.size());
    for (const QModelIndex& index : before)
        tableRows.append(order_.at(index.row()));
    order_ = sortedRows();
    // Inverts the new order: with order_ {2, 0, 1} positions becomes {1, 2, 0}, so an index that
    // stood on table row 2 moves to position 0.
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

bool ReportListModel::sortedAscending() const {
    const int column = sortState_.column;
    const bool number =
        column >= 0 && column < table_.columns.size() && table_.columns.at(column).kind == ColumnKind::Number;
    // The direction flag has opposite meanings for the two kinds of column: true is ascending for
    // numbers, false is ascending for texts. A column out of range counts as text.
    return number == sortState_.direction;
}

QList<int> ReportListModel::sortedRows() const {
    // Without a valid sort column the rows keep the table's own order; this also covers a new
    // table with fewer columns than the one sorted before.
    if (sortState_.column < 0 || sortState_.column >= table_.columns.size()) {
        QList<int> unsorted(table_.rows.size());
        std::iota(unsorted.begin(), unsorted.end(), 0);
        return unsorted;
    }
    return sortedOrder(table_, sortState_, locale_);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QStringList& cells = shownRow(index.row());
        // A row may have fewer cells than there are columns; the missing ones show as empty.
        return index.column() < cells.size() ? cells.at(index.column()) : QString();
    }
    case Qt::TextAlignmentRole:
        if (table_.columns.at(index.column()).kind == ColumnKind::Number)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return table_.columns.at(section).caption;
    return {};
}

} // namespace tw
