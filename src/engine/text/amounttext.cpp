// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/amounttext.h"

#include "engine/text/numbertext.h"

#include <cmath>

namespace tw::amounttext {

// Writes money texts on top of numbertext: betrag puts group separators into the fixed text, and
// mitVorzeichen sets a sign before the betrag of the magnitude.
QString betrag(double value, const QLocale& locale) {
    QString text = numbertext::fixed(value, 2, locale);
    if (text.contains(QLatin1Char('E')))
        return text;
    const qsizetype komma = text.indexOf(locale.decimalPoint());
    const qsizetype ersteZiffer = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the places still to come.
    for (qsizetype stelle = (komma < 0 ? text.size() : komma) - 3; stelle > ersteZiffer; stelle -= 3)
        text.insert(stelle, locale.groupSeparator());
    return text;
}

QString mitVorzeichen(double value, const QLocale& locale) {
    // Rounding comes before the sign is chosen, so −0.004 gives a zero without one.
    const double gerundet = numbertext::rounded(value, 2);
    const QString ohne = betrag(std::abs(gerundet), locale);
    if (gerundet == 0)
        return ohne;
    return (gerundet > 0 ? QStringLiteral("+") : QString(QChar(0x2212))) + ohne;
}

} // namespace tw::amounttext
