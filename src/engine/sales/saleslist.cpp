// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/saleslist.h"

#include "engine/text/datetext.h"
#include "engine/text/numbertext.h"

namespace tw {

// Shows a recipe's sales records as table rows and removes single records by position. Each record
// gives one row in stored order, so a row number serves as the position for `loescheVerkauf` until
// records are inserted or deleted.
TextTable verkaufslisteTabelle(const TRezeptRec& rezept, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Datum"), 85, ColumnKind::Text},
                     {QStringLiteral("Preis"), 90, ColumnKind::Number},
                     {QStringLiteral("Menge"), 75, ColumnKind::Number}};
    table.rows.reserve(rezept.verkaeufe.count());
    for (const TVerkaufRec& v : rezept.verkaeufe) {
        table.rows.append({rezept.name, shortDateText(QDate(v.jahr, v.monat, v.tag), locale),
                           numbertext::fixed(v.umsatzbrutto, 2, locale), QString::number(v.portionen)});
    }
    return table;
}

QString portionenText(qint64 portionen) {
    // Only 1 takes the singular; 0 gives "0 Portionen".
    return portionen == 1 ? QStringLiteral("1 Portion") : QStringLiteral("%1 Portionen").arg(portionen);
}

bool loescheVerkauf(TRezeptRec& rezept, int position) {
    // The negative test comes before the cast to unsigned. With 3 records, the positions 0 to 2
    // pass.
    if (position < 0 || static_cast<std::uint32_t>(position) >= rezept.verkaeufe.count())
        return false;
    rezept.verkaeufe.Delete(position);
    return true;
}

} // namespace tw
