// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QList>
#include <QLocale>

#include <optional>

namespace tw {

// The menu-engineering class of a recipe: popular or rare by its portions, high or low by its margin per portion.
// "Keine" while the menu sold nothing in the range.
enum class MenuKlasse { Keine, Renner, Arbeitspferd, Raetsel, Verlierer };

// "Renner", "Arbeitspferd", "Rätsel", "Verlierer"; empty for no class.
QString menuKlassenName(MenuKlasse klasse);

// One recipe of the menu over the range.
struct MenuPosten {
    int nr = 0; // the recipe's index
    qint64 portionen = 0;
    double anteil = 0;       // percent of all portions of the menu
    double dbGesamt = 0;     // sum of the contribution margins of its sales
    double dbProPortion = 0; // dbGesamt ÷ portionen, or today's margin of one portion when it sold nothing
    MenuKlasse klasse = MenuKlasse::Keine;
};

// The recipes that pass the filter, in recipe order, with the menu's totals and the two class thresholds.
struct MenuAnalyse {
    QList<MenuPosten> posten;
    qint64 portionen = 0;
    double dbGesamt = 0;
    // A recipe is popular from this many portions on (70 % of an equal share) and has a high margin from this margin
    // per portion on (the menu's average); both 0 while the menu sold nothing.
    double beliebtAb = 0;
    double hochAb = 0;

    bool hatVerkaeufe() const { return portionen > 0; }
};

// The menu the analysis starts with, in the window and on the command line: "Alle Speisen", since a menu that mixes
// drinks with food puts the beer among the popular dishes and shifts the classes of both.
inline constexpr int menuStartFilter = 1;

// The menu analysis over every sales record of each month from the start's month to the end's month, with the
// stored figures or, with `simulation`, each sale re-costed with today's settings as the evaluation does. Nothing
// when `start` lies after `ende` or either date is invalid.
std::optional<MenuAnalyse> menuAnalyse(const Datenbestand& daten, QDate start, QDate ende, int filterIndex,
                                       bool simulation);

// Column positions of the menu analysis list.
struct MenuSpalte {
    enum : int { Name, Gruppe, Portionen, Anteil, DbProPortion, DbGesamt, Klasse, Nr };
};

// The report list: "Name", "Gruppe", "Portionen", "Anteil (%)", "DB pro Portion", "DB gesamt", "Klasse", hidden "Nr".
TextTable menuTabelle(const Datenbestand& daten, const MenuAnalyse& analyse, const QLocale& locale);

// What the analysis shows, for its printouts: "Menü-Analyse · 01.01.2024–31.12.2024 · Alle · Originaldaten".
QString menuBeschreibung(const Datenbestand& daten, QDate start, QDate ende, int filterIndex, bool simulation,
                         const QLocale& locale);

} // namespace tw
