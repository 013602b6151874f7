// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/tables/texttable.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tw {

// Column positions of the ingredient chooser's list.
struct AuswahlSpalte {
    enum : int { Name, Gruppe, Preis, Menge, Einheit, Nr };
};

// Decimals of the chooser's amount and weight-loss fields.
inline constexpr int auswahlMengeDezimalen = 10;
inline constexpr int auswahlGewichtsverlustDezimalen = 2;

// The chooser's list taken from the ingredient list: "Name" 150, "Gruppe" 150, "Preis" 75, "Menge" 75,
// "Einheit" 75 and the hidden "Nr", which sorts as text there.
TextTable auswahlTabelle(const TextTable& zutatenliste);

// Why "OK" of the chooser keeps it open: the caption and text of the error box.
struct AuswahlFehler {
    QString caption;
    QString text;
    bool operator==(const AuswahlFehler&) const = default;
};

// Checks the chooser's entries in the order the user is told about them: first whether an ingredient is chosen,
// then whether the amount, as its field shows it, is above 0 (an unreadable amount counts as 0).
std::optional<AuswahlFehler> auswahlFehler(bool zutatGewaehlt, const QString& menge, const QLocale& locale);

// The draft line for the ingredient chosen in the chooser: name, unit and "Nr" from the chosen row, the amount and
// weight loss from the chooser's fields (general texts), and the line cost from the row's purchase price and amount
// as shown (4 decimals) with the two fields, fixed(2), 0,00 when it fails.
EntwurfZeile gewaehlteZeile(const QStringList& gewaehlt, const QString& mengeText, const QString& gewichtsverlustText,
                            const QLocale& locale);

} // namespace tw
