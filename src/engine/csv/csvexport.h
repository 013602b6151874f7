// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/datafile.h"
#include "engine/tables/texttable.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tw {

// A table as a CSV file: UTF-8 with a byte-order mark, fields separated by ";", each in double quotes with
// inner quotes doubled, a carriage return inside a field written as \r and a line feed as \n, lines ending in
// CR LF; the first line holds the captions; every column is written, hidden ones included. Rows follow `order`.
// A text that a spreadsheet would read as a formula gets an apostrophe before it (`guardedCell`).
QByteArray csvText(const TextTable& table, const QList<int>& order);

// Writes csvText to `fname` through a temporary file.
FileResult writeCsvFile(const QString& fname, const TextTable& table, const QList<int>& order);

} // namespace tw
