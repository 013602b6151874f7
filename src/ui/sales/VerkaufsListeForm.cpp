// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/VerkaufsListeForm.h"

#include "engine/sales/saleslist.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

// Lists sales records and lets the user delete them one by one. fill() supplies the rows; each
// confirmed deletion is reported through the deleteRecord_ callback and then taken out of the
// displayed table, while the data itself is left to the caller. The reported positions therefore
// count in the list as already shortened by earlier deletions, and have to be applied in the same
// order.
TVerkaufsListeForm::TVerkaufsListeForm(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), list_(new ReportListView(locale, this)) {
    setObjectName(QStringLiteral("VerkaufsListeForm"));
    setWindowTitle(QStringLiteral("Verkaufsliste"));
    auto* deleteButton = new QPushButton(QStringLiteral("Löschen"), this);
    deleteButton->setObjectName(QStringLiteral("BitBtn2"));
    deleteButton->setAutoDefault(false);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKBtn"));
    okButton->setDefault(true);
    list_->setObjectName(QStringLiteral("ListView3"));
    // The selected position is used as the row index for deleting, so the rows must stay in the
    // order fill() gave them.
    list_->setSortable(false);
    list_->setMinimumSize(440, 260);

    auto* top = new QHBoxLayout;
    top->addWidget(deleteButton);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(deleteButton, &QPushButton::clicked, this, &TVerkaufsListeForm::BitBtn2Click);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    assignMnemonics(*this);
}

void TVerkaufsListeForm::fill(TextTable rows) {
    list_->setTable(std::move(rows));
}

void TVerkaufsListeForm::BitBtn2Click() {
    const int position = list_->selectedPosition();
    if (position < 0) {
        dialogs_.information(this, QStringLiteral("Sie müssen zuerst einen Eintrag anklicken."));
        return;
    }
    const QStringList row = list_->listModel().table().rows.value(position);
    if (!dialogs_.confirmDeletion(this, QStringLiteral("Abverkauf löschen"),
                                  QStringLiteral("Wollen Sie den Abverkauf „%1“ vom %2 (%3) wirklich löschen?")
                                      .arg(row.value(VerkaufslisteSpalte::Name), row.value(VerkaufslisteSpalte::Datum),
                                           portionenText(row.value(VerkaufslisteSpalte::Menge).toLongLong()))))
        return;
    // Reported before the row goes, with its position at this moment: deleting the second row
    // twice reports 1 and 1, which were rows 1 and 2 at first.
    if (deleteRecord_)
        deleteRecord_(position);
    // The row is removed from a copy, which is then set as a whole so that the view shows the
    // change.
    TextTable table = list_->listModel().table();
    table.rows.removeAt(position);
    list_->setTable(std::move(table));
}

// "Löschen" is the dialog's cancel button: Esc deletes instead of closing.
void TVerkaufsListeForm::keyPressEvent(QKeyEvent* event) {
    // Esc together with a modifier key goes on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tw
