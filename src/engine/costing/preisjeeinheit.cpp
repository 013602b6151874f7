// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/preisjeeinheit.h"

#include "engine/costing/guardedmath.h"
#include "engine/text/numbertext.h"

namespace tw {

// Divides under a guard and formats the quotient in the locale, so 3 for 4 units is 0.75; the
// fallback is a fixed text that bypasses the number formatting.
QString preisJeEinheitText(double preis, double menge, const QLocale& locale) {
    GuardedMath m;
    const double jeEinheit = m.div(preis, menge);
    return m.failed() ? QStringLiteral("0") : numbertext::general(jeEinheit, locale);
}

} // namespace tw
