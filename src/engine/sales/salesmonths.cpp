// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesmonths.h"

namespace tw {

// Turns a date range into whole months, counting both ends: 15.11.2023 to 02.02.2024 spans months
// 24286 to 24289, so 4.
std::optional<Monatsspanne> Monatsspanne::von(QDate start, QDate ende) {
    if (!start.isValid() || !ende.isValid() || start > ende)
        return std::nullopt;
    const qint64 erster = monatsnummer(start.year(), start.month());
    return Monatsspanne{erster, monatsnummer(ende.year(), ende.month()) - erster + 1};
}

} // namespace tw
