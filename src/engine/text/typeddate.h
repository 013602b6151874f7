// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace tw {

// A date as the user types it into a date field: day, month and year in the order of the locale's short date
// format, separated by "." or the locale's own separator, day and month with one or two digits, the year with four
// or with two (20yy); blanks around it are dropped. Nothing when the text is no such date or names a day outside
// the days the program works with.
std::optional<QDate> typedDate(const QString& text, const QLocale& locale);

// The form such a date takes, in the German letters the program's messages use (TT.MM.JJJJ).
QString typedDateForm(const QLocale& locale);

} // namespace tw
