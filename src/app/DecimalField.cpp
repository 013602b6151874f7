#include "app/DecimalField.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <limits>

namespace tw {

DecimalField::DecimalField(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(2);
    setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    setSingleStep(1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QSize DecimalField::sizeHint() const {
    ensurePolished();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(textFromValue(-99999.99)) + 4, metrics.height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize DecimalField::minimumSizeHint() const {
    return sizeHint();
}

} // namespace tw
