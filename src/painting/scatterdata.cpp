// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/scatterdata.h"

namespace tw {

// Turns the menu analysis into plain chart values, looking up each entry's recipe name by its
// number; points keep the entries' order, so both share the same index.
ScatterData scatterData(const Datenbestand& daten, const MenuAnalyse& analyse, const QString& description) {
    ScatterData data{QStringLiteral("Menü-Analyse"), description,       {},
                     analyse.hatVerkaeufe(),         analyse.beliebtAb, analyse.hochAb};
    for (const MenuPosten& p : analyse.posten)
        data.points.append({daten.rezepte[static_cast<std::uint32_t>(p.nr)].name, static_cast<double>(p.portionen),
                            p.dbProPortion, p.klasse});
    return data;
}

} // namespace tw
