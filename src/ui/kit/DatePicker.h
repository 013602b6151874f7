// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace tw {

// A date field for the days the program works with: a text field showing the date in the order and with the
// separators of the user's short date format but always with a four-digit year (05.03.2024), and a button that drops
// down a calendar (also Alt+Down or F4). The user types a whole date over the text, also in short forms (1.3.24); it
// takes effect with Enter or when the field is left. A text that is no such date leaves the date as it was and shows
// the field in its error state until a date is typed or Esc brings the date's text back. Up and Down step a day.
class DatePicker final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePicker)

public:
    explicit DatePicker(const QLocale& locale, QWidget* parent = nullptr);

    // The date last taken, whatever the field's text shows meanwhile.
    QDate date() const { return date_; }
    // Shows `date`, brought within the program's days, and emits dateChanged when it is another date; the same date
    // changes nothing, not even a text being typed.
    void setDate(QDate date);
    QDate minimumDate() const;
    QDate maximumDate() const;
    // The text as shown or typed.
    QString text() const;

signals:
    void dateChanged(QDate date);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showsItsDate() const;
    // Takes the typed text as the date, or shows the error state when it is none.
    void takeText();
    // Shows a date the user chose, within the program's days, in place of what was typed; emits dateChanged when it
    // is another date.
    void take(QDate date);
    // Shows the date's text in place of what was typed.
    void showDate();
    void showError(bool error);
    void openCalendar();
    // Handles a key of the text field; false leaves it to the field.
    bool keyPressed(const QKeyEvent& key);

    QLineEdit* edit_ = nullptr;
    QToolButton* calendarButton_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QDate date_ = QDate::currentDate();
    bool error_ = false;
};

} // namespace tw
