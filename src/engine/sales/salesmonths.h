// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/records.h"

#include <QDate>

#include <optional>

namespace tw {

// Months counted from the start of year 0, so that consecutive months have consecutive numbers.
inline qint64 monatsnummer(qint64 jahr, qint64 monat) {
    return jahr * 12 + monat - 1;
}

// The whole months from a range's start month to its end month, as the evaluation counts its sales.
struct Monatsspanne {
    qint64 ersterMonat = 0;
    qint64 anzahl = 0;

    // Nothing when `start` lies after `ende` or either date is invalid.
    static std::optional<Monatsspanne> von(QDate start, QDate ende);

    // The sale's month counted from the first month, or −1 when the month is invalid or outside the span.
    qint64 spalte(const TVerkaufRec& v) const {
        if (v.monat < 1 || v.monat > 12)
            return -1;
        const qint64 spalte = monatsnummer(v.jahr, v.monat) - ersterMonat;
        return spalte >= 0 && spalte < anzahl ? spalte : -1;
    }
    bool enthaelt(const TVerkaufRec& v) const { return spalte(v) >= 0; }
};

} // namespace tw
