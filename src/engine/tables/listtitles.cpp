// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/listtitles.h"

namespace tw {

// Maps each list kind to its fixed German title through a switch without a default, so compilers
// can warn when a new kind is not handled.
QString listTitle(ListKind kind) {
    switch (kind) {
    case ListKind::Zutaten:
        return QStringLiteral("Zutaten");
    case ListKind::Rezepte:
        return QStringLiteral("Rezepte");
    case ListKind::Verkaeufe:
        return QStringLiteral("Abverkäufe");
    case ListKind::MenuAnalyse:
        return QStringLiteral("Menü-Analyse");
    case ListKind::DbAbweichung:
        return QStringLiteral("DB-Abweichung");
    case ListKind::Auswertung:
        break;
    }
    // Reached by Auswertung's break and by any value outside the enumerators.
    return QStringLiteral("Auswertung");
}

} // namespace tw
