// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace tw {

// What the table printer prints: the title (also the job's name), the lines between the title line and the table,
// and the table with its rows in the order shown.
struct TablePrintout {
    QString title;
    QStringList lines;
    TextTable table;
};

// Prints `listview1` as a paged table with grid lines on `printer`: the title line with `today` on the first page,
// then the lines of `str`, then the column captions and the rows, with every column of the list (hidden ones too).
// A table too wide for the page as set up is printed on the page turned, and in bands of columns where it is too
// wide for that too (see listPrintLayout); the printer's page is set back afterwards. The owner of a printer names
// the job after `title` (QPrinter::setDocName) before printing. False when the job cannot start.
bool DruckeListView(QPagedPaintDevice& printer, const QString& title, const TextTable& listview1,
                    const QStringList& str, const QLocale& locale, QDate today = QDate::currentDate());

// Prints a printout with the table printer; false when the job cannot start.
bool printTablePrintout(QPagedPaintDevice& printer, const TablePrintout& printout, const QLocale& locale,
                        QDate today = QDate::currentDate());

} // namespace tw
