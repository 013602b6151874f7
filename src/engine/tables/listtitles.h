// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// The lists of the window's tabs and of the evaluation's analyses, which "Drucken" prints and the command-line tool
// exports and prints.
enum class ListKind { Zutaten, Rezepte, Verkaeufe, Auswertung, MenuAnalyse, DbAbweichung };

// The title a list's printout carries: "Zutaten", "Rezepte", "Abverkäufe", "Auswertung", "Menü-Analyse",
// "DB-Abweichung".
QString listTitle(ListKind kind);

} // namespace tw
