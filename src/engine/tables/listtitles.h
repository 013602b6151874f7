#pragma once

#include <QString>

namespace tw {

// The four lists of the window's tabs, which "Drucken" prints and the command-line tool exports and prints.
enum class ListKind { Zutaten, Rezepte, Verkaeufe, Auswertung };

// The title a list's printout carries: "Zutaten", "Rezepte", "Abverkäufe", "Auswertung".
QString listTitle(ListKind kind);

} // namespace tw
