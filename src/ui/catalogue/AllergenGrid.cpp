// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/AllergenGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tw {

// Builds two groups of check boxes and keeps them in step with one set of codes, `codes_`. A tick
// on an allergen changes the set first; `showCodes` then writes the whole set back to the boxes,
// so boxes changed as a consequence follow. `setCodes` takes the same way back to the boxes but
// emits no `codesChanged`, which is left to ticks.
AllergenGrid::AllergenGrid(QWidget* parent) : QWidget(parent) {
    auto* allergens = new QGroupBox(QStringLiteral("Allergene"), this);
    auto* allergenRows = new QGridLayout(allergens);
    allergenRows->setHorizontalSpacing(4);
    allergenRows->setVerticalSpacing(2);
    const QList<AllergenCode>& codes = allergenCodes();
    // A group with sub-codes leads a row of its own with them; the groups without share the row after those.
    const QList<int>& groups = allergenGroups();
    // The entries of `allergenGroups()` are used as positions in `codes`, and a group has
    // sub-codes when the next code names it as its group. The count is also the index of the
    // shared last row: two such groups fill rows 0 and 1, the others go to row 2.
    const auto subCodeRows = static_cast<int>(std::count_if(
        groups.begin(), groups.end(), [&codes](int g) { return g + 1 < codes.size() && codes[g + 1].group == g; }));
    int groupRow = -1;
    int otherColumn = 0;
    for (int i = 0; i < codes.size(); ++i) {
        auto* box = new QCheckBox(codes[i].code, allergens);
        box->setObjectName(QStringLiteral("Allergen") + codes[i].code);
        box->setToolTip(QStringLiteral("%1 %2").arg(codes[i].code, codes[i].name));
        allergenBoxes_.append(box);
        const int group = codes[i].group;
        const bool hasSubCodes = i + 1 < codes.size() && codes[i + 1].group == i;
        if (group == i && hasSubCodes)
            ++groupRow;
        // `groupRow` moves on at the group itself, so a group must stand directly before its
        // sub-codes. It then takes column 0, and its sub-codes columns 1, 2 and so on.
        if (group != i || hasSubCodes)
            allergenRows->addWidget(box, groupRow, i - group);
        else
            allergenRows->addWidget(box, subCodeRows, otherColumn++);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            codes_.setAllergen(i, on);
            showCodes();
            emit codesChanged();
        });
    }

    auto* additives = new QGroupBox(QStringLiteral("Zusatzstoffe"), this);
    auto* additiveRow = new QGridLayout(additives);
    additiveRow->setHorizontalSpacing(4);
    for (int number = 1; number <= additiveCount; ++number) {
        auto* box = new QCheckBox(QString::number(number), additives);
        box->setObjectName(QStringLiteral("Zusatzstoff%1").arg(number));
        box->setToolTip(QStringLiteral("%1 %2").arg(number).arg(additiveWording(number)));
        additiveBoxes_.append(box);
        additiveRow->addWidget(box, 0, number - 1);
        connect(box, &QCheckBox::toggled, this, [this, number](bool on) {
            codes_.setAdditive(number, on);
            emit codesChanged();
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(allergens);
    layout->addWidget(additives);
}

void AllergenGrid::setCodes(const AllergenSet& codes) {
    codes_ = codes;
    showCodes();
}

void AllergenGrid::showCodes() {
    for (int i = 0; i < allergenBoxes_.size(); ++i) {
        // Without the blocker `setChecked` would run the `toggled` handler, which changes the set
        // and calls this method again.
        const QSignalBlocker quiet(allergenBoxes_[i]);
        allergenBoxes_[i]->setChecked(codes_.hasAllergen(i));
    }
    for (int number = 1; number <= additiveCount; ++number) {
        // Additives count from 1, their boxes from 0.
        const QSignalBlocker quiet(additiveBoxes_[number - 1]);
        additiveBoxes_[number - 1]->setChecked(codes_.hasAdditive(number));
    }
}

} // namespace tw
