// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace tw {

// The price-per-unit text stored with an ingredient: price ÷ amount in general number format, or "0" when the
// amount is 0 or the quotient is not a finite number.
QString preisJeEinheitText(double preis, double menge, const QLocale& locale);

} // namespace tw
