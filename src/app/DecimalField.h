#pragma once

#include <QDoubleSpinBox>

namespace tw {

// A numeric field that shows and delivers its value with two decimals in the user's number format, steps by 1
// and has no practical lower or upper limit.
class DecimalField final : public QDoubleSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecimalField)

public:
    explicit DecimalField(QWidget* parent = nullptr);

    // Sized for everyday values rather than for the widest value the field could hold.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace tw
