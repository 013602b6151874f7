// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// What the bar diagram shows: a title, one caption and one value per month, a line below the title saying what the
// figures are, and the unit of the value axis.
struct DiagramData {
    QString title;
    QStringList months;
    QList<double> values;
    QString description;
    QString unit;
};

// Row `row` of the evaluation table of key figure `kennzahl` as a diagram: the title is the key figure's name,
// " Gruppe: " and the row's caption; the description is the evaluation's (key figure, range and mode), the unit the
// key figure's; the months are the captions of the table's month columns and the values their cells read back in
// `locale` (so rounded as shown; a cell that does not read counts as 0). A row the table lacks gives no bars.
DiagramData diagramData(const TextTable& table, int row, int kennzahl, const QString& description,
                        const QLocale& locale);

} // namespace tw
