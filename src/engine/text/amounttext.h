// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Amounts of money in running text: two decimals rounded as numbertext::fixed rounds them, with the locale's
// thousands separators ("1.351,54").
namespace tw::amounttext {

QString betrag(double value, const QLocale& locale);

// With a sign, "+308,24" or "−1.351,54" (a real minus sign); an amount that rounds to zero has none.
QString mitVorzeichen(double value, const QLocale& locale);

} // namespace tw::amounttext
