// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/allergencodes.h"
#include "engine/model/datenbestand.h"
#include "engine/storage/sectionkinds.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tw {

// The codes of one ingredient or recipe as the section names it: its index and name, so that an entry a program
// without allergens left behind while it deleted or renamed records passes to no other record.
struct AllergenMark {
    std::uint32_t index = 0;
    QString name;
    AllergenSet codes;
    bool operator==(const AllergenMark&) const = default;
};

struct AllergenMarks {
    QList<AllergenMark> ingredients; // each ingredient's codes
    QList<AllergenMark> recipes;     // the codes added to each recipe by hand
    bool isEmpty() const { return ingredients.isEmpty() && recipes.isEmpty(); }
    bool operator==(const AllergenMarks&) const = default;
};

// The section "ALRG": the ingredients' entries, then the recipes', each a U32 count and, by ascending index, the
// U32 index, the name as a Text, the U32 allergen bits and the U32 additive bits (allergencodes.h).
const SectionCodec<AllergenMarks>& allergenSection();

// The entries of the ingredients and recipes in `daten` that have codes, by ascending index.
AllergenMarks allergenMarks(const Datenbestand& daten);

// Sets the codes of each ingredient and recipe from the section just read: an entry gives its codes to the record
// at its index when that record has its name. Entries that name no record so are dropped from the section.
void takeAllergenMarks(Datenbestand& daten);

// Writes the records' codes into the section; without any there is no section, so that such a file is written as
// before.
void storeAllergenMarks(Datenbestand& daten);

} // namespace tw
