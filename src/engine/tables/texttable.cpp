// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/texttable.h"

#include "engine/text/numbertext.h"

namespace tw {

// Links a row to its record: nrColumn finds the column by its exact caption, recordNr parses the
// cell there.
int TextTable::nrColumn() const {
    for (int c = 0; c < columns.size(); ++c) {
        if (columns.at(c).caption == QLatin1String("Nr"))
            return c;
    }
    return -1;
}

int recordNr(const QStringList& row, int nrColumn) {
    // A position outside the row, such as −1, reads as empty text and so gives 0.
    return numbertext::readInt32(row.value(nrColumn)).value_or(0);
}

} // namespace tw
