// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/datenbestand.h"

#include <utility>

namespace tw {

// Keeps the current-record pointers in step with the record arrays while recipes are added, freed
// and exchanged. A new recipe's inner arrays have no publish target, so AddRezept sets it. The
// freeing loops publish one record after another, the per-record helpers empty whichever is
// published, and Clear then gives up the block.
TRezeptRec* Datenbestand::AddRezept() {
    TRezeptRec* rezept = rezepte.Add();
    if (rezept) {
        rezept->zeilen.setPublishTarget(&azutat);
        rezept->verkaeufe.setPublishTarget(&averkauf);
    }
    return rezept;
}

const TZutatRec* Datenbestand::zutatFuerZeile(const TRezeptZeileRec& zeile) const {
    // With 5 entries, 0 to 4 find one, while -1 and 5 give null.
    if (zeile.zutatnr < 0 || static_cast<std::uint32_t>(zeile.zutatnr) >= zutats.count())
        return nullptr;
    return &zutats[static_cast<std::uint32_t>(zeile.zutatnr)];
}

void Datenbestand::FreeAZutats() {
    if (!azutats)
        return;
    azutats->name.clear();
    azutats->lieferant.clear();
    azutats->gruppe.clear();
    azutats->preisjeeinheit.clear();
    azutats->einheit.clear();
}

void Datenbestand::FreeARezept() {
    if (!arezept)
        return;
    arezept->bilddatei.clear();
    arezept->name.clear();
    arezept->beschreibung.clear();
    arezept->zeilen.Clear();
    arezept->verkaeufe.Clear();
}

void Datenbestand::FreeZutats() {
    zutats.First();
    while (zutats.WhileNext())
        FreeAZutats();
    zutats.Clear();
}

void Datenbestand::FreeRezepte() {
    rezepte.First();
    while (rezepte.WhileNext())
        FreeARezept();
    rezepte.Clear();
}

void Datenbestand::swapWith(Datenbestand& other) {
    zutats.swapRecords(other.zutats);
    rezepte.swapRecords(other.rezepte);
    std::swap(gruppen, other.gruppen);
    std::swap(extensions, other.extensions);
    // The inner arrays moved along with their old targets, which are the variables of the other
    // object.
    bindRecipeArrays();
    other.bindRecipeArrays();
    // Swapping the outer arrays resets only azutats and arezept; these two could still point into
    // a recipe that changed owner.
    azutat = nullptr;
    averkauf = nullptr;
    other.azutat = nullptr;
    other.averkauf = nullptr;
}

void Datenbestand::bindRecipeArrays() {
    for (TRezeptRec& rezept : rezepte) {
        rezept.zeilen.setPublishTarget(&azutat);
        rezept.verkaeufe.setPublishTarget(&averkauf);
    }
}

} // namespace tw
