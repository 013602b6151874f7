#pragma once

#include "engine/tables/texttable.h"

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

// Caption and object name of each of the seven figure fields, in the order of FigureTexts; the editor and the
// scaling dialog name them alike, and so do their printouts.
struct FigureField {
    const char* caption;
    const char* objectName;
};
inline constexpr std::array<FigureField, 7> figureFields{{
    {"Einkaufspreis:", "RxSpinEdit3"},
    {"Deckungsbeitrag:", "RxSpinEdit4"},
    {"Wareneinsatz-Quote:", "RxSpinEdit5"},
    {"Kalkulierter VK-Preis brutto:", "RxSpinEdit6"},
    {"Kalkulierter VK-Preis netto:", "RxSpinEdit7"},
    {"Tatsächlicher VK-Preis brutto:", "RxSpinEdit2"},
    {"Tatsächlicher VK-Preis netto:", "RxSpinEdit9"},
}};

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

// The editor's line list (its first four columns) as the lines to scale.
QList<ScalingLine> scalingLines(const TextTable& editorLines);

// The recipe scaled to n portions as the dialog "Mengen berechnen" shows it.
ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale);

} // namespace tw
