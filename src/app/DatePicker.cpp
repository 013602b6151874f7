#include "app/DatePicker.h"

#include <QRegularExpression>

namespace tw {

DatePicker::DatePicker(const QLocale& locale, QWidget* parent) : QDateEdit(parent) {
    setLocale(locale);
    setCalendarPopup(true);
    setDisplayFormat(fourDigitYearFormat(locale));
}

QString DatePicker::fourDigitYearFormat(const QLocale& locale) {
    static const QRegularExpression year(QStringLiteral("y+"));
    return locale.dateFormat(QLocale::ShortFormat).replace(year, QStringLiteral("yyyy"));
}

} // namespace tw
