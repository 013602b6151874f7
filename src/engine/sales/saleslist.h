// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/records.h"
#include "engine/tables/texttable.h"

#include <QLocale>
#include <QString>

namespace tw {

// Column positions of a recipe's sales list.
struct VerkaufslisteSpalte {
    enum : int { Name, Datum, Preis, Menge };
};

// The sales records of one recipe in stored order: the recipe's name, the day in the short date format, the day's
// gross revenue (fixed(2)) and the portions.
TextTable verkaufslisteTabelle(const TRezeptRec& rezept, const QLocale& locale);

// A count of portions as the messages write it: "1 Portion", "3 Portionen".
QString portionenText(qint64 portionen);

// Removes the sales record at `position`; the records behind it move up. False when there is none.
bool loescheVerkauf(TRezeptRec& rezept, int position);

} // namespace tw
