// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QDate>

namespace tw::stress {

// Two different data sets of a few hundred kilobytes each, so that a write takes long enough to be interrupted.
// They differ in their first bytes, in their size and in their last bytes, so that any file mixed from the two
// equals neither.
void fillDataSetA(Datenbestand& daten);
void fillDataSetB(Datenbestand& daten);

// A business of a few hundred kilobytes, mostly sales of past years, whose first recipe has lines and sells.
void fillBusiness(Datenbestand& daten);

// The day on which the window records one portion of the first recipe per command; the business has no sales
// on it, so the first sale appends a record and every further one adds to it.
inline QDate saleDay() {
    return QDate(2024, 3, 5);
}

// The line a child prints on standard output once it is about to write in a loop.
inline const char* readyLine() {
    return "ready";
}

} // namespace tw::stress
