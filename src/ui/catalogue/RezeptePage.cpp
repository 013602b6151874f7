// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/RezeptePage.h"

#include "engine/allergens/allergenrollup.h"
#include "engine/catalogue/baserecipechoice.h"
#include "engine/catalogue/baserecipeuse.h"
#include "engine/catalogue/lists.h"
#include "engine/catalogue/zutatauswahl.h"
#include "engine/costing/baserecipeexpansion.h"
#include "engine/costing/editorlines.h"
#include "engine/model/groupselector.h"
#include "engine/sales/saleslist.h"
#include "engine/tables/listtitles.h"
#include "engine/text/numbertext.h"
#include "painting/allergenprintout.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZeigeBildForm.h"
#include "ui/catalogue/ZutatAuswaehlenForm.h"
#include "ui/costing/CalcAmountsForm.h"
#include "ui/csv/CsvExportDialog.h"
#include "ui/kit/GroupFilterBox.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/SearchBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tw {

// Builds the recipe tab and carries out its commands, from the list and its filter to the dialogs
// for editing, picking a line, scaling and viewing a picture. The dialogs are created once and
// reused, so they are filled before they are shown. Editing works on a draft inside the editor: a
// command sets `editedRecipe_`, `edit` shows the draft, and after OK the draft goes to the records
// as commands run through `context().change`. While the editor is open, its buttons call back into
// this page to choose lines, print, scale or show the picture, and these callbacks rely on
// `editedRecipe_` and the current draft.
RezeptePage::RezeptePage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), groupFilter(new GroupFilterBox(this)),
      recipeList(new ReportListView(context.locale, this)) {
    groupFilter->setObjectName(QStringLiteral("FilterCombo"));
    recipeList->setObjectName(QStringLiteral("ListView2"));
    // Columns without rows; `refill` supplies the rows.
    recipeList->setTable({rezepteSpalten(), {}});
    context.runCommandsOf(*recipeList);
    auto* search = new SearchBar(*recipeList, {"SuchEd2", "SuchBtn2", "WeiterSuchenBtn2"}, this);

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), this);
    filterLabel->setBuddy(groupFilter);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(groupFilter);
    // The printouts of the dishes' allergens follow the filter.
    top->addWidget(commandButton("AllergenlisteBtn", QStringLiteral("Allergenliste drucken"),
                                 [this] { printAllergens(&allergenListPrintout); }));
    top->addWidget(commandButton("SpeisekarteBtn", QStringLiteral("Speisekarte drucken"),
                                 [this] { printAllergens(&menuCardPrintout); }));
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        commandButton("NewRezeptBtn", QStringLiteral("Neues Rezept..."), [this] { NewRezeptBtnClick(); }));
    buttons->addWidget(
        commandButton("EditRezeptBtn", QStringLiteral("Bearbeiten..."), [this] { EditRezeptBtnClick(); }));
    buttons->addWidget(
        commandButton("RezeptKopieBtn", QStringLiteral("Kopieren..."), [this] { RezeptKopieBtnClick(); }));
    buttons->addWidget(commandButton("DelRezeptBtm", QStringLiteral("Löschen"), [this] { DelRezeptBtmClick(); }));
    archiveButton = commandButton("ArchivRezeptBtn", QStringLiteral("Archivieren"), [this] { ArchivRezeptBtnClick(); });
    restoreButton = commandButton("ZurueckholenBtn", QStringLiteral("Zurückholen"), [this] { ZurueckholenBtnClick(); });
    // Starts in the state for recipes in use; `refill` swaps the two buttons when the filter
    // changes to the archived ones.
    restoreButton->hide();
    buttons->addWidget(archiveButton);
    buttons->addWidget(restoreButton);
    buttons->addWidget(csvExportButton(context, *recipeList, "BitBtn4", this));
    buttons->addStretch();
    connect(recipeList, &ReportListView::listDoubleClicked, this, context.command([this] { EditRezeptBtnClick(); }));
    connect(recipeList, &ReportListView::editKeyPressed, this, context.command([this] { EditRezeptBtnClick(); }));
    connect(recipeList, &ReportListView::deleteKeyPressed, this, context.command([this] { DelRezeptBtmClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(recipeList);
    layout->addWidget(search);

    editor_ = new TRezeptForm(context.daten.gruppen, context.dialogs, context.locale, this);
    chooser_ = new TZutatAuswaehlenForm(context.dialogs, context.locale, this);
    pictureViewer = new TZeigeBildForm(this);
    amountsDialog = new TCalcAmountsForm(context.locale, this);
    editor_->setLineChooser([this](TRezeptForm&, int line) { chooseLine(line); });
    // Runs whenever the editor asks, so the codes are worked out from the records as they are
    // then. The constructor's parameter hides the method of the same name, hence `this->context()`
    // in the lambdas that run later.
    editor_->setLineAllergens(
        [this](const RezeptEntwurf& entwurf) { return lineAllergens(this->context().daten, entwurf); });
    connect(editor_->showPictureButton(), &QPushButton::clicked, this, context.command([this] { showPicture(); }));
    connect(editor_->calcAmountsButton(), &QPushButton::clicked, this, context.command([this] { calculateAmounts(); }));
    // Makes the click handler for one printout. The draft is read at the click, not here, so the
    // paper shows what the editor holds, including changes not yet confirmed with OK. `context` is
    // captured by reference because it is used while the constructor still runs; the inner lambda,
    // which outlives it, takes just `this` and the function pointer.
    const auto printFromEditor = [this, &context](RecipePrintout make) {
        return context.command(
            [this, make] { printRecipe(make, recipeFields(editor_->draft()), editorLineTable(editor_->draft())); });
    };
    connect(editor_->printCalculationButton(), &QPushButton::clicked, this, printFromEditor(&kalkulationPrintout));
    connect(editor_->printRecipeButton(), &QPushButton::clicked, this, printFromEditor(&rezeptPrintout));
    // The scaling dialog's signals bring the fields and lines with them, so the handler takes
    // arguments and wraps the work in `run` itself instead of going through `command`.
    const auto printFromScaling = [this](RecipePrintout make) {
        return [this, make](const RecipeFields& fields, const TextTable& lines) {
            this->context().run([&] { printRecipe(make, fields, lines); });
        };
    };
    connect(amountsDialog, &TCalcAmountsForm::kalkulationDruckenClicked, this,
            printFromScaling(&scaledKalkulationPrintout));
    connect(amountsDialog, &TCalcAmountsForm::rezeptDruckenClicked, this, printFromScaling(&rezeptPrintout));

    connect(groupFilter, &QComboBox::currentIndexChanged, this,
            context.command([this] { this->context().ListRezepte(); }));
}

// Rebuilds the rows from the records for the filter's current index and marks the base recipes in
// the table before the list takes it over by move.
void RezeptePage::refill() {
    TextTable table = rezepteTabelle(context().daten, groupFilter->currentIndex(), context().locale);
    markBaseRecipes(table, context().daten);
    recipeList->setTable(std::move(table));
    groupFilter->refill(context().daten.gruppen, {QStringLiteral("Grundrezepte")});
    // Read after the filter box has been refilled, so the buttons match the entry that is selected
    // now. Exactly one of the two is shown.
    const bool showsArchived = groupFilter->currentIndex() == archivedFilterIndex;
    archiveButton->setVisible(!showsArchived);
    restoreButton->setVisible(showsArchived);
}

int RezeptePage::selectedRecipe() const {
    return selectedNrOrTell(*recipeList, QStringLiteral("Sie müssen zuerst ein Rezept anklicken."));
}

// Fills the shared editor and blocks until it closes. Nothing is stored here: the caller reads
// `editor_` after true, and after false the leftover draft is replaced by the next `fill`.
// `editedRecipe_` must be set before the call, because `chooseLine` uses it while the editor is
// open.
bool RezeptePage::edit(RezeptEntwurf entwurf, const AllergenSet& added) {
    editor_->fill(std::move(entwurf));
    editor_->setAddedAllergens(added);
    return context().dialogs.exec(*editor_) == QDialog::Accepted;
}

// The chooser lists the base recipes after the ingredients; a base recipe that uses the edited recipe is refused
// with the chain it would close.
void RezeptePage::chooseLine(int line) {
    const Datenbestand& daten = context().daten;
    // Rebuilt at every opening, since both the records and the edited recipe may differ from the
    // last use.
    chooser_->setZutaten(zutatenUndGrundrezepte(daten, editedRecipe_, context().locale));
    if (line < 0) {
        // The chooser is reused, so a new line has to clear the amount and loss left from the
        // previous one.
        chooser_->setMenge(0);
        chooser_->setGewichtsverlust(0);
    } else {
        const EntwurfZeile& zeile = editor_->draft().line(line);
        chooser_->selectZutat(auswahlNr(daten, zeile));
        // The draft holds amounts as text in the user's locale; they are converted to numbers for
        // the chooser, and text that does not read sets nothing.
        if (const std::optional<double> menge = numbertext::read(zeile.menge, context().locale))
            chooser_->setMenge(*menge);
        if (const std::optional<double> verlust = numbertext::read(zeile.gewichtsverlust, context().locale))
            chooser_->setGewichtsverlust(*verlust);
    }
    // OK with no row selected counts as a cancel, and the draft stays as it was.
    if (context().dialogs.exec(*chooser_) != QDialog::Accepted || chooser_->selectedNr() < 0)
        return;
    const EntwurfZeile gewaehlt =
        auswahlZeile(daten, gewaehlteZeile(chooser_->selectedRow(), chooser_->mengeText(),
                                           chooser_->gewichtsverlustText(), context().locale));
    // An empty text means the line is allowed. The check comes before `setLine`, so a refused line
    // never reaches the draft.
    if (const QString refusal = baseRecipeLineRefusal(daten, editedRecipe_, gewaehlt); !refusal.isEmpty()) {
        context().dialogs.information(editor_, refusal);
        return;
    }
    // `line` passes through unchanged: −1 appends, any other value replaces that line.
    editor_->setLine(line, gewaehlt);
}

// A picture that cannot be loaded is reported with the loader's message, and the viewer stays closed.
void RezeptePage::showPicture() {
    const QString picture = editor_->draft().bilddatei();
    if (picture.isEmpty()) {
        context().dialogs.information(editor_, QStringLiteral("Für dieses Rezept ist keine Bilddatei angegeben."));
        return;
    }
    if (const std::optional<QString> failure = pictureViewer->loadPicture(picture)) {
        // The message belongs to the editor, which is the window the user is working in, not to
        // the page behind it.
        context().showError(*failure, editor_);
        return;
    }
    context().dialogs.exec(*pictureViewer);
}

void RezeptePage::printRecipe(RecipePrintout make, const RecipeFields& fields, const TextTable& lines) {
    context().print(tablePrintJob(make(fields, lines, context().locale), context().locale));
}

// The dishes of the filter as it is set.
void RezeptePage::printAllergens(AllergenPrintout make) {
    // The printout is built from the records and the filter's index, not from the rows in the
    // list.
    context().print(
        tablePrintJob(make(context().daten, groupFilter->currentIndex(), context().locale), context().locale));
}

void RezeptePage::calculateAmounts() {
    // Taken once, so the dialog and the expansion of the base recipes work from the same input.
    const ScalingInput shown = editor_->scalingInput();
    const QList<EntwurfZeile>& zeilen = editor_->draft().lines();
    const bool usesBaseRecipes =
        std::any_of(zeilen.begin(), zeilen.end(), [](const EntwurfZeile& zeile) { return zeile.grundrezept; });
    // The expansion is worked out when at least one line is a base recipe; otherwise the dialog
    // gets `nullopt`.
    amountsDialog->fill(shown, usesBaseRecipes
                                   ? std::optional(expandBaseRecipes(context().daten, editor_->draft(), shown))
                                   : std::nullopt);
    context().dialogs.exec(*amountsDialog);
}

void RezeptePage::NewRezeptBtnClick() {
    // The index the recipe will have once it is added: with 12 recipes, numbered 0 to 11, it is
    // 12. No existing recipe has this number, so the line checks cannot mistake the new one for a
    // stored one.
    editedRecipe_ = static_cast<int>(context().daten.rezepte.count());
    if (edit(RezeptEntwurf(context().daten.gruppen, context().locale), {}))
        addEditedRecipe();
}

// The recipe and the codes added to it are a step each; the codes only when there are any.
void RezeptePage::addEditedRecipe() {
    context().change([this](Betrieb& betrieb) {
        const Change added = betrieb.run(AddRecipe{editor_->draft()});
        // After a refusal there is no new recipe to attach codes to, and the last index would
        // belong to a different one.
        if (added.refused() || editor_->addedAllergens().isEmpty())
            return added;
        // The new recipe is the last: if the count went from 12 to 13, its index is 12.
        const auto nr = static_cast<int>(betrieb.daten().rezepte.count()) - 1;
        return betrieb.run(SetRecipeAllergens{nr, editor_->addedAllergens()});
    });
}

// `nr` must be a valid index. The cast would turn −1 into 4294967295, so callers test the result
// of `selectedRecipe` first.
const TRezeptRec& RezeptePage::recipe(int nr) const {
    return context().daten.rezepte[static_cast<std::uint32_t>(nr)];
}

void RezeptePage::EditRezeptBtnClick() {
    const int nr = selectedRecipe();
    editedRecipe_ = nr;
    // The order of the two tests matters: with nothing selected, `||` stops before `recipe(nr)` is
    // evaluated with −1.
    if (nr < 0 || !edit(rezeptEntwurf(context().daten, recipe(nr), context().locale), recipe(nr).zusatzAllergene))
        return;
    // The recipe and its added codes are a step each; the codes only when they changed.
    context().change([this, nr](Betrieb& betrieb) {
        const Change stored = betrieb.run(StoreRecipe{nr, editor_->draft()});
        const AllergenSet codes = editor_->addedAllergens();
        // Compares with the record as it stands after the store step, and skips the second step
        // when the codes are equal.
        if (stored.refused() || betrieb.daten().rezepte[static_cast<std::uint32_t>(nr)].zusatzAllergene == codes)
            return stored;
        return betrieb.run(SetRecipeAllergens{nr, codes});
    });
}

void RezeptePage::RezeptKopieBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    RezeptEntwurf entwurf = rezeptEntwurf(context().daten, recipe(nr), context().locale);
    entwurf.setName(entwurf.name() + QStringLiteral(" (Kopie)"));
    // A copy is edited as a new recipe, so it gets the index after the last rather than that of
    // its original, whose record stays untouched.
    editedRecipe_ = static_cast<int>(context().daten.rezepte.count());
    if (edit(std::move(entwurf), recipe(nr).zusatzAllergene))
        addEditedRecipe();
}

void RezeptePage::DelRezeptBtmClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    // Two ways to confirm: with sales, the user may also choose to archive; without, a plain
    // question is enough. The deletion below is reached only after a yes in either.
    if (recipe(nr).verkaeufe.count() > 0) {
        if (!deleteRecipeWithSales(nr))
            return;
    } else if (!context().dialogs.confirmDeletion(
                   context().window, QStringLiteral("Löschen"),
                   QStringLiteral("Wollen Sie das Rezept „%1“ wirklich löschen?").arg(recipe(nr).name))) {
        return;
    }
    context().change([nr](Betrieb& betrieb) { return betrieb.run(DeleteRecipe{nr}); });
}

// The sales of a deleted recipe leave every evaluation; an archived recipe keeps them there.
bool RezeptePage::deleteRecipeWithSales(int nr) {
    const TRezeptRec& rezept = recipe(nr);
    // Summed in 64 bits. Sales of 12, 0 and 30 portions give 42 portions on 3 days, as each entry
    // counts as a day.
    qint64 portionen = 0;
    for (const TVerkaufRec& verkauf : rezept.verkaeufe)
        portionen += verkauf.portionen;
    const std::uint32_t tage = rezept.verkaeufe.count();
    // One `arg` call with three texts replaces all places in a single pass, so a recipe name that
    // itself contains “%2” is printed as it is.
    QString text = QStringLiteral("Das Rezept „%1“ hat Verkäufe an %2 (%3). Mit dem Rezept werden sie gelöscht und "
                                  "fehlen in jeder Auswertung.")
                       .arg(rezept.name, tage == 1 ? QStringLiteral("einem Tag") : QStringLiteral("%1 Tagen").arg(tage),
                            portionenText(portionen));
    // Archiving is no alternative for a recipe already archived, so it gets the plain yes-or-no
    // question.
    if (rezept.archiviert)
        return context().dialogs.confirmDeletion(context().window, QStringLiteral("Löschen"),
                                                 text + QStringLiteral("\n\nWollen Sie es wirklich löschen?"));
    text += QStringLiteral("\n\nArchiviert verschwindet es aus den Listen und behält seine Verkäufe in den "
                           "Auswertungen.");
    // The values are the positions of the buttons in the list below; both must keep the same
    // order.
    enum { Archivieren, Loeschen, Abbrechen };
    switch (context().dialogs.choose(
        context().window, Dialogs::Icon::Question, QStringLiteral("Löschen"), text,
        {QStringLiteral("Archivieren"), QStringLiteral("Löschen"), QStringLiteral("Abbrechen")}, Abbrechen)) {
    case Archivieren:
        archive(nr);
        // False although something was done: the caller must not delete the recipe that has just
        // been archived.
        return false;
    case Loeschen:
        return true;
    // “Abbrechen” and any other answer keep the recipe.
    default:
        return false;
    }
}

void RezeptePage::ArchivRezeptBtnClick() {
    const int nr = selectedRecipe();
    if (nr >= 0)
        archive(nr);
}

void RezeptePage::archive(int nr) {
    // Copied before the change runs, so the message does not depend on the record afterwards. A
    // refused change gives no status message.
    const QString name = recipe(nr).name;
    if (!context().change([nr](Betrieb& betrieb) { return betrieb.run(ArchiveRecipe{nr}); }).refused())
        context().status(QStringLiteral("Rezept „%1“ archiviert; der Filter „Archivierte“ zeigt es.").arg(name));
}

void RezeptePage::ZurueckholenBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    const QString name = recipe(nr).name;
    if (!context().change([nr](Betrieb& betrieb) { return betrieb.run(RestoreRecipe{nr}); }).refused())
        context().status(QStringLiteral("Rezept „%1“ zurückgeholt.").arg(name));
}

std::optional<TablePrintout> RezeptePage::printout() const {
    // Takes the table from the list's model, so the paper follows what the list shows instead of a
    // fresh calculation.
    return TablePrintout{listTitle(ListKind::Rezepte), {}, recipeList->listModel().tableAsShown()};
}

} // namespace tw
