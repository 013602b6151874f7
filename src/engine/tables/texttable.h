// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tw {

// How a column's cells compare when the list is sorted by it.
enum class ColumnKind { Text, Number };

struct TableColumn {
    QString caption;
    int width = 0; // pixels; 0 is a hidden column
    ColumnKind kind = ColumnKind::Text;
    bool hidden() const { return width == 0; }
    bool operator==(const TableColumn&) const = default;

    // The hidden column of the main lists, through which commands find the record behind a row.
    static TableColumn nr() { return {QStringLiteral("Nr"), 0, ColumnKind::Number}; }
};

// A list as the user sees it: column captions, widths and kinds, and rows of cell texts. The engine builds
// these from the records; list views, CSV files, printouts and the command-line tool show them. The main lists
// end in a hidden "Nr" column holding the record's index (the ingredient and recipe lists' "Allergene" follows it).
struct TextTable {
    QList<TableColumn> columns;
    QList<QStringList> rows;

    // The position of the column captioned "Nr", or −1 when the table has none.
    int nrColumn() const;
};

// The record index in a row's "Nr" cell; a text that is not a whole number counts as 0.
int recordNr(const QStringList& row, int nrColumn);

} // namespace tw
