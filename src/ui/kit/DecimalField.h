// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>
#include <QLocale>

#include <limits>
#include <optional>

namespace tw {

// A numeric field that always shows its value with a fixed number of decimals in the user's number format, written
// and read back by the program's number texts, so it shows exactly what the program stores and computes with
// (1.00005 with four decimals shows 1,0001 and delivers 1.0001). Its arrows step by 1 within optional bounds.
// While the user types, every readable text within the bounds is the field's value; leaving the field writes
// the value again with its decimals. A text that cannot be read as a number (an emptied field) is 0, within the
// bounds. "." and "," are both taken as the decimal separator and shown as the locale's at once (commands read the
// field's text); a character that cannot belong to a number is refused with the whole key press or pasted text, never
// stripped, and so is a number too large for the field. A value that is not finite is shown, and held, as 0.
// Whatever changes the text counts alike: keys, pasting, and screen readers or automation tools through the
// accessibility interface.
class DecimalField : public QAbstractSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecimalField)
    // The properties give the accessibility interface the field's value and bounds.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)

public:
    DecimalField(int decimals, const QLocale& locale, QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setRange(double minimum, double maximum);

    // The shown text read back: 0 (within the bounds) while it cannot be read, the last value taken while it is a
    // number outside the bounds.
    double value() const { return value_; }
    // Shows the value, within the bounds, with the field's decimals.
    void setValue(double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

    // Sized for everyday values rather than for the widest value the field could hold.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    StepEnabled stepEnabled() const override;

private:
    QString textOf(double value) const;
    // The number a text in the field's form stands for ("." or "," as separator), or nothing when it is none or
    // too large to be shown and read back.
    std::optional<double> valueOf(const QString& text) const;
    // Takes a text that the user, or a tool acting for the user, put into the field.
    void takeText(const QString& text);
    // Writes the field's own text, which is not taken back as the user's.
    void showText(const QString& text);

    int decimals_;
    double minimum_ = std::numeric_limits<double>::lowest();
    double maximum_ = std::numeric_limits<double>::max();
    double value_ = 0;
    bool showing_ = false;
};

// A whole-number field for counts beyond what QSpinBox holds (the recipe editor's portions reach 10000000000).
class WholeNumberField final : public DecimalField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeNumberField)

public:
    WholeNumberField(double minimum, double maximum, const QLocale& locale, QWidget* parent = nullptr);
};

} // namespace tw
