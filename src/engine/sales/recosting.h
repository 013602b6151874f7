// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

namespace tw {

// Today's settings of a recipe, applied to its past sales: the gross price, the group's VAT and the cost of goods of
// one sold portion (without weight loss).
struct Nachkalkulation {
    double vkbrutto = 0;
    double mwst = 0;
    double c = 0; // cost of goods of one portion

    static Nachkalkulation heute(const Datenbestand& daten, const TRezeptRec& rezept);

    // A VAT of −100 % leaves no net price; such sales add nothing to the net figures.
    bool nettoGeht() const { return mwst + 100 != 0; }
    double netto(double p) const { return nettoGeht() ? (p * vkbrutto * 100) / (mwst + 100) : 0; }
    double brutto(double p) const { return p * vkbrutto; }
    double wareneinsatz(double p) const { return p * c; }
    double deckungsbeitrag(double p) const { return netto(p) - p * c; }
};

} // namespace tw
