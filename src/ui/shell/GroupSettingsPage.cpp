// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/GroupSettingsPage.h"

#include "engine/groups/vatrates.h"
#include "ui/kit/DecimalField.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

namespace tw {

namespace {

// Lays out the recipe groups as two tabs of editable rows and turns each edit into a command on
// the business. rows_ is indexed by group number across both tabs and is filled while the tabs are
// built, so showGruppen() may run only after that. Edits go through typed(), which raises typing_
// for as long as the change runs; the other way, showGruppen() writes the table into the fields
// with their signals blocked. After either, the hint is worked out anew from the table.
constexpr int groupsPerTab = 20;
// createTab() sets two such columns side by side, so twice this number must equal groupsPerTab.
constexpr int rowsPerColumn = 10;
constexpr int cellsPerColumn = 5; // label, name, VAT rate, target ratio, gap

} // namespace

// The order matters: the two tabs fill rows_ and the corner creates hint_, and showGruppen() uses
// both.
GroupSettingsPage::GroupSettingsPage(const Gruppentabelle& gruppen,
                                     std::function<void(const PageContext::Operation&)> change, const QLocale& locale,
                                     Dialogs& dialogs, QWidget* parent)
    : QTabWidget(parent), gruppen_(gruppen), change_(std::move(change)), locale_(locale), dialogs_(dialogs) {
    addTab(createTab(0), QStringLiteral("Speisen-Gruppen"));
    addTab(createTab(Gruppentabelle::ersteGetraenkegruppe), QStringLiteral("Getränke-Gruppen"));
    setCornerWidget(createRatesOf2026(), Qt::TopRightCorner);
    showGruppen();
}

// The hint and the button beside the tabs.
QWidget* GroupSettingsPage::createRatesOf2026() {
    auto* corner = new QWidget(this);
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 0, 2);
    hint_ = new QLabel(QStringLiteral("Alle Speisen-Gruppen haben noch 19 %; seit 2026 gilt für Speisen 7 %."), corner);
    // On a narrow screen the hint gives way to the tabs and the button.
    hint_->setMinimumWidth(1);
    hint_->setObjectName(QStringLiteral("MwstHinweis"));
    auto* button = new QPushButton(QStringLiteral("&Steuersätze ab 2026"), corner);
    button->setObjectName(QStringLiteral("Steuersaetze2026Btn"));
    layout->addWidget(hint_);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &GroupSettingsPage::Steuersaetze2026BtnClick);
    return corner;
}

void GroupSettingsPage::Steuersaetze2026BtnClick() {
    const QString text =
        QStringLiteral("Seit dem 01.01.2026 werden Speisen in Restaurants mit 7 % besteuert, Getränke weiter mit "
                       "19 %.\n\nSollen alle 20 Speisen-Gruppen 7 % und alle 20 Getränke-Gruppen 19 % MwSt "
                       "bekommen, gültig ab 01.01.2026? Verkäufe vor diesem Tag werden weiter mit den bisherigen "
                       "Sätzen erfasst. „Bearbeiten“ → „Rückgängig“ nimmt die Änderung zurück.");
    const QStringList buttons{QStringLiteral("Steuersätze setzen"), QStringLiteral("Abbrechen")};
    // Button 0 sets the rates; the 1 passed makes "Abbrechen" the default.
    if (dialogs_.choose(window(), Dialogs::Icon::Question, QStringLiteral("Steuersätze ab 2026"), text, buttons, 1) !=
        0)
        return;
    // typing_ stays false here, unlike for an edit in a field: the fields do not show the new
    // rates yet and need showGruppen() for it.
    change_([](Betrieb& b) { return b.run(vatRatesOf2026()); });
    showHint();
}

void GroupSettingsPage::showHint() {
    hint_->setVisible(foodGroupsAtStandardRate(gruppen_));
}

void GroupSettingsPage::showGruppen() {
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        const Row& row = rows_.at(nr);
        // Without the blockers setText() would emit textChanged, and merely showing the table
        // would run commands as if the user had typed.
        const QSignalBlocker nameBlocker(row.name);
        const QSignalBlocker mwstBlocker(row.mwst);
        const QSignalBlocker weBlocker(row.we);
        row.name->setText(gruppen_.storedName(nr));
        row.mwst->setValue(gruppen_.GetGruppeMwst(nr));
        row.we->setValue(gruppen_.GetGruppeWE(nr));
    }
    showHint();
}

QWidget* GroupSettingsPage::createTab(int firstGroup) {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    for (int half = 0; half < 2; ++half) {
        const int column = half * cellsPerColumn;
        auto* mwstHeading = new QLabel(QStringLiteral("MwSt-Satz:"), tab);
        auto* weHeading = new QLabel(QStringLiteral("Soll Waren-\neinsatzquoten:"), tab);
        grid->addWidget(mwstHeading, 0, column + 2, Qt::AlignBottom);
        grid->addWidget(weHeading, 0, column + 3, Qt::AlignBottom);
        // With firstGroup 0, the second half and row 3, this adds group 0 + 10 + 3 = 13 in grid
        // row 4, from column 5 on; grid row 0 holds the headings.
        for (int row = 0; row < rowsPerColumn; ++row)
            addRow(grid, firstGroup + half * rowsPerColumn + row, row + 1, column);
    }
    // Column 4 is the gap between the halves. The name columns, 1 and 6, share spare width, and
    // the empty row 11 takes spare height so that the rows stay together at the top.
    grid->setColumnMinimumWidth(cellsPerColumn - 1, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(cellsPerColumn + 1, 1);
    grid->setRowStretch(rowsPerColumn + 1, 1);
    return tab;
}

void GroupSettingsPage::addRow(QGridLayout* grid, int nr, int row, int column) {
    QWidget* tab = grid->parentWidget();
    // The numbers shown start again at 1 on the next tab: nr 13 is shown as 14, nr 19 as 20 and nr
    // 20 as 1.
    const int number = nr % groupsPerTab + 1;
    auto* label = new QLabel(QStringLiteral("Gruppe %1:").arg(number), tab);
    Row& fields = rows_.at(nr);
    fields.name = new QLineEdit(tab);
    fields.mwst = new DecimalField(2, locale_, tab);
    fields.we = new DecimalField(2, locale_, tab);
    label->setBuddy(fields.name);
    fields.mwst->setAccessibleName(QStringLiteral("MwSt-Satz Gruppe %1").arg(number));
    fields.we->setAccessibleName(QStringLiteral("Soll-Wareneinsatzquote Gruppe %1").arg(number));
    grid->addWidget(label, row, column);
    grid->addWidget(fields.name, row, column + 1);
    grid->addWidget(fields.mwst, row, column + 2);
    grid->addWidget(fields.we, row, column + 3);

    connect(fields.name, &QLineEdit::textChanged, this, [this, nr](const QString& text) {
        // The operation refers to nr and text by reference, so change_ must run it before it
        // returns and must not keep it.
        typed([&](Betrieb& b) { return b.run(SetGroupName{nr, text}); });
    });
    connect(fields.mwst, &DecimalField::valueChanged, this, [this, nr](double value) {
        // The date is read at each edit, so a page left open past midnight uses the new day.
        typed([&](Betrieb& b) { return b.run(SetGroupVatFrom{nr, value, QDate::currentDate()}); });
    });
    connect(fields.we, &DecimalField::valueChanged, this, [this, nr](double value) {
        typed([&](Betrieb& b) { return b.run(SetGroupTarget{nr, value}); });
    });
}

void GroupSettingsPage::typed(const PageContext::Operation& operation) {
    {
        // The inner block puts typing_ back before the hint is updated, and does so even if the
        // change throws.
        const QScopedValueRollback typing(typing_, true);
        change_(operation);
    }
    showHint();
}

} // namespace tw
