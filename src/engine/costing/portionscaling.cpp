// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/portionscaling.h"

#include "engine/costing/guardedmath.h"
#include "engine/text/numbertext.h"

namespace tw {

namespace {

// Works from text to text: scalingInput copies what the draft shows, and scalePortions parses
// those texts in the given locale, multiplies and formats again with 4 decimals. The results
// therefore carry the rounding of the cells the user sees. Figures are per portion and are
// multiplied by n, while line amounts and prices belong to the whole recipe and are also divided
// by its own portions. Calculations are guarded one by one, so a failure shows as 0 in its cell
// and the rest goes on.
constexpr int feldDezimalen = 4;

// (cell × n) ÷ portionen; 0 when the cell cannot be read or the evaluation fails.
double skaliert(const QString& zelle, double n, double portionen, const QLocale& locale) {
    const auto wert = numbertext::read(zelle, locale);
    GuardedMath m;
    const double ergebnis = wert ? m.div(m.mul(*wert, n), portionen) : 0;
    return m.failed() ? 0 : ergebnis;
}

QString feld(double wert, const QLocale& locale) {
    return numbertext::fixed(wert, feldDezimalen, locale);
}

} // namespace

QString einkaufsmenge(double menge, double verlust, const QLocale& locale) {
    // The negated test also catches a NaN, and past it the divisor is above 0. An amount of 300
    // with a loss of 25 gives 300 × 100 ÷ 75 = 400.
    if (!(verlust < 100))
        return QStringLiteral("–");
    GuardedMath m;
    const double ergebnis = m.div(m.mul(menge, 100), m.sub(100, verlust));
    return feld(m.failed() ? 0 : ergebnis, locale);
}

ScalingInput scalingInput(const RezeptEntwurf& entwurf, const QString& n) {
    ScalingInput input{entwurf.name(), n, entwurf.portionen(), entwurf.figures(), {}};
    input.lines.reserve(entwurf.lineCount());
    for (const EntwurfZeile& zeile : entwurf.lines())
        input.lines.append({zeile.name, zeile.menge, zeile.einheit, zeile.preis, zeile.gewichtsverlust});
    return input;
}

ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale) {
    // Up to the 10000000000 portions the editor's field offers; an unreadable text counts as 1.
    const double n = static_cast<double>(numbertext::readInt64(input.n).value_or(1));
    const double portionen = numbertext::readOr(input.portionen, locale);

    ScalingResult result;
    result.name = input.name;
    result.menge = feld(n, locale);
    for (std::size_t i = 0; i < input.figures.size(); ++i) {
        const double wert = numbertext::readOr(input.figures[i], locale);
        GuardedMath m;
        // The cost-of-goods ratio is the same for every number of portions.
        const double ergebnis = i == Figure::WeQuote ? wert : m.mul(wert, n);
        result.figures[i] = feld(m.failed() ? 0 : ergebnis, locale);
    }
    result.lines.reserve(input.lines.size());
    for (const ScalingLine& zeile : input.lines) {
        // Kept unrounded for both columns, so the amount to buy does not start from the 4-decimal
        // text. A cell of 2 in a recipe for 4 portions gives 2 × 10 ÷ 4 = 5 at n = 10.
        const double menge = skaliert(zeile.menge, n, portionen, locale);
        result.lines.append({zeile.name, feld(menge, locale),
                             einkaufsmenge(menge, numbertext::readOr(zeile.gewichtsverlust, locale), locale),
                             zeile.einheit, feld(skaliert(zeile.preis, n, portionen, locale), locale)});
    }
    return result;
}

} // namespace tw
