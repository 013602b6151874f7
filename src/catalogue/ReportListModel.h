#pragma once

#include "catalogue/sorting.h"
#include "core/texttable.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

namespace tw {

// A table of texts shown in the order of its sort state. Rows are never changed one by one: the whole table is
// replaced, and the current sort state is applied again each time.
class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportListModel)

public:
    explicit ReportListModel(QObject* parent = nullptr);

    // Replaces all rows and columns and sorts them by the current sort state.
    void setTable(TextTable table);
    const TextTable& table() const { return table_; }
    // The table's row indices in the order shown.
    const QList<int>& order() const { return order_; }
    // The cells of the row shown at `position`.
    const QStringList& shownRow(int position) const { return table_.rows.at(order_.at(position)); }

    const SortState& sortState() const { return sortState_; }
    // Sorts by another state; rows keep their selection and current index.
    void setSortState(const SortState& state);
    // True when the sort column is shown from its smallest value (A to Z, or smallest number) up.
    bool sortedAscending() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<int> sortedRows() const;

    TextTable table_;
    QList<int> order_;
    SortState sortState_;
    QLocale locale_;
};

} // namespace tw
