// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// The sort state of a list: the sort column and its direction (false after a first click).
struct SortState {
    int column = 0;
    bool direction = false;
    // A click on a column header: the same column inverts the direction, another starts with false.
    void click(int c);
    bool operator==(const SortState&) const = default;
};

// Upper-cases the letters a–z only; umlauts and ß stay as they are.
QString upperAZ(QString text);

// Compares texts after upper-casing a–z with the locale's collation: −1, 0 or 1.
class TextComparison final {
public:
    explicit TextComparison(const QLocale& locale);
    int compare(const QString& x, const QString& y) const;

private:
    QCollator collator_;
};

// Compares two rows for the sort column and direction: number columns largest first on a first click and
// 1 whenever a cell does not read as a number; text columns A to Z on a first click, ties broken by the third
// column (for the first column) or by the first column.
int compareRows(const QStringList& a, const QStringList& b, int column, ColumnKind kind, bool direction,
                const TextComparison& texts, const QLocale& locale);

// The order in which the table's rows are shown for the sort state: a merge sort of row indices that only ever
// calls the comparison, so it ends and stays in range whatever the comparison answers.
QList<int> sortedOrder(const TextTable& table, const SortState& state, const QLocale& locale);

// Searches the rows in the order shown from position `start` on for the first row one of whose cells contains
// the text (a–z without regard to case). Returns that position, or −1 when the text is empty or no row matches.
int searchRows(const TextTable& table, const QList<int>& order, const QString& text, int start);

} // namespace tw
