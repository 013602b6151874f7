// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/baserecipecosts.h"
#include "engine/model/datenbestand.h"

#include <QHash>

#include <optional>

namespace tw {

// The per-portion figures of a stored recipe as the recipe list shows them: unrounded, each guarded on its own,
// a failed figure being 0.
struct RezeptKennzahlen {
    double einkaufspreis = 0;
    double vknettokalk = 0;
    double vkbruttokalk = 0;
    double vknetto = 0;
    double deckungsbeitrag = 0;
    double wequote = 0;
};

// Base-recipe lines count with their base recipe's cost per unit (baserecipecosts.h).
RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept);
// The same figures as if the catalogue entries named in `ersetzt` (by their index) held the records given there; the
// data itself is only read.
RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept, const QHash<int, TZutatRec>& ersetzt);

// The same figures with the base recipes' costs of a pass over all recipes, so that each is costed once; `costs`
// carries the weight-loss factor and holds the records of `ersetzt`.
RezeptKennzahlen listFigures(const Datenbestand& daten, const TRezeptRec& rezept, BaseRecipeCosts& costs,
                             const QHash<int, TZutatRec>& ersetzt = {});

// Cost of goods of one sold portion: like the purchase cost per portion but without the weight-loss factor.
double portionswareneinsatz(const Datenbestand& daten, const TRezeptRec& rezept);

// The actual net price vkbrutto × 100 ÷ (MwSt + 100), or nothing when MwSt is −100.
std::optional<double> vknetto(double vkbrutto, double mwst);

} // namespace tw
