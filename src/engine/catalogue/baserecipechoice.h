// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QLocale>
#include <QString>

namespace tw {

// The ingredient list with the base recipes after the ingredients, as the ingredient chooser lists them: each base
// recipe but `edited` (the recipe being edited; any number for a new one) with its name, "Grundrezept" as its group,
// its cost per unit of its yield as the price of the amount 1 in its yield's unit, and as "Nr" the number of
// ingredients plus its index, so that ingredients keep theirs.
TextTable zutatenUndGrundrezepte(const Datenbestand& daten, int edited, const QLocale& locale);

// Marks the base recipes in the recipe list's "Name" column: "Jus (Grundrezept)".
void markBaseRecipes(TextTable& rezepteliste, const Datenbestand& daten);

// The chooser's "Nr" of a draft line.
int auswahlNr(const Datenbestand& daten, const EntwurfZeile& zeile);

// The draft line of a chosen row: a base-recipe line, numbered by its recipe, when the row's "Nr" lies beyond the
// ingredients.
EntwurfZeile auswahlZeile(const Datenbestand& daten, EntwurfZeile gewaehlt);

} // namespace tw
