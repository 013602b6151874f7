#pragma once

#include "core/datenbestand.h"

#include <QDate>

namespace tw {

// Records `portionen` portions of recipe `rezeptIndex` on `tag`: adds to the recipe's first sales record of that
// day or appends a new one, freezing the current net price, gross price and cost of goods. Returns the record,
// or null when the index names no recipe or the record cannot be made (an invalid day, no memory, or portions
// beyond what the record holds); then nothing is changed.
TVerkaufRec* recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen);

} // namespace tw
