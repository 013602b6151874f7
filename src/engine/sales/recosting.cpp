// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/recosting.h"

#include "engine/costing/listfigures.h"

namespace tw {

// Gathers a recipe's present price, VAT and portion cost in the order of the struct's fields,
// which the braces fill by position.
Nachkalkulation Nachkalkulation::heute(const Datenbestand& daten, const TRezeptRec& rezept) {
    return {rezept.vkbrutto, daten.gruppen.GetGruppeMwst(rezept.gruppe), portionswareneinsatz(daten, rezept)};
}

} // namespace tw
