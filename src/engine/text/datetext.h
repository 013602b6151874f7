// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace tw {

// The locale's short date format with the year widened to four digits (dd.MM.yyyy in German): Qt's own short
// format has a two-digit year, the program's dates show four.
QString shortDateFormat(const QLocale& locale);

// A day in that format (05.03.2024).
QString shortDateText(QDate date, const QLocale& locale);

} // namespace tw
