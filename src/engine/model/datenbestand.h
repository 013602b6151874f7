// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/dynaarray.h"
#include "engine/model/extensionsections.h"
#include "engine/model/gruppentabelle.h"
#include "engine/model/records.h"

namespace tw {

// All data of one business: the catalogue, the recipes with their lines and sales, the group table and the
// sections of the extension block, with the current-record variables into which the arrays publish.
class Datenbestand final {
public:
    // The catalogue and the recipes get their blocks from `allocator` (tests make it fail).
    explicit Datenbestand(BlockAllocator& allocator = BlockAllocator::system())
        : zutats(&azutats, allocator), rezepte(&arezept, allocator) {}
    Datenbestand(const Datenbestand&) = delete;
    Datenbestand& operator=(const Datenbestand&) = delete;

    // The current-record variables come first so that they outlive the arrays that publish into them.
    TZutatRec* azutats = nullptr;
    TRezeptRec* arezept = nullptr;
    TRezeptZeileRec* azutat = nullptr;
    TVerkaufRec* averkauf = nullptr;

    TDynaArray<TZutatRec> zutats;
    TDynaArray<TRezeptRec> rezepte;
    Gruppentabelle gruppen;
    // Data beyond the groups, as the extension block after them holds it; none in a new data set.
    ExtensionSections extensions;

    // Appends an empty recipe whose line and sales arrays publish into `azutat` and `averkauf`.
    TRezeptRec* AddRezept();

    // The catalogue entry a recipe line names, or null when the number names none (damaged data).
    const TZutatRec* zutatFuerZeile(const TRezeptZeileRec& zeile) const;

    void FreeAZutats();
    void FreeARezept();
    void FreeZutats();
    void FreeRezepte();

    // Replaces catalogue, recipes, group table and extension sections by those of `other`, which is left with the old
    // ones.
    void swapWith(Datenbestand& other);

private:
    void bindRecipeArrays();
};

} // namespace tw
