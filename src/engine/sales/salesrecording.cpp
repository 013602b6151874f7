// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesrecording.h"

#include "engine/costing/guardedmath.h"
#include "engine/costing/listfigures.h"

#include <cmath>
#include <limits>

namespace tw {

namespace {

// Whether the day's portions stay within what the record can hold.
bool passtInPortionen(std::int32_t bisher, int portionen) {
    // Added in 64 bits, because the sum of two 32-bit values could overflow before it is compared:
    // 2147483647 + 1 gives 2147483648 here and is refused. The lower bound matters for negative
    // portions.
    const auto summe = static_cast<std::int64_t>(bisher) + portionen;
    return summe >= std::numeric_limits<std::int32_t>::min() && summe <= std::numeric_limits<std::int32_t>::max();
}

// Whether every figure of the record can be stored: None, or why not.
SaleRefusal pruefeKennzahlen(const TVerkaufRec& v) {
    // An infinite figure is only remembered, so that a NaN further on still decides the answer: an
    // infinite turnover with a cost that is NaN gives FiguresNotComputable.
    SaleRefusal refusal = SaleRefusal::None;
    for (const double wert : {v.umsatznetto, v.umsatzbrutto, v.wareneinsatz, v.wequote, v.db}) {
        if (std::isnan(wert))
            return SaleRefusal::FiguresNotComputable;
        if (std::isinf(wert))
            refusal = SaleRefusal::FiguresTooLarge;
    }
    return refusal;
}

RecordedSale refused(SaleRefusal refusal) {
    return {nullptr, refusal};
}

} // namespace

// The pointer leads into the recipe's own records, so writing through it changes the stored sale.
// With several records of one day, those after the first are not reached.
TVerkaufRec* verkaufDesTages(TRezeptRec& rezept, int jahr, int monat, int tag) {
    for (TVerkaufRec& v : rezept.verkaeufe) {
        if (v.jahr == jahr && v.monat == monat && v.tag == tag)
            return &v;
    }
    return nullptr;
}

RecordedSale recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen) {
    TRezeptRec* rezept = rezeptIndex >= 0 ? daten.rezepte.GetObject(static_cast<std::uint32_t>(rezeptIndex)) : nullptr;
    // Without a recipe or with an invalid day the search is skipped and null passed on; the
    // overload below then finds the reason for the refusal, so the checks stand in one place.
    TVerkaufRec* desTages =
        rezept && tag.isValid() ? verkaufDesTages(*rezept, tag.year(), tag.month(), tag.day()) : nullptr;
    return recordSale(daten, rezeptIndex, tag, portionen, desTages, VatRatesByDay(daten));
}

RecordedSale recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen, TVerkaufRec* desTages,
                        const VatRatesByDay& mwst) {
    // Tested before the cast, which would turn -1 into the index 4294967295.
    if (rezeptIndex < 0)
        return refused(SaleRefusal::NoRecipe);
    TRezeptRec* rezept = daten.rezepte.GetObject(static_cast<std::uint32_t>(rezeptIndex));
    if (!rezept)
        return refused(SaleRefusal::NoRecipe);
    // A valid QDate can lie outside what the 16-bit year field holds, and the cast further down
    // would wrap: 65536 would be stored as 0.
    if (!tag.isValid() || tag.year() < 1 || tag.year() > std::numeric_limits<std::uint16_t>::max())
        return refused(SaleRefusal::InvalidDay);

    const double p = portionen;
    const double c = portionswareneinsatz(daten, *rezept);
    // Without a net price n is 0: the net turnover stays as it was, and db drops by the full cost.
    // Two portions at a cost of 3 then add -6 to db.
    const std::optional<double> netto = vknetto(rezept->vkbrutto, mwst.rate(rezept->gruppe, tag));
    const double n = netto.value_or(0);

    // The day's record as it will be, worked out on a copy so that a refusal changes nothing.
    TVerkaufRec* v = desTages;
    TVerkaufRec neu;
    if (v) {
        // The day's earlier portions and sums are kept with the prices they were recorded at; only
        // the new portions are valued at today's.
        neu = *v;
    } else {
        neu.jahr = static_cast<std::uint16_t>(tag.year());
        neu.monat = static_cast<std::uint16_t>(tag.month());
        neu.tag = static_cast<std::uint16_t>(tag.day());
    }
    if (!passtInPortionen(neu.portionen, portionen))
        return refused(SaleRefusal::TooManyPortions);
    neu.portionen += portionen;
    if (netto)
        neu.umsatznetto += p * n;
    neu.umsatzbrutto += p * rezept->vkbrutto;
    neu.wareneinsatz += p * c;
    GuardedMath quote;
    // The quota is worked out anew from the day's totals, as quotas cannot be added up: a cost of
    // 30 on a net turnover of 120 gives 30 * 100 / 120 = 25. If the guarded calculation fails, 0
    // is stored, so the quota alone does not cause a refusal then.
    const double wequote = quote.div(quote.mul(neu.wareneinsatz, 100), neu.umsatznetto);
    neu.wequote = quote.failed() ? 0 : wequote;
    neu.db += p * (n - c);
    if (const SaleRefusal refusal = pruefeKennzahlen(neu); refusal != SaleRefusal::None)
        return refused(refusal);

    // A new record is appended only after the last check, so that a refused sale leaves no empty
    // record of the day behind.
    if (!v) {
        v = rezept->verkaeufe.Add();
        if (!v)
            return refused(SaleRefusal::NoMemory);
    }
    *v = neu;
    return {v, SaleRefusal::None};
}

QString saleRefusalText(SaleRefusal refusal) {
    switch (refusal) {
    // An empty text therefore does not prove that the sale was recorded; that is told by the
    // refusal value itself.
    case SaleRefusal::None:
    case SaleRefusal::NoMemory:
        return {};
    case SaleRefusal::NoRecipe:
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Das Rezept gibt es nicht.");
    case SaleRefusal::InvalidDay:
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Für diesen Tag kann kein Abverkauf gespeichert "
                              "werden.");
    case SaleRefusal::TooManyPortions:
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Mehr als 2147483647 Portionen an einem Tag "
                              "können nicht gespeichert werden.");
    case SaleRefusal::FiguresTooLarge:
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Umsatz, Wareneinsatz oder Deckungsbeitrag dieses "
                              "Tages wären zu groß, um gespeichert zu werden.");
    case SaleRefusal::FiguresNotComputable:
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Umsatz, Wareneinsatz oder Deckungsbeitrag dieses "
                              "Tages lassen sich nicht berechnen.");
    }
    // Reached only with a value outside the enumerators. The switch has no default, so that a
    // compiler can warn when a new refusal lacks its text.
    return {};
}

QString archivedRecipeText(const QString& name) {
    return QStringLiteral("Das Rezept „%1“ ist archiviert.").arg(name);
}

} // namespace tw
