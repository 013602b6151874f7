// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/naiveevaluation.h"

#include "engine/catalogue/lists.h"
#include "engine/costing/listfigures.h"
#include "engine/text/numbertext.h"

namespace tw::bench {

namespace {

// Row selector: −3 all recipes, −2 food, −1 drinks, 0..39 one group.
bool admits(int selector, int gruppe) {
    if (selector == -3)
        return true;
    if (selector == -2)
        return gruppe < 20;
    if (selector == -1)
        return gruppe >= 20;
    return gruppe == selector;
}

// Sums one figure for one month over the recipes the selector admits. s is the running sum and,
// for figure 3, the denominator; w is used only as that figure's numerator, so the ratio comes
// from totals and is not an average over sales.
double cell(const Datenbestand& daten, int selector, int jahr, int monat, int k, bool simulation) {
    double s = 0;
    double w = 0;
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!admits(selector, rezept.gruppe))
            continue;
        for (const TVerkaufRec& v : rezept.verkaeufe) {
            if (v.jahr != jahr || v.monat != monat)
                continue;
            if (!simulation) {
                switch (k) {
                case 0:
                    s += v.umsatznetto;
                    break;
                case 1:
                    s += v.umsatzbrutto;
                    break;
                case 2:
                    s += v.wareneinsatz;
                    break;
                case 3:
                    s += v.umsatznetto;
                    w += v.wareneinsatz;
                    break;
                case 4:
                    s += v.db;
                    break;
                default:
                    break;
                }
                continue;
            }
            // Simulation takes only the portions from the sale and values them with the recipe's
            // current price and cost, ignoring the recorded amounts.
            const double p = v.portionen;
            const double mwst = daten.gruppen.GetGruppeMwst(rezept.gruppe);
            const double c = portionswareneinsatz(daten, rezept);
            // A rate of −100 would divide by zero. Such a sale stays out of the net sums, yet its
            // cost still enters w for figure 3.
            const bool netOk = mwst + 100 != 0;
            // Takes the net out of the gross price: 10 portions at 11.90 with a rate of 19 give
            // 11900 / 119 = 100.
            const double netto = netOk ? (p * rezept.vkbrutto * 100) / (mwst + 100) : 0;
            switch (k) {
            case 0:
                if (netOk)
                    s += netto;
                break;
            case 1:
                s += p * rezept.vkbrutto;
                break;
            case 2:
                s += p * c;
                break;
            case 3:
                w += p * c;
                if (netOk)
                    s += netto;
                break;
            case 4:
                if (netOk)
                    s += netto - p * c;
                break;
            default:
                break;
            }
        }
    }
    if (k < 0 || k > 4)
        return 0;
    // Cost as a percentage of net: w = 30 and s = 100 give 30. Without matching sales s stays 0
    // and the cell is 0.
    if (k == 3)
        return s == 0 ? 0 : 100 * w / s;
    return s;
}

} // namespace

QList<QStringList> naiveEvaluationCells(const Datenbestand& daten, QDate start, QDate ende, int kennzahl,
                                        bool simulation, const QLocale& locale) {
    QList<QStringList> rows;
    for (int selector = -3; selector < 40; ++selector) {
        QStringList cells;
        // Cells cover whole months, so only the month of start counts, not its day: 15 January to
        // 1 March gives three columns.
        for (QDate m(start.year(), start.month(), 1); m <= ende; m = m.addMonths(1))
            cells << numbertext::fixed(cell(daten, selector, m.year(), m.month(), kennzahl, simulation), 2, locale);
        rows << cells;
    }
    return rows;
}

} // namespace tw::bench
