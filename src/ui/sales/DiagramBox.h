// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/diagramdata.h"

#include <QLocale>
#include <QWidget>

namespace tw {

// The bar diagram of one evaluation row on screen, drawn anew at every paint (resizes included) to fill the widget.
class DiagramBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DiagramBox)

public:
    explicit DiagramBox(const QLocale& locale, QWidget* parent = nullptr);

    void setDiagram(DiagramData shown);
    const DiagramData& diagram() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiagramData data_;
    QLocale locale_;
};

} // namespace tw
