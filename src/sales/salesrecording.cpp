/*
 * Books sold portions into a recipe's sales record for the day. The index, the day, the new count
 * and the new record are checked before the first figure is written. The sums then grow by
 * portions times today's prices, so portions booked earlier keep the prices of their time.
 */
#include "sales/salesrecording.h"

#include "core/guardedmath.h"
#include "costing/listfigures.h"

#include <limits>

namespace tw {

namespace {

// The first sales record of the day, or null.
TVerkaufRec* verkaufDesTages(TRezeptRec& rezept, int jahr, int monat, int tag) {
    for (TVerkaufRec& v : rezept.verkaeufe) {
        if (v.jahr == jahr && v.monat == monat && v.tag == tag)
            return &v;
    }
    return nullptr;
}

// Whether the day's portions stay within what the record can hold.
bool passtInPortionen(std::int32_t bisher, int portionen) {
    // Added in 64 bits, since the sum of two 32-bit numbers could overflow before it is compared.
    const auto summe = static_cast<std::int64_t>(bisher) + portionen;
    return summe >= std::numeric_limits<std::int32_t>::min() && summe <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

TVerkaufRec* recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen) {
    // The year is stored in 16 bits, which sets its upper limit.
    if (rezeptIndex < 0 || !tag.isValid() || tag.year() < 1 || tag.year() > std::numeric_limits<std::uint16_t>::max())
        return nullptr;
    TRezeptRec* rezept = daten.rezepte.GetObject(static_cast<std::uint32_t>(rezeptIndex));
    if (!rezept)
        return nullptr;

    const double p = portionen;
    const double c = portionswareneinsatz(daten, *rezept);
    const std::optional<double> netto = vknetto(rezept->vkbrutto, daten.gruppen.GetGruppeMwst(rezept->gruppe));
    const double n = netto.value_or(0);

    TVerkaufRec* v = verkaufDesTages(*rezept, tag.year(), tag.month(), tag.day());
    if (v) {
        if (!passtInPortionen(v->portionen, portionen))
            return nullptr;
    } else {
        v = rezept->verkaeufe.Add();
        if (!v)
            return nullptr;
        v->jahr = static_cast<std::uint16_t>(tag.year());
        v->monat = static_cast<std::uint16_t>(tag.month());
        v->tag = static_cast<std::uint16_t>(tag.day());
    }

    v->portionen += portionen;
    if (netto)
        v->umsatznetto += p * n;
    v->umsatzbrutto += p * rezept->vkbrutto;
    v->wareneinsatz += p * c;
    GuardedMath quote;
    // Worked out from the day's sums, not from this sale alone: cost 30 on net 120 gives 25.
    const double wequote = quote.div(quote.mul(v->wareneinsatz, 100), v->umsatznetto);
    v->wequote = quote.failed() ? 0 : wequote;
    // Without a net price n is 0, and the whole cost is subtracted: 2 portions costing 3 each
    // lower db by 6.
    v->db += p * (n - c);
    return v;
}

} // namespace tw
