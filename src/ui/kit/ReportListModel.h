// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/sorting.h"
#include "engine/tables/texttable.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

#include <utility>

namespace tw {

// A table of texts shown in the order of its sort state, or in record order while sorting is off. Rows are never
// added or removed one by one: the whole table is replaced, and the current order is applied again each time.
// Cells of the columns marked editable can be changed in place.
class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportListModel)

public:
    explicit ReportListModel(const QLocale& locale, QObject* parent = nullptr);

    // Replaces all rows and columns and shows them in the current order.
    void setTable(TextTable table);
    const TextTable& table() const { return table_; }
    // The table's row indices in the order shown.
    const QList<int>& order() const { return order_; }
    // The cells of the row shown at `position`.
    const QStringList& shownRow(int position) const { return table_.rows.at(order_.at(position)); }
    // The table with its rows in the order shown, as exported and printed.
    TextTable tableAsShown() const;
    // The position at which the row whose "Nr" cell holds `nr` is shown, or −1.
    int positionOfNr(int nr) const;

    const SortState& sortState() const { return sortState_; }
    // Sorts by another state; rows keep their selection and current index.
    void setSortState(const SortState& state);
    // True when the sort column is shown from its smallest value (A to Z, or smallest number) up.
    bool sortedAscending() const;
    // Off shows the rows in record order; on sorts them again by the kept sort state.
    void setSortable(bool sortable);
    bool sortable() const { return sortable_; }

    void setEditableColumns(QList<int> columns) { editableColumns_ = std::move(columns); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<int> shownOrder() const;
    void reorder();

    TextTable table_;
    QList<int> order_;
    SortState sortState_;
    bool sortable_ = true;
    QList<int> editableColumns_;
    QLocale locale_;
};

} // namespace tw
