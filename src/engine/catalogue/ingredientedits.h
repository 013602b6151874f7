// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// The decimals the ingredient dialog's "Menge:" and "Preis:" show and hold.
constexpr int ingredientDecimals = 4;

// What the ingredient dialog shows and gives back: the four texts and the two numbers the user enters.
struct IngredientValues {
    QString name;
    QString lieferant;
    QString gruppe;
    QString einheit;
    double menge = 1; // a new ingredient starts with amount 1 and price 0
    double preis = 0;
    bool operator==(const IngredientValues&) const = default;
};

// The texts the dialog's three drop-downs offer: each distinct supplier, group and unit text of the catalogue once,
// in the order of first appearance, compared exactly (case and blanks count, the empty text included).
struct IngredientChoices {
    QStringList lieferanten;
    QStringList gruppen;
    QStringList einheiten;
    bool operator==(const IngredientChoices&) const = default;
};

IngredientChoices ingredientChoices(const Datenbestand& daten);

IngredientValues ingredientValues(const TZutatRec& zutat);

// Writes the dialog's values into the record, with the price per unit derived from them as text.
void storeIngredient(TZutatRec& zutat, const IngredientValues& values, const QLocale& locale);

// Whether a line of any recipe names catalogue entry `nr`.
bool ingredientInUse(const Datenbestand& daten, int nr);

// Names of recipes as a refusal lists them: each in quotes, up to five, the rest counted ("„A“, „B“ und „C“",
// "… und 3 weiteren Rezepten").
QString recipeNamesText(const QStringList& names);

// Why catalogue entry `nr` cannot be deleted, naming up to five recipes that use it ("… da sie in „Rinderroulade“,
// „Zwiebelrostbraten“ und 3 weiteren Rezepten verwendet wird."); empty when no recipe uses it.
QString ingredientInUseRefusal(const Datenbestand& daten, int nr);

// Removes catalogue entry `nr` and lowers every recipe line's number above it by one, so each line keeps naming
// the same ingredient. Nothing changes, and the result is false, when `nr` names no entry, a line uses it, or the
// catalogue could not be shrunk (its memory error has then been reported).
bool deleteIngredient(Datenbestand& daten, int nr);

} // namespace tw
