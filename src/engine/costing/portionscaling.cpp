#include "engine/costing/portionscaling.h"

#include "engine/costing/guardedmath.h"
#include "engine/text/numbertext.h"

namespace tw {

namespace {

constexpr int feldDezimalen = 4;

// (cell × n) ÷ portionen with 4 decimals; 0 when the cell cannot be read or the evaluation fails.
QString skaliert(const QString& zelle, double n, double portionen, const QLocale& locale) {
    const auto wert = numbertext::read(zelle, locale);
    GuardedMath m;
    const double ergebnis = wert ? m.div(m.mul(*wert, n), portionen) : 0;
    return numbertext::fixed(m.failed() ? 0 : ergebnis, feldDezimalen, locale);
}

} // namespace

ScalingInput scalingInput(const RezeptEntwurf& entwurf, const QString& n) {
    ScalingInput input{entwurf.name(), n, entwurf.portionen(), entwurf.figures(), {}};
    input.lines.reserve(entwurf.lineCount());
    for (const EntwurfZeile& zeile : entwurf.lines())
        input.lines.append({zeile.name, zeile.menge, zeile.einheit, zeile.preis});
    return input;
}

ScalingResult scalePortions(const ScalingInput& input, const QLocale& locale) {
    // Up to the 10000000000 portions the editor's field offers; an unreadable text counts as 1.
    const double n = static_cast<double>(numbertext::readInt64(input.n).value_or(1));
    const double portionen = numbertext::readOr(input.portionen, locale);

    ScalingResult result;
    result.name = input.name;
    result.menge = numbertext::fixed(n, feldDezimalen, locale);
    for (std::size_t i = 0; i < input.figures.size(); ++i) {
        const double wert = numbertext::readOr(input.figures[i], locale);
        GuardedMath m;
        // The cost-of-goods ratio is the same for every number of portions.
        const double ergebnis = i == Figure::WeQuote ? wert : m.mul(wert, n);
        result.figures[i] = numbertext::fixed(m.failed() ? 0 : ergebnis, feldDezimalen, locale);
    }
    result.lines.reserve(input.lines.size());
    for (const ScalingLine& zeile : input.lines)
        result.lines.append({zeile.name, skaliert(zeile.menge, n, portionen, locale), zeile.einheit,
                             skaliert(zeile.preis, n, portionen, locale)});
    return result;
}

} // namespace tw
