// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZutatForm.h"

#include "ui/catalogue/AllergenGrid.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Mnemonics.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// Edits one ingredient's fields and its set of codes in a dialog and hands both back as plain
// values; nothing is stored here. A caller runs fill() and setAllergens(), shows the dialog, and
// after OK reads values() and allergens(). The widgets keep their contents between uses, so both
// setters belong before a new showing, or the previous ingredient's entries would reappear. The
// three drop-downs accept free text as well as the texts offered.
void setChoices(QComboBox& box, const QStringList& texts, const QString& text) {
    // addItems() appends, so without clearing first the lists of earlier uses would pile up.
    box.clear();
    box.addItems(texts);
    // Adding to an empty box makes its first item current, and −1 undoes that and empties the edit
    // line. The text must therefore be set afterwards: with the choices "kg" and "l" and the text
    // "Stück", the box goes from "kg" to empty to "Stück".
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

} // namespace

// choiceBox() already runs in the initialiser list, when the QDialog base exists but later members
// do not. It may use `this` as a parent but must not touch fields such as amountField.
TZutatForm::TZutatForm(const QLocale& locale, QWidget* parent)
    : QDialog(parent), nameField(new QLineEdit(this)), supplierBox(choiceBox("Edit2")),
      groupBox(choiceBox("ComboBox1")), unitBox(choiceBox("ComboBox2")),
      amountField(new DecimalField(ingredientDecimals, locale, this)),
      priceField(new DecimalField(ingredientDecimals, locale, this)), allergenGrid_(new AllergenGrid(this)) {
    setWindowTitle(QStringLiteral("Zutat bearbeiten"));
    setLocale(locale);
    nameField->setObjectName(QStringLiteral("Edit1"));
    amountField->setObjectName(QStringLiteral("RxSpinEdit1"));
    priceField->setObjectName(QStringLiteral("RxSpinEdit2"));

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto addRow = [this, fields](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addRow(label, field);
    };
    addRow(QStringLiteral("Name:"), nameField);
    addRow(QStringLiteral("Lieferant:"), supplierBox);
    addRow(QStringLiteral("Gruppe:"), groupBox);
    addRow(QStringLiteral("Einheit:"), unitBox);
    addRow(QStringLiteral("Menge:"), amountField);
    addRow(QStringLiteral("Preis:"), priceField);

    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    cancelButton = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("AbbrechenBtn"));
    // OK closes the dialog with whatever the fields hold; a refusal can come afterwards from the
    // command that the caller runs with the values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(allergenGrid_);
    layout->addWidget(buttons);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameField->setMinimumWidth(260);
    assignMnemonics(*this);
}

// An editable drop-down whose typed text is taken as typed: it offers the list's texts but never changes the case
// of what the user wrote, since texts that differ in case are different suppliers, groups or units.
QComboBox* TZutatForm::choiceBox(const char* objectName) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    // Otherwise pressing Enter would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so setEditable(true) has to come first.
    // By default it ignores case and could turn a typed "kg" into a listed "KG".
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return box;
}

// Leaves the allergen grid alone; setAllergens() sets that separately.
void TZutatForm::fill(const IngredientValues& values, const IngredientChoices& choices) {
    nameField->setText(values.name);
    setChoices(*supplierBox, choices.lieferanten, values.lieferant);
    setChoices(*groupBox, choices.gruppen, values.gruppe);
    setChoices(*unitBox, choices.einheiten, values.einheit);
    amountField->setValue(values.menge);
    priceField->setValue(values.preis);
}

IngredientValues TZutatForm::values() const {
    // The values are matched to the members of IngredientValues by position. The first four are
    // all strings, so a swapped pair would compile and store a text under the wrong field.
    return {nameField->text(),      supplierBox->currentText(), groupBox->currentText(),
            unitBox->currentText(), amountField->value(),       priceField->value()};
}

void TZutatForm::setAllergens(const AllergenSet& codes) {
    allergenGrid_->setCodes(codes);
}

AllergenSet TZutatForm::allergens() const {
    return allergenGrid_->codes();
}

void TZutatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at each showing because the dialog is reused; otherwise the focus would stay where the
    // last use left it.
    FormShow();
}

void TZutatForm::FormShow() {
    nameField->setFocus();
}

} // namespace tw
