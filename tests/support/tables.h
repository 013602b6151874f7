// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

namespace tw::testing {

// Four ingredients as a list shows them, with a number column and the hidden "Nr" in catalogue order.
inline TextTable ingredientTable() {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Lieferant"), 100, ColumnKind::Text},
                     {QStringLiteral("Gruppe"), 100, ColumnKind::Text},
                     {QStringLiteral("Gesamtpreis"), 75, ColumnKind::Number},
                     {QStringLiteral("Nr"), 0, ColumnKind::Number}};
    table.rows = {{"Weizenmehl", "Metro", "Backwaren", "12,5000", "0"},
                  {"Äpfel", "Obsthof", "Obst", "4,2000", "1"},
                  {"Zucker", "MEHLHANDEL", "Backwaren", "1,1000", "2"},
                  {"Butter", "Molkerei", "Milch", "7,0000", "3"}};
    return table;
}

} // namespace tw::testing
