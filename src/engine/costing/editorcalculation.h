#pragma once

#include "engine/core/gruppentabelle.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// What the recipe editor shows and the figures read from: the "Preis" cells of its line list, the texts of
// "Menge in Portionen:", "Tatsächlicher VK-Preis brutto:" and "Tatsächlicher VK-Preis netto:", and the selected
// group position (−1 when none).
struct EditorInputs {
    QStringList preisTexte;
    QString portionen;
    QString vkBrutto;
    QString vkNetto;
    int gruppe = -1;
};

// The texts the editor shows after an evaluation: the actual net price and the five computed figures, each
// fixed-point with 4 decimals.
struct EditorFigures {
    QString vkNetto;
    QString einkaufspreis;
    QString deckungsbeitrag;
    QString wequote;
    QString vknettokalk;
    QString vkbruttokalk;
};

// The five computed figures from the inputs as shown; `vkNetto` is passed through unchanged.
EditorFigures BerechnePreis(const EditorInputs& inputs, const Gruppentabelle& gruppen, const QLocale& locale);

// The actual net price from the gross price and the group's VAT rate (kept as it was when that fails), then
// BerechnePreis with it.
EditorFigures actualNetStep(const EditorInputs& inputs, const Gruppentabelle& gruppen, const QLocale& locale);

} // namespace tw
