/*
 * Keeps a number in value_ beside the text of the spin box's line edit and holds the two together.
 * Typed text passes validate and then takeTypedText, which changes the value but leaves the text
 * alone; the text is put into its fixed form when editing ends. Values set by code, stepping or a
 * new range go through setValue.
 */
#include "app/DecimalField.h"

#include "core/numbertext.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace tw {

DecimalField::DecimalField(int decimals, const QLocale& locale, QWidget* parent)
    : QAbstractSpinBox(parent), decimals_(decimals) {
    setLocale(locale);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The locale must be set by now, because textOf formats with it.
    lineEdit()->setText(textOf(value_));
    // QLineEdit emits textEdited for the user's typing only, so the setText calls in this class do
    // not come back through takeTypedText.
    connect(lineEdit(), &QLineEdit::textEdited, this, &DecimalField::takeTypedText);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { lineEdit()->setText(textOf(value_)); });
}

void DecimalField::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, which std::clamp in setValue requires:
    // setRange(5, 3) leaves 5 as the only value.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void DecimalField::setValue(double value) {
    const double shown = numbertext::rounded(std::clamp(value, minimum_, maximum_), decimals_);
    // Written even when the value is unchanged, so that half-typed text gives way to the number.
    lineEdit()->setText(textOf(shown));
    if (shown != value_) {
        value_ = shown;
        emit valueChanged(value_);
    }
}

void DecimalField::stepBy(int steps) {
    // setValue clamps, so a step of 1 from 9.5 with a maximum of 10 ends at 10.
    setValue(value_ + steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled DecimalField::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value_ < maximum_)
        enabled |= StepUpEnabled;
    if (value_ > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Accepts a readable number within the bounds; a sign, digits and one decimal separator on the way to one.
QValidator::State DecimalField::validate(QString& input, int&) const {
    const QString separator = locale().decimalPoint();
    bool seenSeparator = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.isDigit())
            continue;
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && (minimum_ < 0 || c == QLatin1Char('+')))
            continue;
        if (decimals_ > 0 && !seenSeparator && input.mid(i, separator.size()) == separator) {
            seenSeparator = true;
            // A separator may be longer than one character; the loop's own ++i skips its last one.
            i += static_cast<int>(separator.size()) - 1;
            continue;
        }
        return QValidator::Invalid;
    }
    const std::optional<double> number = numbertext::read(input, locale());
    // Still Intermediate, or the user could not type on: with a minimum of 10, the "1" of "15" is
    // below the bounds.
    if (!number || *number < minimum_ || *number > maximum_)
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void DecimalField::fixup(QString& input) const {
    input = textOf(value_);
}

void DecimalField::takeTypedText(const QString& text) {
    const std::optional<double> number = numbertext::read(text, locale());
    if (!number || *number < minimum_ || *number > maximum_)
        return;
    const double shown = numbertext::rounded(*number, decimals_);
    if (shown == value_)
        return;
    // The text is not rewritten here, which would move the cursor while the user types.
    value_ = shown;
    emit valueChanged(value_);
}

QString DecimalField::textOf(double value) const {
    return numbertext::fixed(value, decimals_, locale());
}

QSize DecimalField::sizeHint() const {
    // Applies the style first, so that font() below is the one the field is drawn with.
    ensurePolished();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(textOf(-99999.99)) + 4, metrics.height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize DecimalField::minimumSizeHint() const {
    return sizeHint();
}

// Without decimals, validate rejects the separator, so that only whole numbers can be typed.
WholeNumberField::WholeNumberField(double minimum, double maximum, const QLocale& locale, QWidget* parent)
    : DecimalField(0, locale, parent) {
    setRange(minimum, maximum);
}

} // namespace tw
