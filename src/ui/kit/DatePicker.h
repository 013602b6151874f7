#pragma once

#include <QDateEdit>

namespace tw {

// A date field with a calendar to drop down, showing dates in the order and with the separators of the user's
// short date format but always with a four-digit year (05.03.2024), for the days the program works with.
class DatePicker final : public QDateEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePicker)

public:
    explicit DatePicker(const QLocale& locale, QWidget* parent = nullptr);
};

} // namespace tw
