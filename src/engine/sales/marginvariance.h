// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QList>
#include <QLocale>

#include <optional>

namespace tw {

// The contribution margin of one evaluation row with the stored figures and re-costed with today's settings, and
// the difference split into its causes: purchase prices, selling prices (at the VAT of each sale) and the VAT.
struct DbAbweichung {
    double original = 0;
    double aktuell = 0;
    double einkaufspreise = 0;
    double verkaufspreise = 0;
    double mwst = 0;
    qint64 verkaeufe = 0; // sales records in the range

    double differenz() const { return aktuell - original; }
};

// One DbAbweichung per row of the evaluation ("Alle", "Alle Speisen", "Alle Getränke", the forty groups) over every
// sales record of each month from the start's month to the end's month. Nothing when `start` lies after `ende` or
// either date is invalid.
std::optional<QList<DbAbweichung>> dbAbweichungen(const Datenbestand& daten, QDate start, QDate ende);

// The report list: "Name", "DB Originaldaten", "DB aktuelle Einstellungen", "Differenz", "davon Einkaufspreise",
// "davon Verkaufspreise", "davon MwSt", one row per evaluation row.
TextTable dbAbweichungsTabelle(const Datenbestand& daten, const QList<DbAbweichung>& zeilen, const QLocale& locale);

// The sentence above the list for the "Alle" row: "Mit den heutigen Preisen wäre der Deckungsbeitrag um 479,65
// geringer: Einkaufspreise −1.351,54, Verkaufspreise +308,24, MwSt +563,65."
QString dbAbweichungsSatz(const DbAbweichung& alle, const QLocale& locale);

// What the list shows, for its printouts: "DB-Abweichung · 01.01.2024–31.12.2024".
QString dbAbweichungsBeschreibung(QDate start, QDate ende, const QLocale& locale);

} // namespace tw
