// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/allergencodes.h"

#include <QList>
#include <QWidget>

class QCheckBox;

namespace tw {

// The compact grid of check boxes of the allergen codes (a row for A with its sub-codes, one for H with its, one
// for the other groups) and of the additives, each box labelled with its code and naming it in its tool tip. A
// sub-code ticks its group; taking a group out takes its sub-codes with it.
class AllergenGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllergenGrid)

public:
    explicit AllergenGrid(QWidget* parent = nullptr);

    void setCodes(const AllergenSet& codes);
    const AllergenSet& codes() const { return codes_; }

    // The box of the code at this position of `allergenCodes()`, and that of additive `number`.
    QCheckBox* allergenBox(int position) const { return allergenBoxes_.at(position); }
    QCheckBox* additiveBox(int number) const { return additiveBoxes_.at(number - 1); }

signals:
    // The user ticked or cleared a box.
    void codesChanged();

private:
    void showCodes();

    AllergenSet codes_;
    QList<QCheckBox*> allergenBoxes_;
    QList<QCheckBox*> additiveBoxes_;
};

} // namespace tw
