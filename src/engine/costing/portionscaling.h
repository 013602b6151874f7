// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/figures.h"
#include "engine/costing/rezeptentwurf.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace tw {

// One row of the editor's line list as shown ("Name", "Menge", "Einheit", "Preis", "Gewichtsverlust").
struct ScalingLine {
    QString name;
    QString menge;
    QString einheit;
    QString preis;
    QString gewichtsverlust = {}; // percent; unreadable counts as 0
};

// One row of the scaling dialog's line list: the amount the recipe uses and, beside it, the amount to buy for it.
struct ScaledLine {
    QString name;
    QString menge;
    QString einkaufsmenge; // "–" where a loss of 100 % or more leaves nothing of any amount bought
    QString einheit;
    QString preis;
};

struct ScalingInput {
    QString name;
    QString n;         // "Portionen:", a whole number; unreadable counts as 1
    QString portionen; // "Menge in Portionen:"; unreadable counts as 0
    FigureTexts figures;
    QList<ScalingLine> lines;
};

struct ScalingResult {
    QString name;
    QString menge; // n with 4 decimals
    FigureTexts figures;
    QList<ScaledLine> lines;
};

// The amount to buy so that `menge` is left after a weight loss of `verlust` percent: menge × 100 ÷ (100 − verlust),
// with 4 decimals. A loss of 100 % or more leaves nothing, however much is bought: that gives "–".
QString einkaufsmenge(double menge, double verlust, const QLocale& locale);

// What "Megen berechnen" scales in the editor showing `entwurf`, with `n` as its "Portionen:".
ScalingInput scalingInput(const RezeptEntwurf& entwurf, const QString& n);

// The recipe scaled to n portions as the dialog "Mengen berechnen" shows it.
ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale);

} // namespace tw
