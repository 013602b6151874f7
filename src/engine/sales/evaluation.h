// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <optional>

namespace tw {

// The key figures of the evaluation, indexes 0 to 4: "Umsatz netto", "Umsatz brutto", "Wareneinsatz",
// "Wareneinsatzquote", "Deckungsbeitrag".
inline constexpr int kennzahlAnzahl = 5;
QStringList kennzahlNamen();

// The program's short month names, "Jan." to "Dez.", for months 1 to 12.
QString monatsname(int monat);

// The unit of a key figure's values: "%" for "Wareneinsatzquote", "€" for the amounts.
QString kennzahlEinheit(int kennzahl);

// The whole months of a range as a printout names them: "01.01.2024–31.12.2024".
QString auswertungsZeitraum(QDate start, QDate ende, const QLocale& locale);

// The mode's name: "Originaldaten" or "aktuelle Einstellungen".
QString auswertungsModus(bool simulation);

// What an evaluation shows, for its printout and its diagram: the key figure, the whole months of the range and the
// mode ("Umsatz netto · 01.01.2024–31.12.2024 · Originaldaten").
QString auswertungsBeschreibung(int kennzahl, QDate start, QDate ende, bool simulation, const QLocale& locale);

// Column positions of the evaluation table: the row's name, then one column per month.
struct AuswertungSpalte {
    enum : int { Name, ErsterMonat };
};

// The evaluation table: "Name" and one column per month from the start month to the end month, captioned with the
// month's short name, and with the year's last two digits too when the range has more than twelve months, so that
// no two columns share a caption ("Jan. 24"). 43 rows
// ("Alle", "Alle Speisen", "Alle Getränke", the forty groups) of fixed(2) figures. `simulation` applies today's
// prices, recipes and VAT rates to all sales. Nothing when `start` lies after `ende` (or either date is invalid,
// or the range has more months than a table can hold).
// The figures are summed in one pass over the sales records into month buckets, in the same order as a
// cell-by-cell walk over the recipes would add them.
std::optional<TextTable> auswertungsTabelle(const Datenbestand& daten, QDate start, QDate ende, int kennzahl,
                                            bool simulation, const QLocale& locale);

} // namespace tw
