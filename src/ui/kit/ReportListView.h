// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/ReportListModel.h"

#include <QHash>
#include <QTreeView>

#include <functional>

namespace tw {

// A report-style list of a table of texts: whole-row single selection, column widths from the table (widened where
// the caption would not fit) with width-0 columns hidden, header sections in the table's order, sorting by a click
// on a column header where the list is sortable, and a search that brings the found row into view. Commands map
// the selected row to its record through the row's "Nr" cell.
class ReportListView final : public QTreeView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportListView)

public:
    // How far below the top of the list a found row is shown.
    static constexpr int searchRowOffset = 50;

    explicit ReportListView(const QLocale& locale, QWidget* parent = nullptr);

    // Replaces the rows with redrawing suspended; the rows are shown in the current order, none selected.
    void setTable(TextTable table);
    const ReportListModel& listModel() const { return model_; }

    // A list that is not sortable shows its rows in record order and ignores header clicks; switching sorting
    // on again sorts by the state the list had.
    void setSortable(bool sortable);
    // Widens each column to its widest cell as well as to its caption; for short lists whose figures must show
    // whole (the evaluation), since it measures every cell.
    void setColumnsFitCells(bool fit) { columnsFitCells_ = fit; }
    // Lets the user edit the cells of these columns in place (double click, F2 or a click on the selected row).
    void setEditableColumns(const QList<int>& columns);

    // The position of the selected row in the order shown, or −1.
    int selectedPosition() const;
    // The "Nr" of the selected row, or −1 when no row is selected.
    int selectedNr() const;
    // Selects the row whose "Nr" is `nr` wherever it is shown, without scrolling; false when there is none.
    bool selectRowWithNr(int nr);
    void selectPosition(int position);

    using CommandRunner = std::function<void(const std::function<void()>&)>;
    // Header clicks and searches run through `run` as the window's commands do, so that an error in them (running
    // out of memory while sorting) is reported like in any other command; without a runner they run plainly.
    void setCommandRunner(CommandRunner run) { run_ = std::move(run); }
    void runCommand(const std::function<void()>& command) const { run_ ? run_(command) : command(); }

    // A click on a column header: updates the sort state and sorts the rows.
    void clickColumn(int column);

    // The widths the user gave columns by dragging their header borders, by column; they outlast every refill.
    QHash<int, int> chosenColumnWidths() const { return chosenWidths_; }
    void setChosenColumnWidths(const QHash<int, int>& widths);

    // A text shown in the middle of the list while it has no rows.
    void setPlaceholderText(const QString& text);

    // Selects the first row from the start (or after the selected row) one of whose cells contains the text,
    // scrolls it to stand about 50 pixels below the top and gives the list the focus. Nothing changes when no
    // row from there to the end matches.
    void search(const QString& text, bool fromStart);

signals:
    // A double click anywhere in the list, after the row under the pointer was selected, or the selection cleared
    // below the last row, so that the command it runs finds the row as "Bearbeiten..." does. Not sent when the
    // double click opens a cell for editing.
    void listDoubleClicked();
    // Enter and Delete on the list, for its "Bearbeiten..." and "Löschen"; not sent while a cell is edited. A list
    // whose owner connects neither passes the keys on.
    void editKeyPressed();
    void deleteKeyPressed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColumns();
    void showSortIndicator();

    ReportListModel model_;
    CommandRunner run_;
    bool columnsFitCells_ = false;
    bool applyingColumns_ = false;
    QHash<int, int> chosenWidths_;
    QString placeholder_;
};

} // namespace tw
