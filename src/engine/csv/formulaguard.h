// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

#include <QString>

namespace tw {

// A spreadsheet opening a CSV file reads a cell that begins with "=", "+", "-", "@", a tab or a carriage return as a
// formula, which may call functions ("=HYPERLINK(…)"). Such a text cell is written with a leading apostrophe, which
// makes it a text; reading a CSV file takes that apostrophe off again. Apostrophes that a cell begins with count as
// part of it, so "'=x" is written "''=x" and read back as it was.

// The cell as a CSV file holds it: with an apostrophe before it when it would begin a formula. A cell of a number
// column that holds only a number ("-5,00", "+1.234,50") stays as it is, as it calls nothing.
QString guardedCell(const QString& cell, ColumnKind kind);

// A field read from a CSV file without the one apostrophe that `guardedCell` put before it.
QString unguardedField(const QString& field);

} // namespace tw
