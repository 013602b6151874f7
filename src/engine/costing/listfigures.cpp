// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/listfigures.h"

#include "engine/costing/baserecipecosts.h"
#include "engine/costing/guardedmath.h"

namespace tw {

namespace {

// Sums one term per line of the recipe, left to right, the ingredient lines first and then those naming base
// recipes; a line whose term fails (or would make the sum fail) adds nothing, and a line whose ingredient is
// missing costs nothing. `mitGewichtsverlust` adds the weight-loss factor of the purchase cost, as `costs` must;
// `ersetzt` holds records used in place of catalogue entries.
double summeJePortion(const Datenbestand& daten, const TRezeptRec& rezept, bool mitGewichtsverlust,
                      BaseRecipeCosts& costs, const QHash<int, TZutatRec>& ersetzt = {}) {
    double summe = 0;
    for (const TRezeptZeileRec& zeile : rezept.zeilen) {
        const auto anderer = ersetzt.constFind(zeile.zutatnr);
        const TZutatRec* zutat = anderer != ersetzt.cend() ? &*anderer : daten.zutatFuerZeile(zeile);
        if (!zutat)
            continue;
        GuardedMath m;
        double term = m.div(m.div(m.mul(zutat->preis, zeile.menge), zutat->menge), rezept.portionen);
        if (mitGewichtsverlust)
            term = m.div(term, m.div(m.sub(100, zeile.gewichtsverlust), 100));
        const double neu = m.add(summe, term);
        if (!m.failed())
            summe = neu;
    }
    if (rezept.grundzeilen.isEmpty())
        return summe;
    for (const TGrundrezeptZeileRec& zeile : rezept.grundzeilen) {
        GuardedMath m;
        const double neu = m.add(summe, m.div(costs.lineCost(rezept, zeile), rezept.portionen));
        if (!m.failed())
            summe = neu;
    }
    return summe;
}

// The value of a guarded evaluation, or 0 when it failed.
double orZero(const GuardedMath& m, double value) {
    return m.failed() ? 0 : value;
}

} // namespace

RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept) {
    BaseRecipeCosts costs(daten, true);
    return listFigures(daten, rezept, costs);
}

RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept,
                             const QHash<int, TZutatRec>& ersetzt) {
    BaseRecipeCosts costs(daten, true, &ersetzt);
    return listFigures(daten, rezept, costs, ersetzt);
}

RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept, BaseRecipeCosts& costs,
                             const QHash<int, TZutatRec>& ersetzt) {
    const double mwst = daten.gruppen.GetGruppeMwst(rezept.gruppe);
    const double sollWe = daten.gruppen.GetGruppeWE(rezept.gruppe);

    RezeptKennzahlen k;
    k.einkaufspreis = summeJePortion(daten, rezept, true, costs, ersetzt);
    {
        GuardedMath m;
        k.vknettokalk = orZero(m, m.div(m.mul(k.einkaufspreis, 100), sollWe));
    }
    {
        GuardedMath m;
        k.vkbruttokalk = orZero(m, m.div(m.mul(m.add(mwst, 100), k.vknettokalk), 100));
    }
    k.vknetto = vknetto(rezept.vkbrutto, mwst).value_or(0);
    {
        GuardedMath m;
        k.wequote = orZero(m, m.div(m.mul(100, k.einkaufspreis), k.vknetto));
    }
    {
        GuardedMath m;
        k.deckungsbeitrag = orZero(m, m.sub(k.vknetto, k.einkaufspreis));
    }
    return k;
}

double portionswareneinsatz(const Datenbestand& daten, const TRezeptRec& rezept) {
    BaseRecipeCosts costs(daten, false);
    return summeJePortion(daten, rezept, false, costs);
}

std::optional<double> vknetto(double vkbrutto, double mwst) {
    GuardedMath m;
    const double netto = m.div(m.mul(vkbrutto, 100), m.add(mwst, 100));
    if (m.failed())
        return std::nullopt;
    return netto;
}

} // namespace tw
