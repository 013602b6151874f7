// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/sales/menuanalysis.h"

#include <QList>
#include <QString>

namespace tw {

// One recipe of the menu analysis in the scatter chart: its portions across, its margin per portion up.
struct ScatterPoint {
    QString name;
    double portionen = 0;
    double dbProPortion = 0;
    MenuKlasse klasse = MenuKlasse::Keine;
    friend bool operator==(const ScatterPoint&, const ScatterPoint&) = default;
};

// What the scatter chart shows: a title, the line below it, the points and the two class thresholds (none while
// the menu sold nothing).
struct ScatterData {
    QString title;
    QString description;
    QList<ScatterPoint> points;
    bool mitSchwellen = false;
    double beliebtAb = 0;
    double hochAb = 0;
};

// The menu analysis as a scatter chart titled "Menü-Analyse".
ScatterData scatterData(const Datenbestand& daten, const MenuAnalyse& analyse, const QString& description);

} // namespace tw
