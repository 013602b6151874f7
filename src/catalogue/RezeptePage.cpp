/*
 * Builds the recipe tab and runs its commands on the shared data. The commands that change a
 * recipe follow one path: find the selected recipe where one is needed, ask the user through a
 * modal dialog, change the data, then call commit. Leaving the dialog or declining the question
 * ends the command before the data is touched. The list is not edited directly; refill rebuilds it
 * from the data.
 */
#include "catalogue/RezeptePage.h"

#include "catalogue/GroupFilterBox.h"
#include "catalogue/ReportListView.h"
#include "catalogue/RezeptForm.h"
#include "catalogue/SearchBar.h"
#include "catalogue/lists.h"
#include "output/CsvExportDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <functional>
#include <utility>

namespace tw {

RezeptePage::RezeptePage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), groupFilter(new GroupFilterBox(this)),
      recipeList(new ReportListView(context.locale, this)) {
    groupFilter->setObjectName(QStringLiteral("FilterCombo"));
    recipeList->setObjectName(QStringLiteral("ListView2"));
    // Sets the columns with no rows, so the header is complete before the first refill.
    recipeList->setTable({rezepteSpalten(), {}});
    auto* search = new SearchBar(*recipeList, {"SuchEd2", "SuchBtn2", "WeiterSuchenBtn2"}, this);

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), this);
    filterLabel->setBuddy(groupFilter);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(groupFilter);
    top->addStretch();
    const std::pair<const char*, QString> commands[] = {{"NewRezeptBtn", QStringLiteral("Neues Rezept...")},
                                                        {"EditRezeptBtn", QStringLiteral("Bearbeiten...")},
                                                        {"RezeptKopieBtn", QStringLiteral("Kopieren...")},
                                                        {"DelRezeptBtm", QStringLiteral("Löschen")}};
    // Paired with commands by index: handlers[i] belongs to commands[i], so both arrays must keep
    // the same order, and the loop's count of 4 must match their length.
    const std::function<void()> handlers[] = {[this] { NewRezeptBtnClick(); }, [this] { EditRezeptBtnClick(); },
                                              [this] { RezeptKopieBtnClick(); }, [this] { DelRezeptBtmClick(); }};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(commands[i].second, this);
        button->setObjectName(QString::fromLatin1(commands[i].first));
        connect(button, &QPushButton::clicked, this, context.command(handlers[i]));
        buttons->addWidget(button);
    }
    buttons->addWidget(csvExportButton(context, *recipeList, "BitBtn4", this));
    buttons->addStretch();
    connect(recipeList, &QAbstractItemView::doubleClicked, this, context.command([this] { EditRezeptBtnClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(recipeList);
    layout->addWidget(search);

    // One editor serves new, edited and copied recipes; edit() fills it afresh each time. The page
    // is its parent and deletes it.
    editor_ = new TRezeptForm(context.daten.gruppen, context.dialogs, context.locale, this);

    connect(groupFilter, &QComboBox::currentIndexChanged, this,
            context.command([this] { this->context().ListRezepte(); }));
}

void RezeptePage::refill() {
    // The filter's index is read before the box is refilled, so the rows follow the choice the
    // user made.
    recipeList->setTable(rezepteTabelle(context().daten, groupFilter->currentIndex(), context().locale));
    groupFilter->refill(context().daten.gruppen);
}

// Returns the index of the selected recipe in daten.rezepte, or a negative number after telling
// the user to select one. Callers must stop on a negative result, since they cast the number to
// unsigned.
int RezeptePage::selectedRecipe() const {
    const int nr = recipeList->selectedNr();
    if (nr < 0)
        context().dialogs.information(context().window, QStringLiteral("Sie müssen zuerst ein Rezept anklicken."));
    return nr;
}

// Returns true only when the dialog was accepted. The input stays in the editor, and callers fetch
// it with values() before the next fill.
bool RezeptePage::edit(const RezeptWerte& werte) {
    editor_->fill(werte);
    return context().dialogs.exec(*editor_) == QDialog::Accepted;
}

void RezeptePage::NewRezeptBtnClick() {
    if (!edit(neueRezeptWerte(context().locale)))
        return;
    // Both new and copied recipes are appended, so nothing existing is overwritten.
    fuegeRezeptAn(context().daten, editor_->values(), context().locale);
    context().commit();
}

void RezeptePage::EditRezeptBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    Datenbestand& daten = context().daten;
    if (!edit(rezeptWerte(daten, daten.rezepte[static_cast<std::uint32_t>(nr)], context().locale)))
        return;
    // The recipe is looked up again by its index after the dialog closes, so no reference to it is
    // held while the dialog is open.
    speichereRezept(editor_->values(), daten.rezepte[static_cast<std::uint32_t>(nr)], context().locale);
    context().commit();
}

void RezeptePage::RezeptKopieBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    // Works on a copy of the values, which leaves the original recipe alone: "Suppe" is offered as
    // "Suppe (Kopie)", and the user can still change that name before it is stored.
    RezeptWerte werte =
        rezeptWerte(context().daten, context().daten.rezepte[static_cast<std::uint32_t>(nr)], context().locale);
    werte.name += QStringLiteral(" (Kopie)");
    if (!edit(werte))
        return;
    fuegeRezeptAn(context().daten, editor_->values(), context().locale);
    context().commit();
}

void RezeptePage::DelRezeptBtmClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    // Any answer other than Yes keeps the recipe.
    if (context().dialogs.question(context().window, Dialogs::Icon::Question, QStringLiteral("Löschen"),
                                   QStringLiteral("Wollen Sie dieses Rezept wirklich löschen?")) !=
        Dialogs::Answer::Yes)
        return;
    loescheRezept(context().daten, nr);
    context().commit();
}

std::optional<TablePrintout> RezeptePage::printout() const {
    // Taken from the list's model, not rebuilt from the data, so the printout follows the filter
    // applied at the last refill.
    return TablePrintout{QStringLiteral("Rezepte"), {}, recipeList->listModel().tableAsShown()};
}

} // namespace tw
