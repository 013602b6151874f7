// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZutatAuswaehlenForm.h"

#include "engine/catalogue/zutatauswahl.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/SearchBar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// A greyed field that shows a cell of the selected row.
QLineEdit* displayField(const QString& objectName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    // Disabled rather than read-only, so the field takes no focus and the user tabs past it;
    // showSelectedZutat() writes its text.
    field->setEnabled(false);
    return field;
}

// A captioned field; `beside` (the unit of "Menge:") stands right of it.
void addField(QFormLayout& form, const QString& caption, QWidget* field, QWidget* beside = nullptr) {
    auto* label = new QLabel(caption, form.parentWidget());
    // With the buddy set, a mnemonic in the caption moves the focus to the field.
    label->setBuddy(field);
    if (!beside) {
        form.addRow(label, field);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(beside);
    form.addRow(label, row);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. list_
// must stay declared before search_, because the SearchBar is built with *list_; the other way
// round it would receive a pointer that is not set yet.
TZutatAuswaehlenForm::TZutatAuswaehlenForm(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), locale_(locale), name_(displayField(QStringLiteral("nameField"), this)),
      menge_(new DecimalField(auswahlMengeDezimalen, locale, this)),
      gewichtsverlust_(new DecimalField(auswahlGewichtsverlustDezimalen, locale, this)),
      einkaufspreis_(displayField(QStringLiteral("einkaufspreisField"), this)),
      einkaufsmenge_(displayField(QStringLiteral("einkaufsmengeField"), this)),
      einheit_(displayField(QStringLiteral("einheitField"), this)), list_(new ReportListView(locale, this)),
      search_(new SearchBar(*list_, {"SuchEd2", "SuchBtn2", "WeiterSuchenBtn2"}, this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)), abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setWindowTitle(QStringLiteral("Zutat auswählen"));
    menge_->setObjectName(QStringLiteral("mengeField"));
    einheit_->setAccessibleName(QStringLiteral("Einheit"));
    einheit_->setMaximumWidth(80);
    gewichtsverlust_->setObjectName(QStringLiteral("gewichtsverlustField"));
    list_->setObjectName(QStringLiteral("ListView1"));
    ok_->setObjectName(QStringLiteral("okButton"));
    abbrechen_->setObjectName(QStringLiteral("abbrechenButton"));
    // The list starts with the table made from an empty ingredient list; setZutaten() brings in
    // the rows.
    list_->setTable(auswahlTabelle({}));
    list_->setMinimumSize(560, 200);
    ok_->setDefault(true);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    addField(*form, QStringLiteral("Name:"), name_);
    addField(*form, QStringLiteral("Menge:"), menge_, einheit_);
    addField(*form, QStringLiteral("Gewichtsverlust in %:"), gewichtsverlust_);
    addField(*form, QStringLiteral("Einkaufspreis:"), einkaufspreis_);
    addField(*form, QStringLiteral("Einkaufsmenge:"), einkaufsmenge_);
    name_->setMinimumWidth(300);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(abbrechen_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(list_, 1);
    layout->addWidget(search_);
    layout->addLayout(buttons);

    // The connection belongs to the selection model the list has now. Giving the view another
    // model with setModel() would install a new selection model, and the fields would stop
    // following the selection until this is connected again.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TZutatAuswaehlenForm::showSelectedZutat);
    // OK goes through the check instead of straight to accept(), so the dialog can stay open on
    // incomplete input.
    connect(ok_, &QPushButton::clicked, this, &TZutatAuswaehlenForm::acceptIfComplete);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it works on the finished dialog, with its captions and buttons in place.
    assignMnemonics(*this);
}

void TZutatAuswaehlenForm::setZutaten(const TextTable& zutatenliste) {
    list_->setTable(auswahlTabelle(zutatenliste));
    // Called directly because a model reset drops the selection without emitting selectionChanged.
    // Without this call the fields could still show the ingredient of the previous use.
    showSelectedZutat();
}

// Call it after setZutaten(), which refills the list and leaves no row selected.
bool TZutatAuswaehlenForm::selectZutat(int nr) {
    if (list_->selectRowWithNr(nr))
        return true;
    // A row selected earlier must not survive a failed search: OK would then accept an ingredient
    // the caller did not ask for.
    list_->clearSelection();
    return false;
}

void TZutatAuswaehlenForm::setMenge(double menge) {
    menge_->setValue(menge);
}

void TZutatAuswaehlenForm::setGewichtsverlust(double prozent) {
    gewichtsverlust_->setValue(prozent);
}

int TZutatAuswaehlenForm::selectedNr() const {
    return list_->selectedNr();
}

QStringList TZutatAuswaehlenForm::selectedRow() const {
    const int position = list_->selectedPosition();
    // The position counts rows as the list shows them, so it changes with the sort order and is
    // not the "Nr". Row 0 is a valid choice; a negative position means no selection and gives an
    // empty list.
    return position < 0 ? QStringList() : list_->listModel().shownRow(position);
}

QString TZutatAuswaehlenForm::mengeText() const {
    // Hands out the text and not a number: the same text that acceptIfComplete() checks.
    return menge_->text();
}

QString TZutatAuswaehlenForm::gewichtsverlustText() const {
    return gewichtsverlust_->text();
}

// The three display fields and the unit beside "Menge:" follow the selection.
void TZutatAuswaehlenForm::showSelectedZutat() {
    // Without a selection the row is an empty list, and value() returns an empty string for an
    // index out of range. That clears all four fields without a separate branch.
    const QStringList row = selectedRow();
    name_->setText(row.value(AuswahlSpalte::Name));
    einheit_->setText(row.value(AuswahlSpalte::Einheit));
    einkaufspreis_->setText(row.value(AuswahlSpalte::Preis));
    einkaufsmenge_->setText(row.value(AuswahlSpalte::Menge));
}

void TZutatAuswaehlenForm::acceptIfComplete() {
    // The check gets whether a row is selected and the amount as typed, read in the dialog's
    // locale. When it returns an error, the message is shown and the dialog stays open with the
    // input untouched, so the user can correct it.
    if (const auto fehler = auswahlFehler(list_->selectedPosition() >= 0, menge_->text(), locale_)) {
        dialogs_.error(this, fehler->caption, fehler->text);
        return;
    }
    accept();
}

} // namespace tw
