// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagramdata.h"

#include "engine/sales/evaluation.h"
#include "engine/text/numbertext.h"

namespace tw {

DiagramData diagramData(const TextTable& table, int row, int kennzahl, const QString& description,
                        const QLocale& locale) {
    DiagramData data;
    data.description = description;
    data.unit = kennzahlEinheit(kennzahl);
    // Description and unit are already set here, so a missing row still yields those two, with
    // title, months and values empty.
    if (row < 0 || row >= table.rows.size())
        return data;
    const QStringList& cells = table.rows[row];
    data.title = kennzahlNamen().value(kennzahl) + QStringLiteral(" Gruppe: ") + cells.value(0);
    // Column 0 holds the row captions; every further column is one month.
    for (int column = 1; column < table.columns.size(); ++column) {
        data.months << table.columns[column].caption;
        // A row shorter than the column list reads as empty text here, so `months` and `values`
        // always have equal length: 13 columns give 12 of each.
        data.values << numbertext::readOr(cells.value(column), locale);
    }
    return data;
}

} // namespace tw
