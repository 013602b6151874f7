// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/figures.h"
#include "engine/costing/portionscaling.h"
#include "engine/tables/texttable.h"
#include "painting/listprinter.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace tw {

// The fields of the recipe editor or of the scaling dialog that their printouts read, as the dialog shows them
// when the button is pressed (changes not yet confirmed included).
struct RecipeFields {
    QString name;        // "Name:"
    QString portionen;   // "Menge in Portionen:"
    FigureTexts figures; // the seven figure fields
};

// The fields of the recipe editor showing `entwurf`.
RecipeFields recipeFields(const RezeptEntwurf& entwurf);

// "Kalkulation drucken": the seven figures with two decimals and the number of portions, then `lineList`.
TablePrintout kalkulationPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale);

// "Kalkulation drucken" of the scaling dialog, whose figures are those of all its portions together: each figure is
// labelled "für N Portionen" ("Einkaufspreis für 10 Portionen: …").
TablePrintout scaledKalkulationPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale);

// "Rezept drucken": the actual gross price with two decimals and the number of portions, then `lineList`.
TablePrintout rezeptPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale);

// The scaling dialog's line list: "Name" 150, "Menge" 75, "Einkaufsmenge" 100, "Einheit" 75, "Preis" 75.
TextTable scaledLineTable(const QList<ScaledLine>& lines);

} // namespace tw
