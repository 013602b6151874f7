// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// Why an output of the program (a CSV export, a PDF, a printer printing into a file) may not replace `target`: it is
// one of the files that hold or guard the business's data, which a crash right after writing over it would lose.
// These are the working copy "zutaten.dat" with its journal, its origin note and its lock, and the data file
// `dataFile` (the one open in the window, or the one a command works on; empty for none) with its lock. The files
// themselves are compared, so a link to one, or a further name of it (a hard link), is refused too; a target that
// does not exist yet is compared by its resolved folder and name. Returns the German message that names `target`,
// or the empty text when it may be written.
QString outputRefusal(const QString& target, const QString& dataFile);

// Why the data may not be saved as the data file `target`: the same files, but for the working copy and `dataFile`,
// which hold data in the same format and which saving may replace.
QString saveRefusal(const QString& target, const QString& dataFile);

} // namespace tw
