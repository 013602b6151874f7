#include "ui/shell/GroupSettingsPage.h"

#include "ui/kit/DecimalField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

namespace tw {

namespace {

constexpr int groupsPerTab = 20;
constexpr int rowsPerColumn = 10;
constexpr int cellsPerColumn = 5; // label, name, VAT rate, target ratio, gap

} // namespace

GroupSettingsPage::GroupSettingsPage(const Gruppentabelle& gruppen,
                                     std::function<void(const PageContext::Operation&)> change, const QLocale& locale,
                                     QWidget* parent)
    : QTabWidget(parent), gruppen_(gruppen), change_(std::move(change)), locale_(locale) {
    addTab(createTab(0), QStringLiteral("Speisen-Gruppen"));
    addTab(createTab(Gruppentabelle::ersteGetraenkegruppe), QStringLiteral("Getränke-Gruppen"));
    showGruppen();
}

void GroupSettingsPage::showGruppen() {
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        const Row& row = rows_.at(nr);
        const QSignalBlocker nameBlocker(row.name);
        const QSignalBlocker mwstBlocker(row.mwst);
        const QSignalBlocker weBlocker(row.we);
        row.name->setText(gruppen_.storedName(nr));
        row.mwst->setValue(gruppen_.GetGruppeMwst(nr));
        row.we->setValue(gruppen_.GetGruppeWE(nr));
    }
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
        for (int row = 0; row < rowsPerColumn; ++row)
            addRow(grid, firstGroup + half * rowsPerColumn + row, row + 1, column);
    }
    grid->setColumnMinimumWidth(cellsPerColumn - 1, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(cellsPerColumn + 1, 1);
    grid->setRowStretch(rowsPerColumn + 1, 1);
    return tab;
}

void GroupSettingsPage::addRow(QGridLayout* grid, int nr, int row, int column) {
    QWidget* tab = grid->parentWidget();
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
        typed([&](Betrieb& b) { return b.run(SetGroupName{nr, text}); });
    });
    connect(fields.mwst, &DecimalField::valueChanged, this, [this, nr](double value) {
        typed([&](Betrieb& b) { return b.run(SetGroupVat{nr, value}); });
    });
    connect(fields.we, &DecimalField::valueChanged, this, [this, nr](double value) {
        typed([&](Betrieb& b) { return b.run(SetGroupTarget{nr, value}); });
    });
}

void GroupSettingsPage::typed(const PageContext::Operation& operation) {
    const QScopedValueRollback typing(typing_, true);
    change_(operation);
}

} // namespace tw
