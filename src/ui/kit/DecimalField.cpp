// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/DecimalField.h"

#include "engine/text/numbertext.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace tw {

DecimalField::DecimalField(int decimals, const QLocale& locale, QWidget* parent)
    : QAbstractSpinBox(parent), decimals_(decimals) {
    setLocale(locale);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    showText(textOf(value_));
    // textChanged rather than textEdited: a text set through the accessibility interface counts as typed.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_)
            takeText(text);
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { showText(textOf(value_)); });
}

void DecimalField::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void DecimalField::setValue(double value) {
    // A value that is not finite (as a data file may hold one) takes the replacement value 0, as its text shows.
    if (!std::isfinite(value))
        value = 0;
    const double shown = numbertext::rounded(std::clamp(value, minimum_, maximum_), decimals_);
    showText(textOf(shown));
    if (shown != value_) {
        value_ = shown;
        emit valueChanged(value_);
    }
}

void DecimalField::stepBy(int steps) {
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

namespace {

// Whether a character is one of the decimal separators a number may be typed with: "." and "," alike (numbers here
// never have thousands separators, and the keypad sends "." on many keyboards), and the locale's own.
bool isSeparator(QChar c, const QString& localeSeparator) {
    return c == QLatin1Char('.') || c == QLatin1Char(',') || QString(c) == localeSeparator;
}

} // namespace

// A text is a number, or on the way to one, when it is in the order: an optional sign, digits, one decimal
// separator (not in a whole-number field), digits, an exponent (E or e, an optional sign, digits) — the forms the
// program's number texts read and the field writes itself (1E20). Any other character cannot belong to the number
// and makes the whole text Invalid, so a key or a pasted text with one does nothing and the field keeps its text:
// nothing but blanks around a pasted number is ever dropped, so no digits are joined around a refused character. A
// number too large to be shown and read back is Invalid as well; a number outside the bounds, and a text on the way to
// a number, is Intermediate.
QValidator::State DecimalField::validate(QString& input, int& position) const {
    // Blanks around a pasted number are dropped.
    qsizetype leading = 0;
    while (leading < input.size() && input.at(leading).isSpace())
        ++leading;
    if (leading > 0 || (!input.isEmpty() && input.back().isSpace())) {
        input = input.trimmed();
        position = static_cast<int>(std::clamp<qsizetype>(position - leading, 0, input.size()));
    }

    // "." and "," are written as the locale's separator at once, so whoever reads the field's text reads a number.
    const QString separator = locale().decimalPoint();
    if (decimals_ > 0) {
        QString withSeparator;
        withSeparator.reserve(input.size());
        int newPosition = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (isSeparator(c, separator) && QString(c) != separator) {
                withSeparator += separator;
                if (i < position)
                    newPosition += static_cast<int>(separator.size()) - 1;
            } else {
                withSeparator += c;
            }
        }
        input = withSeparator;
        position = newPosition;
    }

    enum Part { Sign, Mantissa, Fraction, ExponentSign, Exponent } part = Sign;
    bool mantissaDigits = false;
    bool exponentDigits = false;
    for (const QChar c : std::as_const(input)) {
        if (c.isDigit() && c.unicode() < 128) {
            if (part == Sign)
                part = Mantissa;
            if (part == ExponentSign)
                part = Exponent;
            (part == Exponent ? exponentDigits : mantissaDigits) = true;
        } else if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            if (part == Sign && (c == QLatin1Char('+') || minimum_ < 0))
                part = Mantissa;
            else if (part == ExponentSign)
                part = Exponent;
            else
                return QValidator::Invalid;
        } else if (decimals_ > 0 && isSeparator(c, separator) && part <= Mantissa) {
            part = Fraction;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && mantissaDigits && part <= Fraction) {
            part = ExponentSign;
        } else {
            return QValidator::Invalid;
        }
    }
    const bool complete = mantissaDigits && (part < ExponentSign || exponentDigits);
    // Reading the number allocates. The line edit calls this in the middle of its own work, which a bad_alloc
    // unwinding through it would leave with its texts leaked; the text is then taken as one still being typed.
    std::optional<double> number;
    try {
        number = valueOf(input);
    } catch (const std::bad_alloc&) {
        return QValidator::Intermediate;
    }
    if (!number)
        return complete ? QValidator::Invalid : QValidator::Intermediate; // complete but too large
    if (*number < minimum_ || *number > maximum_)
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void DecimalField::fixup(QString& input) const {
    input = textOf(value_);
}

std::optional<double> DecimalField::valueOf(const QString& text) const {
    QString withSeparator = text;
    const QString separator = locale().decimalPoint();
    for (const QChar c : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (QString(c) != separator)
            withSeparator.replace(c, separator);
    }
    const std::optional<double> number = numbertext::read(withSeparator, locale());
    if (!number)
        return std::nullopt;
    // The field shows 15 significant digits; a number whose text would not read back (beyond the largest double once
    // rounded) is too large for the field.
    if (!numbertext::read(textOf(*number), locale()))
        return std::nullopt;
    return number;
}

void DecimalField::takeText(const QString& text) {
    // A text that cannot be read (an emptied field, a lone sign) counts as 0; a number outside the bounds is not
    // taken, so that typing on towards one within them changes nothing on the way.
    const std::optional<double> number = valueOf(text);
    if (number && (*number < minimum_ || *number > maximum_))
        return;
    const double shown = numbertext::rounded(number ? *number : std::clamp(0.0, minimum_, maximum_), decimals_);
    if (shown == value_)
        return;
    value_ = shown;
    emit valueChanged(value_);
}

void DecimalField::showText(const QString& text) {
    const QScopedValueRollback showing(showing_, true);
    lineEdit()->setText(text);
}

QString DecimalField::textOf(double value) const {
    return numbertext::fixed(value, decimals_, locale());
}

QSize DecimalField::sizeHint() const {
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

WholeNumberField::WholeNumberField(double minimum, double maximum, const QLocale& locale, QWidget* parent)
    : DecimalField(0, locale, parent) {
    setRange(minimum, maximum);
}

} // namespace tw
