// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/linecost.h"

#include "engine/costing/guardedmath.h"

namespace tw {

// Costs a recipe line from plain numbers, or from a stored line by looking up its ingredient
// first. 3 units at 4 per 2 with 25 % loss cost 6 ÷ 0.75 = 8.
std::optional<double> zeilenpreis(double zutatPreis, double zutatMenge, double zeilenMenge, double gewichtsverlust) {
    GuardedMath m;
    const double anteil = m.div(m.mul(zutatPreis, zeilenMenge), zutatMenge);
    const double preis = m.div(anteil, m.div(m.sub(100, gewichtsverlust), 100));
    // One check covers every step, since `m` keeps a failure.
    if (m.failed())
        return std::nullopt;
    return preis;
}

std::optional<double> zeilenpreis(const Datenbestand& daten, const TRezeptZeileRec& zeile) {
    const TZutatRec* zutat = daten.zutatFuerZeile(zeile);
    if (!zutat)
        return 0.0;
    return zeilenpreis(zutat->preis, zutat->menge, zeile.menge, zeile.gewichtsverlust);
}

} // namespace tw
