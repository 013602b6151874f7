// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/allergens/allergenimport.h"
#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

namespace tw {

// The allergen lists, one row per recipe or ingredient: its name, its group or supplier, the codes ("A1,C,G"),
// the additives ("2,3") and a column for each of the fourteen allergen groups, "x" when the group is present.
// Rows follow the records; `sortedOrder` on the first column gives the name order.

// The recipes that the lists' filter at `filterIndex` shows: Name;Gruppe;Allergene;Zusatzstoffe;A;…;R.
TextTable allergenRecipeTable(const Datenbestand& daten, int filterIndex);

// Every ingredient: Name;Lieferant;Allergene;Zusatzstoffe;A;…;R.
TextTable allergenIngredientTable(const Datenbestand& daten);

// The preview of an allergen list: for each ingredient it changes, Name;Lieferant;Allergene bisher;Allergene neu;Nr.
struct AllergenImportSpalte {
    enum : int { Name, Lieferant, Bisher, Neu, Nr };
};
TextTable allergenImportTable(const AllergenImport& import, const Datenbestand& daten);

} // namespace tw
