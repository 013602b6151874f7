// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/scatterdata.h"

#include <QLocale>
#include <QWidget>

namespace tw {

// The scatter chart of the menu analysis on screen, drawn anew at every paint to fill the widget; the tool tip names
// the recipe under the pointer.
class ScatterBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScatterBox)

public:
    explicit ScatterBox(const QLocale& locale, QWidget* parent = nullptr);

    void setChart(ScatterData shown);
    const ScatterData& chart() const { return data_; }
    // The name of the recipe whose mark lies under `position`, or nothing.
    QString recipeAt(QPoint position) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ScatterData data_;
    QLocale locale_;
};

} // namespace tw
