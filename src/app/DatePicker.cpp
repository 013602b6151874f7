#include "app/DatePicker.h"

#include "core/datetext.h"

namespace tw {

DatePicker::DatePicker(const QLocale& locale, QWidget* parent) : QDateEdit(parent) {
    setLocale(locale);
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat(locale));
}

} // namespace tw
