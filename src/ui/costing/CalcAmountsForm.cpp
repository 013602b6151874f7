// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/costing/CalcAmountsForm.h"

#include "engine/text/numbertext.h"
#include "ui/costing/FigureObjectNames.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// Shows a recipe scaled to a number of portions, with its lines and cost figures, and offers it
// for printing. fill() keeps one or two scaling inputs; showLines() picks one by the check box,
// has scalePortions() calculate it and writes the result into the widgets. The print buttons go
// the other way: fields() and lineTable() read the widgets back, and a signal carries both to
// whoever prints. What is printed is therefore what is shown, including the user's edits in the
// line list.
constexpr int feldDezimalen = 4;

// A greyed number field with four decimals and no arrows, wide enough for the figures of many portions.
DecimalField* figureField(const QString& objectName, const QLocale& locale, QWidget* parent) {
    auto* field = new DecimalField(feldDezimalen, locale, parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setEnabled(false);
    // The width is measured in the field's own font from a long sample, a minus sign with seven
    // digits before the decimals, plus 16 pixels. More decimals in feldDezimalen widen the field
    // by themselves.
    field->setMinimumWidth(
        field->fontMetrics().horizontalAdvance(numbertext::fixed(-9999999.9999, feldDezimalen, locale)) + 16);
    return field;
}

// A form of captions and fields with the platform's spacing, the fields at their own width.
QFormLayout* formLayout() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(6);
    return form;
}

void addField(QFormLayout& form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, form.parentWidget());
    label->setBuddy(field);
    form.addRow(label, field);
}

// Shows a number text of the scaling in a field that writes it with the same decimals.
void showNumber(DecimalField& field, const QString& text, const QLocale& locale) {
    // The text must be read in the locale it was written in: "1,5" is one and a half in German,
    // but not in English.
    field.setValue(numbertext::readOr(text, locale));
}

} // namespace

TCalcAmountsForm::TCalcAmountsForm(const QLocale& locale, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(this)), portionen_(figureField(QStringLiteral("RxSpinEdit1"), locale, this)),
      lineList_(new ReportListView(locale, this)), ok_(new QPushButton(QStringLiteral("OK"), this)),
      abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this)),
      printKalk_(new QPushButton(QStringLiteral("Kalkulation drucken"), this)),
      printRezept_(new QPushButton(QStringLiteral("Rezept drucken"), this)),
      expand_(new QCheckBox(QStringLiteral("Grundrezepte in ihre Zutaten auflösen"), this)) {
    setWindowTitle(QStringLiteral("Mengen berechnen"));
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setEnabled(false);
    lineList_->setObjectName(QStringLiteral("ListView2"));
    ok_->setObjectName(QStringLiteral("okButton"));
    abbrechen_->setObjectName(QStringLiteral("abbrechenButton"));
    printKalk_->setObjectName(QStringLiteral("PrintKalkBtn"));
    printRezept_->setObjectName(QStringLiteral("BitBtn6"));
    expand_->setObjectName(QStringLiteral("GrundrezepteAufloesen"));
    // Stays hidden until fill() brings a second, expanded input to switch to.
    expand_->setVisible(false);
    // Without sorting, the lines keep the order in which the scaling delivers them, on screen and
    // in lineTable().
    lineList_->setSortable(false);
    lineList_->setTable(scaledLineTable({}));
    // The first column can be edited. Such edits reach the printout through lineTable(), but last
    // only until showLines() fills the list again.
    lineList_->setEditableColumns({0});
    lineList_->setMinimumSize(500, 240);
    name_->setMinimumWidth(280);
    ok_->setDefault(true);

    auto* recipe = formLayout();
    addField(*recipe, QStringLiteral("Name:"), name_);
    addField(*recipe, QStringLiteral("Menge in Portionen:"), portionen_);

    auto* figures = formLayout();
    // The index ties object name, caption and field together, and showLines() and fields() use the
    // same index for the values. Reordering one of them alone would put figures under the wrong
    // captions.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        figures_[i] = figureField(QString::fromLatin1(figureObjectNames[i]), locale, this);
        addField(*figures, figureCaption(i), figures_[i]);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printKalk_);
    buttons->addWidget(printRezept_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(abbrechen_);

    auto* layout = new QGridLayout(this);
    layout->addLayout(recipe, 0, 0);
    layout->addWidget(lineList_, 1, 0);
    auto* figureColumn = new QVBoxLayout;
    figureColumn->addLayout(figures);
    figureColumn->addStretch();
    // The figures span rows 0 and 1 in the right-hand column, beside both the recipe fields and
    // the line list.
    layout->addLayout(figureColumn, 0, 1, 2, 1);
    layout->addWidget(expand_, 2, 0);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setHorizontalSpacing(24);
    // The window follows the layout's size hint, so it adapts when the check box appears or
    // disappears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    connect(printKalk_, &QPushButton::clicked, this, &TCalcAmountsForm::PrintKalkBtnClick);
    connect(printRezept_, &QPushButton::clicked, this, &TCalcAmountsForm::BitBtn6Click);
    // The signal's bool is dropped; showLines() asks the check box for its state, so fill() can
    // call it as well.
    connect(expand_, &QCheckBox::toggled, this, &TCalcAmountsForm::showLines);
    assignMnemonics(*this);
}

// Both inputs are copied into members, so toggling the check box later can recalculate without the
// caller. A missing `expanded` replaces one left from an earlier call.
void TCalcAmountsForm::fill(const ScalingInput& editor, const std::optional<ScalingInput>& expanded) {
    editor_ = editor;
    expanded_ = expanded;
    // Only the visibility changes here; a tick set during an earlier use remains.
    expand_->setVisible(expanded_.has_value());
    showLines();
}

void TCalcAmountsForm::showLines() {
    // The dialog keeps no locale of its own and takes it from a field that was built with it.
    const QLocale locale = portionen_->locale();
    // The test of expanded_ comes first: it prevents reading an empty optional when the hidden box
    // is still ticked, and the editor's input is used instead.
    const ScalingResult scaled = scalePortions(expanded_ && expand_->isChecked() ? *expanded_ : editor_, locale);
    name_->setText(scaled.name);
    showNumber(*portionen_, scaled.menge, locale);
    for (std::size_t i = 0; i < figures_.size(); ++i)
        showNumber(*figures_[i], scaled.figures[i], locale);
    // Replaces the whole table, so amounts the user typed into the list are lost when the check
    // box is toggled.
    lineList_->setTable(scaledLineTable(scaled.lines));
}

RecipeFields TCalcAmountsForm::fields() const {
    // Reads the texts back from the widgets instead of calculating again, so they carry the
    // decimals and the notation on screen.
    RecipeFields shown{name_->text(), portionen_->text(), {}};
    for (std::size_t i = 0; i < figures_.size(); ++i)
        shown.figures[i] = figures_[i]->text();
    return shown;
}

TextTable TCalcAmountsForm::lineTable() const {
    return lineList_->listModel().tableAsShown();
}

void TCalcAmountsForm::PrintKalkBtnClick() {
    // Sends what is shown at the moment of the click and leaves the dialog open, so the user can
    // print again or switch the expansion first.
    emit kalkulationDruckenClicked(fields(), lineTable());
}

void TCalcAmountsForm::BitBtn6Click() {
    // Carries the same data as the costing printout; the signal alone tells the receiver which of
    // the two is wanted.
    emit rezeptDruckenClicked(fields(), lineTable());
}

} // namespace tw
