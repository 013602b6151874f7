// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/RezeptForm.h"

#include "engine/costing/editorlines.h"
#include "engine/text/numbertext.h"
#include "ui/costing/FigureObjectNames.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/FileNameField.h"
#include "ui/kit/Mnemonics.h"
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

#include <utility>

namespace tw {

namespace {

// Edits a recipe through a draft, `draft_`, which is the state the controls share. Each change in
// a control is written to the draft, and the `show...` methods then redraw what depends on it:
// lines, figures, yield and allergens. `fill` goes the other way and loads a whole draft into the
// controls with their signals blocked. Lines are chosen through the callback `chooseLine_` and
// stored with `setLine`. The added allergens live in their text field instead of the draft, and OK
// is refused while that text does not read.
QPushButton* button(const QString& caption, const char* objectName, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    return made;
}

} // namespace

// The controls and the layout come from `createControls`, so it has to run before the size
// constraint and the connections, which use them.
TRezeptForm::TRezeptForm(const Gruppentabelle& gruppen, Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QDialog(parent), gruppen_(gruppen), dialogs_(dialogs), locale_(locale), draft_(gruppen, locale) {
    setObjectName(QStringLiteral("RezeptForm"));
    setWindowTitle(QStringLiteral("Rezept bearbeiten"));
    setLocale(locale);
    createControls();
    // The dialog keeps the size its layout asks for, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A number field's text goes into the draft when its value changes, and again when leaving the field has
    // written the value with its decimals.
    connect(portionen_, &DecimalField::valueChanged, this, &TRezeptForm::takePortionen);
    connect(portionen_, &DecimalField::editingFinished, this, &TRezeptForm::takePortionen);
    DecimalField* vkBrutto = figures_[Figure::TatsVkBrutto];
    connect(vkBrutto, &DecimalField::valueChanged, this, &TRezeptForm::takeVkBrutto);
    connect(vkBrutto, &DecimalField::editingFinished, this, &TRezeptForm::takeVkBrutto);
    // The position in the box is the group's number, as `fill` adds the groups in that order. The
    // figures are redrawn because the group can change them.
    connect(gruppe_, &QComboBox::currentIndexChanged, this, [this](int position) {
        draft_.setGruppe(position);
        showFigures();
    });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& name) { draft_.setName(name); });
    connect(beschreibung_, &QPlainTextEdit::textChanged, this,
            [this] { draft_.setBeschreibung(beschreibung_->toPlainText()); });
    connect(bilddatei_->edit(), &QLineEdit::textChanged, this, [this] { draft_.setBilddatei(bilddatei_->fileName()); });
    // Being a base recipe decides whether the yield fields can be edited and whether a yield of 0
    // is flagged.
    connect(zutatenrezeptur_, &QCheckBox::toggled, this, [this](bool checked) {
        draft_.setZutatenrezeptur(checked);
        showErtrag();
    });
    connect(ertrag_, &DecimalField::valueChanged, this, &TRezeptForm::takeErtrag);
    connect(ertrag_, &DecimalField::editingFinished, this, &TRezeptForm::takeErtrag);
    // Amount and unit are stored together, so a change in either field goes through `takeErtrag`.
    connect(ertragEinheit_, &QLineEdit::textChanged, this, &TRezeptForm::takeErtrag);
    connect(newLineButton_, &QPushButton::clicked, this, &TRezeptForm::NewZutatBtnClick);
    connect(editLineButton_, &QPushButton::clicked, this, &TRezeptForm::ZutatEditBtnClick);
    connect(lineList_, &ReportListView::listDoubleClicked, this, &TRezeptForm::ZutatEditBtnClick);
    connect(deleteLineButton_, &QPushButton::clicked, this, &TRezeptForm::DelZutatBtnClick);
    connect(upButton_, &QToolButton::clicked, this, [this] { moveLine(-1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { moveLine(1); });
    // Brings the yield fields into line with the initial draft, before any `fill`.
    showErtrag();
    assignMnemonics(*this);
}

// Qt's default tab order follows the order in which the widgets are created, not their place in
// the layout, so moving a creation here also changes where Tab leads.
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
    // Tab moves on to the next field, as everywhere else in the dialog; the description holds no tab characters.
    beschreibung_->setTabChangesFocus(true);
    beschreibung_->setLineWrapMode(QPlainTextEdit::NoWrap);
    zutatenrezeptur_ = new QCheckBox(QStringLiteral("Zutatenrezeptur für andere Gerichte"), this);
    zutatenrezeptur_->setObjectName(QStringLiteral("ZutatenrezepturCheck"));
    ertrag_ = new DecimalField(4, locale_, this);
    ertrag_->setObjectName(QStringLiteral("ErtragEd"));
    ertragEinheit_ = new QLineEdit(this);
    ertragEinheit_->setObjectName(QStringLiteral("ErtragEinheitEd"));
    // An empty unit means that the yield is counted in portions, which the placeholder tells the
    // user.
    ertragEinheit_->setPlaceholderText(QStringLiteral("Portion"));
    ertragEinheit_->setAccessibleName(QStringLiteral("Einheit des Ertrags"));
    ertragWarnung_ = new QLabel(QStringLiteral("Ergibt 0!"), this);
    ertragWarnung_->setObjectName(QStringLiteral("ErtragWarnung"));
    ertragWarnung_->setToolTip(QStringLiteral("In anderen Gerichten kostet dieses Grundrezept nichts."));
    ertragWarnung_->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto* ertragLabel = new QLabel(QStringLiteral("Ergibt:"), this);
    ertragLabel->setBuddy(ertrag_);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Name:"), name_);
    left->addRow(QStringLiteral("Menge in Portionen:"), portionen_);
    left->addRow(QStringLiteral("Gruppe:"), gruppe_);
    left->addRow(QStringLiteral("Beschreibung:"), beschreibung_);

    auto* perPortion = new QGroupBox(QStringLiteral("Pro Portion"), this);
    auto* figureForm = new QFormLayout(perPortion);
    // One index `i` serves the field, its object name, its caption and, in `showFigures`, the
    // draft's figure, so all four must keep the same order. The gross price alone stays editable.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        auto* field = new DecimalField(4, locale_, perPortion);
        field->setObjectName(QString::fromLatin1(figureObjectNames[i]));
        if (i != Figure::TatsVkBrutto) {
            field->setReadOnly(true);
            field->setEnabled(false);
            field->setButtonSymbols(QAbstractSpinBox::NoButtons);
            field->setFocusPolicy(Qt::NoFocus);
        }
        figures_[i] = field;
        figureForm->addRow(figureCaption(i), field);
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
    lineButtons->addWidget(zutatenrezeptur_);
    lineButtons->addWidget(ertragLabel);
    lineButtons->addWidget(ertrag_);
    ertragEinheit_->setMaximumWidth(60);
    lineButtons->addWidget(ertragEinheit_);
    lineButtons->addWidget(ertragWarnung_);

    lineList_ = new ReportListView(locale_, this);
    lineList_->setObjectName(QStringLiteral("ListView1"));
    // The selected position is used as the line's index in the draft, so the list must show the
    // lines in the draft's order.
    lineList_->setSortable(false);
    // An empty table with its columns shows the headers before the first `fill`.
    lineList_->setTable({editorLineColumns(), {}});
    lineList_->setMinimumHeight(140);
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
    // OK is not connected to `accept` directly, as the typed allergen codes have to be checked
    // first.
    connect(okButton, &QPushButton::clicked, this, &TRezeptForm::acceptWhenCodesRead);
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

    lineAllergens_ = new QLineEdit(this);
    lineAllergens_->setObjectName(QStringLiteral("ZutatenAllergeneEd"));
    lineAllergens_->setReadOnly(true);
    addedAllergens_ = new QLineEdit(this);
    addedAllergens_->setObjectName(QStringLiteral("ZusatzAllergeneEd"));
    addedAllergens_->setToolTip(QStringLiteral("Kennzeichen, die keine Zeile mitbringt (etwa eine Garnitur), wie in "
                                               "der Liste geschrieben: „C,G; 2“"));
    auto* lineAllergensLabel = new QLabel(QStringLiteral("Allergene der Zutaten:"), this);
    lineAllergensLabel->setBuddy(lineAllergens_);
    auto* addedAllergensLabel = new QLabel(QStringLiteral("zusätzlich:"), this);
    addedAllergensLabel->setBuddy(addedAllergens_);
    picture->addWidget(lineAllergensLabel);
    picture->addWidget(lineAllergens_);
    picture->addWidget(addedAllergensLabel);
    picture->addWidget(addedAllergens_);
    connect(addedAllergens_, &QLineEdit::textChanged, this, &TRezeptForm::showAllergens);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lineButtons);
    layout->addLayout(lines);
    layout->addLayout(picture);
    layout->addLayout(bottom);
}

// Takes over a draft and shows it. The old draft is handed to `showInPlaceOf` before the move
// replaces it, so these two steps cannot be swapped.
void TRezeptForm::fill(RezeptEntwurf entwurf) {
    entwurf.showInPlaceOf(draft_);
    draft_ = std::move(entwurf);
    // The blockers last until the end of the method. Without them, setting a field would run its
    // handler and write the field's own text back into the draft just loaded, with the figures
    // redrawn at each step.
    const QSignalBlocker nameBlocker(name_);
    const QSignalBlocker portionenBlocker(portionen_);
    const QSignalBlocker bruttoBlocker(figures_[Figure::TatsVkBrutto]);
    const QSignalBlocker gruppeBlocker(gruppe_);
    const QSignalBlocker beschreibungBlocker(beschreibung_);
    // The handler is connected to the inner line edit, so that is the object to block, not the
    // field around it.
    const QSignalBlocker bilddateiBlocker(bilddatei_->edit());
    const QSignalBlocker baseRecipeBlocker(zutatenrezeptur_);
    const QSignalBlocker ertragBlocker(ertrag_);
    const QSignalBlocker einheitBlocker(ertragEinheit_);
    name_->setText(draft_.name());
    portionen_->setValue(numbertext::readOr(draft_.portionen(), locale_));
    figures_[Figure::TatsVkBrutto]->setValue(numbertext::readOr(draft_.vkBrutto(), locale_));
    // The names are read afresh on each call. Clearing the box sets its index to -1, which an
    // unblocked signal would pass on to the draft as its group.
    gruppe_->clear();
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        gruppe_->addItem(gruppen_.GetGruppe(nr));
    gruppe_->setCurrentIndex(draft_.gruppe());
    beschreibung_->setPlainText(draft_.beschreibung());
    bilddatei_->setFileName(draft_.bilddatei());
    zutatenrezeptur_->setChecked(draft_.zutatenrezeptur());
    ertragEinheit_->setText(draft_.ertragEinheit());
    ertrag_->setValue(numbertext::readOr(draft_.ertrag(), locale_));
    // Follows the setting of the yield, because without a unit of its own the field has to show
    // the portions instead. The blocker inside `showErtrag` restores the state it found, so the
    // field stays blocked here.
    showErtrag();
    showLines();
    showFigures();
}

// The qualifier is needed because this method hides the free function of the same name.
ScalingInput TRezeptForm::scalingInput() const {
    return tw::scalingInput(draft_, anzahl_->text());
}

// Replaces the line at `position`, or appends one when there is no such line. With three lines,
// position 1 replaces the second, while -1 or 3 adds a fourth. This fits the -1 that
// `NewZutatBtnClick` passes for a new line.
void TRezeptForm::setLine(int position, const EntwurfZeile& zeile) {
    if (position >= 0 && position < draft_.lineCount())
        draft_.setLine(position, zeile);
    else
        draft_.insertLine(draft_.lineCount(), zeile);
    showLines();
    showFigures();
}

// The yield is refreshed too, since without its own unit it equals the portions.
void TRezeptForm::takePortionen() {
    draft_.setPortionen(portionen_->text());
    showFigures();
    showErtrag();
}

// A unit of blanks is trimmed to nothing and so counts as none. While the unit is empty the field
// shows the portions, so typing a unit starts with that number: with 4 portions, entering "kg"
// first makes the yield 4 kg.
void TRezeptForm::takeErtrag() {
    draft_.setErtrag(ertrag_->text(), ertragEinheit_->text().trimmed());
    showErtrag();
}

// The yield applies to a base recipe only; without a unit it is the portions, which the amount field then shows.
// A yield of 0 is flagged, as such a base recipe costs nothing where it is used.
void TRezeptForm::showErtrag() {
    const bool base = draft_.zutatenrezeptur();
    const bool ownUnit = !draft_.ertragEinheit().isEmpty();
    ertragEinheit_->setEnabled(base);
    // The amount can be typed just for a base recipe with its own unit; otherwise it is either
    // unused or the same as the portions.
    ertrag_->setEnabled(base && ownUnit);
    if (!ownUnit) {
        // Unblocked, the new value would reach `takeErtrag`, which would store the portions as the
        // draft's yield and call this method again.
        const QSignalBlocker blocker(ertrag_);
        ertrag_->setValue(numbertext::readOr(draft_.portionen(), locale_));
    }
    // The check follows the amount that counts: 0 portions without a unit are flagged like a yield
    // of 0 kg, though not on a recipe that is no base recipe.
    const QString amount = ownUnit ? draft_.ertrag() : draft_.portionen();
    ertragWarnung_->setVisible(base && numbertext::readOr(amount, locale_) == 0);
}

// `showFigures` leaves the gross price alone, so the text being typed is not overwritten by the
// redraw.
void TRezeptForm::takeVkBrutto() {
    draft_.setVkBrutto(figures_[Figure::TatsVkBrutto]->text());
    showFigures();
}

// Rebuilds the whole table from the draft. Callers that change lines go through here, which also
// refreshes the allergens derived from them.
void TRezeptForm::showLines() {
    lineList_->setTable(editorLineTable(draft_));
    showAllergens();
}

// `setText` emits no signal when the text stays the same, so the display is refreshed explicitly
// as well.
void TRezeptForm::setAddedAllergens(const AllergenSet& codes) {
    addedAllergens_->setText(codes.text());
    showAllergens();
}

// Text that does not read gives the empty set, not the codes that could be recognised.
// `acceptWhenCodesRead` keeps such text from being lost unnoticed on OK.
AllergenSet TRezeptForm::addedAllergens() const {
    return AllergenSet::fromText(addedAllergens_->text()).value_or(AllergenSet());
}

// The lines' codes follow every change of the lines; typed codes that do not read show red.
void TRezeptForm::showAllergens() {
    // The callback is optional; without it the field stays empty.
    lineAllergens_->setText(deriveAllergens_ ? deriveAllergens_(draft_).text() : QString());
    const bool read = AllergenSet::fromText(addedAllergens_->text()).has_value();
    addedAllergens_->setStyleSheet(read ? QString() : QStringLiteral("color: red"));
}

// On unreadable codes the dialog stays open with the typed text kept and the focus on it, so the
// user can correct it.
void TRezeptForm::acceptWhenCodesRead() {
    if (!AllergenSet::fromText(addedAllergens_->text())) {
        dialogs_.information(this, QStringLiteral("Die zusätzlichen Allergene „%1“ enthalten ein unbekanntes "
                                                  "Kennzeichen. Allergene sind A bis R (A1 bis A6, H1 bis H8), "
                                                  "Zusatzstoffe 1 bis 12.")
                                       .arg(addedAllergens_->text()));
        addedAllergens_->setFocus();
        return;
    }
    accept();
}

// The computed figures; the gross price is the user's own field and keeps its text.
void TRezeptForm::showFigures() {
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        if (i != Figure::TatsVkBrutto)
            figures_[i]->setValue(numbertext::readOr(draft_.figures()[i], locale_));
    }
}

// Position -1 stands for a line that does not exist yet. Without a callback the click does
// nothing.
void TRezeptForm::NewZutatBtnClick() {
    if (chooseLine_)
        chooseLine_(*this, -1);
}

// Serves the button and a double click on the list alike. A negative position means that no line
// is selected.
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
    // The name in the question comes from the draft at the same index that is then removed, so the
    // user confirms exactly that line.
    if (!dialogs_.confirmDeletion(this, QStringLiteral("Löschen"),
                                  QStringLiteral("Wollen Sie die Zutat „%1“ wirklich aus dem Rezept löschen?")
                                      .arg(draft_.line(selected).name)))
        return;
    draft_.removeLine(selected);
    showLines();
    showFigures();
}

// Moves the selected line up (-1) or down (1) in the draft. A negative result means that nothing
// moved, and the list is left as it is. Just the order changes, so the figures are not redrawn.
void TRezeptForm::moveLine(int step) {
    const int target = draft_.moveLine(lineList_->selectedPosition(), step);
    if (target < 0)
        return;
    showLines();
    // Selecting the line at its new position lets repeated clicks carry the same line further.
    lineList_->selectPosition(target);
}

// Each time the dialog is shown the focus starts on the name, wherever it was before.
void TRezeptForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    name_->setFocus();
}

} // namespace tw
