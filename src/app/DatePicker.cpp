/*
 * Sets up a date field with a calendar popup, the locale's short date format and bounds from
 * firstDay to lastDay.
 */
#include "app/DatePicker.h"

#include "core/datetext.h"
#include "core/dayrange.h"

namespace tw {

DatePicker::DatePicker(const QLocale& locale, QWidget* parent) : QDateEdit(parent) {
    setLocale(locale);
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat(locale));
    setDateRange(firstDay(), lastDay());
}

} // namespace tw
