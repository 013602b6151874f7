#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <array>

namespace tw {

// One row of the editor's line list as shown ("Name", "Menge", "Einheit", "Preis").
struct ScalingLine {
    QString name;
    QString menge;
    QString einheit;
    QString preis;
};

// The seven figure fields of the editor in its order: "Einkaufspreis:", "Deckungsbeitrag:",
// "Wareneinsatz-Quote:", "Kalkulierter VK-Preis brutto:", "Kalkulierter VK-Preis netto:",
// "Tatsächlicher VK-Preis brutto:", "Tatsächlicher VK-Preis netto:".
using FigureTexts = std::array<QString, 7>;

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

// The recipe scaled to n portions as the dialog "Mengen berechnen" shows it.
ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale);

} // namespace tw
