// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/DatePicker.h"

#include "engine/text/datetext.h"
#include "engine/text/dayrange.h"
#include "engine/text/typeddate.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace tw {

namespace {

// The date's text field, as wide as the widest date of the locale's format rather than a line of text.
class DateTextEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QSize sizeHint() const override {
        ensurePolished();
        const QFontMetrics metrics(font());
        QChar widestDigit = QLatin1Char('0');
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
                widestDigit = QLatin1Char(digit);
        }
        QString widest = shortDateText(QDate(2000, 12, 28), locale());
        for (QChar& c : widest) {
            if (c.isDigit())
                c = widestDigit;
        }
        // QLineEdit keeps 2 pixels on each side of the text, for the cursor among others.
        const QMargins margins = textMargins() + contentsMargins();
        const int textWidth = metrics.horizontalAdvance(widest) + 4 + margins.left() + margins.right();
        QStyleOptionFrame option;
        initStyleOption(&option);
        const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, 0), this).width();
        return {width, QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

DatePicker::DatePicker(const QLocale& locale, QWidget* parent) : QWidget(parent) {
    setLocale(locale);
    edit_ = new DateTextEdit(this);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (error_)
            showError(!typedDate(text, this->locale()));
    });

    calendarButton_ = new QToolButton(this);
    calendarButton_->setArrowType(Qt::DownArrow);
    calendarButton_->setFocusPolicy(Qt::NoFocus);
    calendarButton_->setToolTip(QStringLiteral("Kalender öffnen"));
    calendarButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    connect(calendarButton_, &QToolButton::clicked, this, &DatePicker::openCalendar);

    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setLocale(locale); // a window does not take its parent's locale
    calendar_->setDateRange(firstDay(), lastDay());
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->installEventFilter(this);
    const auto chooseDay = [this](QDate day) {
        calendar_->hide();
        take(day);
    };
    connect(calendar_, &QCalendarWidget::clicked, this, chooseDay);
    connect(calendar_, &QCalendarWidget::activated, this, chooseDay);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(calendarButton_);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    showDate();
}

void DatePicker::setDate(QDate date) {
    if (!date.isValid())
        return;
    date = std::clamp(date, firstDay(), lastDay());
    if (date == date_)
        return;
    date_ = date;
    showDate();
    emit dateChanged(date_);
}

QDate DatePicker::minimumDate() const {
    return firstDay();
}

QDate DatePicker::maximumDate() const {
    return lastDay();
}

QString DatePicker::text() const {
    return edit_->text();
}

bool DatePicker::showsItsDate() const {
    return edit_->text() == shortDateText(date_, locale());
}

void DatePicker::takeText() {
    if (showsItsDate())
        return;
    const std::optional<QDate> typed = typedDate(edit_->text(), locale());
    if (typed)
        take(*typed);
    else
        showError(true);
}

void DatePicker::take(QDate date) {
    date = std::clamp(date, firstDay(), lastDay());
    if (date == date_)
        showDate();
    else
        setDate(date);
}

void DatePicker::showDate() {
    edit_->setText(shortDateText(date_, locale()));
    showError(false);
}

void DatePicker::showError(bool error) {
    error_ = error;
    QPalette colours;
    if (error) {
        colours.setColor(QPalette::Base, QColor(255, 205, 205));
        colours.setColor(QPalette::Text, Qt::black);
    }
    edit_->setPalette(colours);
    edit_->setToolTip(error ? QStringLiteral("Kein gültiges Datum: %1").arg(typedDateForm(locale())) : QString());
}

void DatePicker::openCalendar() {
    takeText();
    calendar_->setSelectedDate(date_);
    calendar_->adjustSize();
    // Below the field, or above it where the screen ends.
    const QRect screen = this->screen()->availableGeometry();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (at.y() + calendar_->height() > screen.bottom())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar_->height());
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - calendar_->width())));
    calendar_->move(at);
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

bool DatePicker::keyPressed(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeText();
        // A date taken is selected, to be typed over; a text that is no date stays as it is, to be mended.
        if (!error_)
            edit_->selectAll();
        return false; // the field passes Enter on, to a dialog's default button
    case Qt::Key_Escape:
        if (showsItsDate())
            return false;
        showDate();
        edit_->selectAll();
        return true;
    case Qt::Key_F4:
        openCalendar();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier)) {
            openCalendar();
            return true;
        }
        takeText();
        take(date_.addDays(key.key() == Qt::Key_Up ? 1 : -1));
        edit_->selectAll();
        return true;
    default:
        return false;
    }
}

// Screen readers name the focused text field after a label beside it; the label names this picker as its buddy.
void DatePicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!parentWidget())
        return;
    for (const QLabel* label : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == this)
            edit_->setAccessibleName(label->text().remove(QLatin1Char('&')));
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(*static_cast<QKeyEvent*>(event));
        // A context menu of the field takes the focus for a moment; the field is not left.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            takeText();
    } else if (watched == calendar_ && event->type() == QEvent::MouseButtonPress) {
        // A press on the button closes the open calendar; where the platform passes a press that closed a pop-up on
        // to the widget below, it must not open the calendar again.
        const QPoint pressed = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        calendar_->setAttribute(Qt::WA_NoMouseReplay,
                                calendarButton_->rect().contains(calendarButton_->mapFromGlobal(pressed)));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tw
