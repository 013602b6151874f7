// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/tables/texttable.h"

namespace tw {

// Column positions of the recipe editor's line list.
struct EditorZeileSpalte {
    enum : int { Name, Menge, Einheit, Preis, Nr, Gewichtsverlust };
};

// The columns of the editor's line list: "Name" 150, "Menge" 75, "Einheit" 75, "Preis" 75, hidden "Nr" and
// "Gewichtsverlust".
QList<TableColumn> editorLineColumns();

// The editor's line list for a draft, one row per line in the draft's order.
TextTable editorLineTable(const RezeptEntwurf& entwurf);

} // namespace tw
