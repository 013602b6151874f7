#include "ui/kit/DatePicker.h"

#include "engine/core/datetext.h"
#include "engine/core/dayrange.h"

namespace tw {

DatePicker::DatePicker(const QLocale& locale, QWidget* parent) : QDateEdit(parent) {
    setLocale(locale);
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat(locale));
    setDateRange(firstDay(), lastDay());
}

} // namespace tw
