// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/datetext.h"

#include <QRegularExpression>

namespace tw {

// Builds a date pattern with a four-digit year from the locale's short one and formats days with
// it.
QString shortDateFormat(const QLocale& locale) {
    static const QRegularExpression year(QStringLiteral("y+"));
    // Matches whole runs, so yy and yyyy both become yyyy.
    return locale.dateFormat(QLocale::ShortFormat).replace(year, QStringLiteral("yyyy"));
}

QString shortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

} // namespace tw
