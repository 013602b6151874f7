#pragma once

#include "engine/costing/figures.h"
#include "engine/costing/rezeptentwurf.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace tw {

// One row of a line list as shown ("Name", "Menge", "Einheit", "Preis").
struct ScalingLine {
    QString name;
    QString menge;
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
    QList<ScalingLine> lines;
};

// What "Megen berechnen" scales in the editor showing `entwurf`, with `n` as its "Portionen:".
ScalingInput scalingInput(const RezeptEntwurf& entwurf, const QString& n);

// The recipe scaled to n portions as the dialog "Mengen berechnen" shows it.
ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale);

} // namespace tw
