// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace tw {

// The seven per-portion figures of a recipe in the order the editor's group box "Pro Portion" shows them, top to
// bottom; the scaling dialog, the printouts and the command-line tool keep the same order.
struct Figure {
    enum : std::size_t {
        Einkaufspreis,
        Deckungsbeitrag,
        WeQuote,
        KalkVkBrutto,
        KalkVkNetto,
        TatsVkBrutto,
        TatsVkNetto,
        Anzahl
    };
};

// The figures' texts, indexed by Figure.
using FigureTexts = std::array<QString, Figure::Anzahl>;

// The caption of each figure field, indexed by Figure.
inline constexpr std::array<const char*, Figure::Anzahl> figureCaptions{
    "Einkaufspreis:",
    "Deckungsbeitrag:",
    "Wareneinsatz-Quote:",
    "Kalkulierter VK-Preis brutto:",
    "Kalkulierter VK-Preis netto:",
    "Tatsächlicher VK-Preis brutto:",
    "Tatsächlicher VK-Preis netto:",
};

inline QString figureCaption(std::size_t figure) {
    return QString::fromUtf8(figureCaptions.at(figure));
}

} // namespace tw
