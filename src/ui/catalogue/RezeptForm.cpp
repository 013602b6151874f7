#include "ui/catalogue/RezeptForm.h"

#include "engine/core/numbertext.h"
#include "engine/costing/editorcalculation.h"
#include "engine/costing/editorfill.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/FileNameField.h"
#include "ui/kit/ReportListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tw {

namespace {

QPushButton* button(const QString& caption, const char* objectName, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    return made;
}

} // namespace

TRezeptForm::TRezeptForm(const Gruppentabelle& gruppen, Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QDialog(parent), gruppen_(gruppen), dialogs_(dialogs), locale_(locale) {
    setObjectName(QStringLiteral("RezeptForm"));
    setWindowTitle(QStringLiteral("Rezept bearbeiten"));
    setLocale(locale);
    createControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(portionen_, &DecimalField::valueChanged, this, &TRezeptForm::actualNetStep);
    connect(figures_[TatsVkBrutto], &DecimalField::valueChanged, this, &TRezeptForm::actualNetStep);
    connect(gruppe_, &QComboBox::currentIndexChanged, this, &TRezeptForm::actualNetStep);
    connect(newLineButton_, &QPushButton::clicked, this, &TRezeptForm::NewZutatBtnClick);
    connect(editLineButton_, &QPushButton::clicked, this, &TRezeptForm::ZutatEditBtnClick);
    connect(lineList_, &ReportListView::listDoubleClicked, this, &TRezeptForm::ZutatEditBtnClick);
    connect(deleteLineButton_, &QPushButton::clicked, this, &TRezeptForm::DelZutatBtnClick);
    connect(upButton_, &QToolButton::clicked, this, [this] { moveLine(-1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { moveLine(1); });
}

void TRezeptForm::createControls() {
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    portionen_ = new DecimalField(4, locale_, this);
    portionen_->setObjectName(QStringLiteral("RxSpinEdit1"));
    gruppe_ = new QComboBox(this);
    gruppe_->setObjectName(QStringLiteral("GruppeCombo"));
    gruppe_->setMaxVisibleItems(20);
    beschreibung_ = new QPlainTextEdit(this);
    beschreibung_->setObjectName(QStringLiteral("BeschreibungMemo"));
    beschreibung_->setLineWrapMode(QPlainTextEdit::NoWrap);
    zutatenrezeptur_ = new QCheckBox(QStringLiteral("Zutatenrezeptur für andere Gerichte"), this);
    zutatenrezeptur_->setObjectName(QStringLiteral("ZutatenrezepturCheck"));
    zutatenrezeptur_->hide();

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Name:"), name_);
    left->addRow(QStringLiteral("Menge in Portionen:"), portionen_);
    left->addRow(QStringLiteral("Gruppe:"), gruppe_);
    left->addRow(QStringLiteral("Beschreibung:"), beschreibung_);

    auto* perPortion = new QGroupBox(QStringLiteral("Pro Portion"), this);
    auto* figureForm = new QFormLayout(perPortion);
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        auto* field = new DecimalField(4, locale_, perPortion);
        field->setObjectName(QString::fromLatin1(figureFields[i].objectName));
        if (i != TatsVkBrutto) {
            field->setReadOnly(true);
            field->setEnabled(false);
            field->setButtonSymbols(QAbstractSpinBox::NoButtons);
            field->setFocusPolicy(Qt::NoFocus);
        }
        figures_[i] = field;
        figureForm->addRow(QString::fromUtf8(figureFields[i].caption), field);
    }

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(perPortion);

    newLineButton_ = button(QStringLiteral("Neues Zutat..."), "NewZutatBtn", this);
    editLineButton_ = button(QStringLiteral("Bearbeiten..."), "ZutatEditBtn", this);
    deleteLineButton_ = button(QStringLiteral("Löschen"), "DelZutatBtn", this);
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(newLineButton_);
    lineButtons->addWidget(editLineButton_);
    lineButtons->addWidget(deleteLineButton_);
    lineButtons->addStretch();

    lineList_ = new ReportListView(locale_, this);
    lineList_->setObjectName(QStringLiteral("ListView1"));
    lineList_->setSortable(false);
    lineList_->setTable({editorLineColumns(), {}});
    lineList_->setMinimumHeight(180);
    upButton_ = new QToolButton(this);
    upButton_->setObjectName(QStringLiteral("UpBtn"));
    upButton_->setArrowType(Qt::UpArrow);
    upButton_->setAccessibleName(QStringLiteral("Zeile nach oben"));
    downButton_ = new QToolButton(this);
    downButton_->setObjectName(QStringLiteral("DownBtn"));
    downButton_->setArrowType(Qt::DownArrow);
    downButton_->setAccessibleName(QStringLiteral("Zeile nach unten"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(upButton_);
    arrows->addWidget(downButton_);
    arrows->addStretch();
    auto* lines = new QHBoxLayout;
    lines->addWidget(lineList_, 1);
    lines->addLayout(arrows);

    bilddatei_ = new FileNameField(dialogs_, this);
    bilddatei_->setObjectName(QStringLiteral("BildEd"));
    auto* pictureLabel = new QLabel(QStringLiteral("Bilddatei:"), this);
    pictureLabel->setBuddy(bilddatei_->edit());
    auto* picture = new QHBoxLayout;
    picture->addWidget(pictureLabel);
    picture->addWidget(bilddatei_, 1);

    anzahl_ = new WholeNumberField(1, 10000000000., locale_, this);
    anzahl_->setObjectName(QStringLiteral("AnzahlEd"));
    auto* anzahlLabel = new QLabel(QStringLiteral("Portionen:"), this);
    anzahlLabel->setBuddy(anzahl_);
    calcAmounts_ = button(QStringLiteral("Megen berechnen"), "CalcAmountsBtn", this);
    showPicture_ = button(QStringLiteral("Zeig das Bild..."), "ZeigeBildBtn", this);
    auto* okButton = button(QStringLiteral("OK"), "OKBtn", this);
    okButton->setDefault(true);
    printCalculation_ = button(QStringLiteral("Kalkulation drucken"), "PrintKalkBtn", this);
    printRecipe_ = button(QStringLiteral("Rezept drucken"), "BitBtn6", this);
    auto* cancelButton = button(QStringLiteral("Abbrechen"), "CancelBtn", this);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(anzahlLabel);
    bottom->addWidget(anzahl_);
    bottom->addWidget(calcAmounts_);
    bottom->addWidget(showPicture_);
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(printCalculation_);
    bottom->addWidget(printRecipe_);
    bottom->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(zutatenrezeptur_);
    layout->addLayout(lineButtons);
    layout->addLayout(lines);
    layout->addLayout(picture);
    layout->addLayout(bottom);
}

void TRezeptForm::fill(const RezeptWerte& werte) {
    const QSignalBlocker portionenBlocker(portionen_);
    const QSignalBlocker bruttoBlocker(figures_[TatsVkBrutto]);
    const QSignalBlocker gruppeBlocker(gruppe_);
    name_->setText(werte.name);
    portionen_->setValue(numbertext::readOr(werte.portionen, locale_));
    figures_[TatsVkBrutto]->setValue(numbertext::readOr(werte.vkBrutto, locale_));
    gruppe_->clear();
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        gruppe_->addItem(gruppen_.GetGruppe(nr));
    gruppe_->setCurrentIndex(werte.gruppe);
    beschreibung_->setPlainText(werte.beschreibung);
    bilddatei_->setFileName(werte.bilddatei);
    zutatenrezeptur_->setChecked(werte.zutatenrezeptur);
    lineList_->setTable(werte.zeilen);
    actualNetStep();
}

RezeptWerte TRezeptForm::values() const {
    RezeptWerte werte;
    werte.name = name_->text();
    werte.portionen = portionen_->text();
    werte.vkBrutto = figures_[TatsVkBrutto]->text();
    werte.gruppe = gruppe_->currentIndex();
    werte.beschreibung = beschreibung_->toPlainText();
    werte.bilddatei = bilddatei_->fileName();
    werte.zutatenrezeptur = zutatenrezeptur_->isChecked();
    werte.zeilen = lineList_->listModel().table();
    return werte;
}

RecipeFields TRezeptForm::fields() const {
    RecipeFields shown{name_->text(), portionen_->text(), {}};
    for (std::size_t i = 0; i < figures_.size(); ++i)
        shown.figures[i] = figures_[i]->text();
    return shown;
}

ScalingInput TRezeptForm::scalingInput() const {
    const RecipeFields shown = fields();
    return {shown.name, anzahl_->text(), shown.portionen, shown.figures, scalingLines(lineList_->listModel().table())};
}

void TRezeptForm::setLine(int position, const QStringList& cells) {
    TextTable table = lineList_->listModel().table();
    if (position >= 0 && position < table.rows.size())
        table.rows[position] = cells;
    else
        table.rows.append(cells);
    lineList_->setTable(std::move(table));
    BerechnePreis();
}

EditorInputs TRezeptForm::inputs() const {
    EditorInputs in;
    for (const QStringList& row : lineList_->listModel().table().rows)
        in.preisTexte.append(row.value(EditorZeileSpalte::Preis));
    in.portionen = portionen_->text();
    in.vkBrutto = figures_[TatsVkBrutto]->text();
    in.vkNetto = figures_[TatsVkNetto]->text();
    in.gruppe = gruppe_->currentIndex();
    return in;
}

void TRezeptForm::BerechnePreis() {
    showFigures(tw::BerechnePreis(inputs(), gruppen_, locale_));
}

void TRezeptForm::actualNetStep() {
    showFigures(tw::actualNetStep(inputs(), gruppen_, locale_));
}

void TRezeptForm::showFigures(const EditorFigures& figures) {
    const std::pair<Figure, const QString*> shown[] = {
        {Einkaufspreis, &figures.einkaufspreis},
        {Deckungsbeitrag, &figures.deckungsbeitrag},
        {WeQuote, &figures.wequote},
        {KalkVkBrutto, &figures.vkbruttokalk},
        {KalkVkNetto, &figures.vknettokalk},
        {TatsVkNetto, &figures.vkNetto},
    };
    for (const auto& [figure, text] : shown)
        figures_[figure]->setValue(numbertext::readOr(*text, locale_));
}

void TRezeptForm::NewZutatBtnClick() {
    if (chooseLine_)
        chooseLine_(*this, -1);
}

void TRezeptForm::ZutatEditBtnClick() {
    const int selected = lineList_->selectedPosition();
    if (selected < 0) {
        dialogs_.information(this, QStringLiteral("Sie müssen zuerst eine Zutat anklicken."));
        return;
    }
    if (chooseLine_)
        chooseLine_(*this, selected);
}

void TRezeptForm::DelZutatBtnClick() {
    const int selected = lineList_->selectedPosition();
    if (selected < 0) {
        dialogs_.information(this, QStringLiteral("Sie müssen zuerst eine Zutat anklicken."));
        return;
    }
    if (dialogs_.question(this, Dialogs::Icon::Question, QStringLiteral("Löschen"),
                          QStringLiteral("Wollen Sie diese Zutat wirklich löschen?")) != Dialogs::Answer::Yes)
        return;
    TextTable table = lineList_->listModel().table();
    table.rows.removeAt(selected);
    lineList_->setTable(std::move(table));
    BerechnePreis();
}

void TRezeptForm::moveLine(int step) {
    const int selected = lineList_->selectedPosition();
    const int target = selected + step;
    TextTable table = lineList_->listModel().table();
    if (selected < 0 || target < 0 || target >= table.rows.size())
        return;
    table.rows.swapItemsAt(selected, target);
    lineList_->setTable(std::move(table));
    lineList_->selectPosition(target);
}

void TRezeptForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    name_->setFocus();
}

} // namespace tw
