// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/allergencodes.h"
#include "engine/model/dynaarray.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tw {

// One catalogue ingredient.
struct TZutatRec {
    QString name;
    QString lieferant;
    QString gruppe;         // free text, unrelated to the recipe groups
    QString preisjeeinheit; // stored text, never recomputed
    QString einheit;
    double preis = 0;      // price paid for `menge`
    double menge = 0;      // purchase amount in `einheit`
    AllergenSet allergene; // kept in the extension block (allergensection.h)
};

// One ingredient used in a recipe.
struct TRezeptZeileRec {
    std::int32_t zutatnr = 0; // index in the catalogue
    double menge = 0;
    double gewichtsverlust = 0; // percent
};

// A recipe line that names a base recipe: its amount is in the unit of the base recipe's yield. Kept in the
// extension block (baserecipesection.h), beside the ingredient lines of the records.
struct TGrundrezeptZeileRec {
    std::int32_t rezeptnr = 0; // index among the recipes
    double menge = 0;
    double gewichtsverlust = 0; // percent
    std::uint32_t position = 0; // place among all the recipe's lines, ingredient lines included

    bool operator==(const TGrundrezeptZeileRec&) const = default;
};

// The sales of one recipe on one calendar day; money fields are totals of the day.
struct TVerkaufRec {
    std::uint16_t jahr = 0;
    std::uint16_t monat = 0;
    std::uint16_t tag = 0;
    std::int32_t portionen = 0;
    double umsatznetto = 0;
    double umsatzbrutto = 0;
    double wareneinsatz = 0;
    double wequote = 0;
    double db = 0;
};

// One recipe with its ingredient lines and its daily sales.
struct TRezeptRec {
    QString name;
    double portionen = 0;
    QString bilddatei;
    std::int32_t gruppe = 0; // 0..19 food groups, 20..39 drink groups
    double vkbrutto = 0;     // actual gross selling price per portion
    QString beschreibung;
    TDynaArray<TVerkaufRec> verkaeufe;
    TDynaArray<TRezeptZeileRec> zeilen;
    // A base recipe ("Zutatenrezeptur für andere Gerichte") that other recipes use through lines of their own, with
    // what it yields; a yield without a unit is the portions, in "Portion". These and the base-recipe lines live in
    // the extension block (baserecipesection.h).
    bool zutatenrezeptur = false;
    double ertrag = 0;
    QString ertragEinheit;
    QList<TGrundrezeptZeileRec> grundzeilen; // by ascending position
    // Out of the recipe and sales lists and closed to new sales, its sales still counted; kept in the extension
    // block (archivesection.h).
    bool archiviert = false;
    // Codes the cook adds to those of the lines (a garnish not costed as a line); kept in the extension block.
    AllergenSet zusatzAllergene;
};

} // namespace tw
