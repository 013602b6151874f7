// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/latestsale.h"

#include "engine/text/dayrange.h"

namespace tw {

// Looks through the sales of all recipes and keeps the greatest day, so the records need no order.
std::optional<QDate> latestSaleDay(const Datenbestand& daten) {
    std::optional<QDate> latest;
    for (const TRezeptRec& rezept : daten.rezepte) {
        for (const TVerkaufRec& verkauf : rezept.verkaeufe) {
            // Three stored numbers need not form a date, such as 31 February.
            const QDate day(verkauf.jahr, verkauf.monat, verkauf.tag);
            if (day.isValid() && day >= firstDay() && day <= lastDay() && (!latest || day > *latest))
                latest = day;
        }
    }
    return latest;
}

} // namespace tw
