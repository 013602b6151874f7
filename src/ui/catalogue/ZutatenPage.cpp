// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZutatenPage.h"

#include "engine/catalogue/ingredientedits.h"
#include "engine/catalogue/lists.h"
#include "engine/catalogue/pricelist.h"
#include "engine/tables/listtitles.h"
#include "painting/printjob.h"
#include "ui/catalogue/AllergenImportDialog.h"
#include "ui/catalogue/PriceListDialog.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/csv/CsvExportDialog.h"
#include "ui/csv/CsvImportBar.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/SearchBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// Shows the ingredient catalogue as a list and runs the commands that change it. Editing and
// deleting take the selected index, check it against the data, ask the user and then hand a
// function to context().change(), which runs the steps on the Betrieb. The two import commands
// read a file, preview the result and apply its updates in the same way. One TZutatForm serves new
// and existing ingredients alike, so both commands fill in its fields and codes before showing it.
const QString deleteTitle = QStringLiteral("Löschen");

} // namespace

// Inside the constructor `context` is the parameter and hides the accessor context() that the
// other methods call.
ZutatenPage::ZutatenPage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), ingredientList(new ReportListView(context.locale, this)),
      zutatForm(new TZutatForm(context.locale, this)) {
    ingredientList->setObjectName(QStringLiteral("ListView1"));
    ingredientList->setPlaceholderText(
        QStringLiteral("Noch keine Zutaten. Zum Ausprobieren: „Datei“ → „Beispielbetrieb öffnen“. Eigene Zutaten "
                       "legen Sie mit „Neue Zutat...“ an oder übernehmen sie mit „CSV Datei importieren...“."));
    // Sets the column headings without rows; refill() supplies the rows from the data.
    ingredientList->setTable({zutatenSpalten(), {}});
    context.runCommandsOf(*ingredientList);
    auto* search = new SearchBar(*ingredientList, {"SuchEd", "SuchenBtn", "WeitersuchenBtn"}, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandButton("NewZutatBtn", QStringLiteral("Neue Zutat..."), [this] { NewZutatBtnClick(); }));
    buttons->addWidget(commandButton("ZutatEditBtn", QStringLiteral("Bearbeiten..."), [this] { ZutatEditBtnClick(); }));
    buttons->addWidget(commandButton("DelZutatBtn", QStringLiteral("Löschen"), [this] { DelZutatBtnClick(); }));
    buttons->addWidget(csvExportButton(context, *ingredientList, "BitBtn5", this));
    // The allergen list finds its header itself, so it stands apart from the CSV import and its header box.
    buttons->addWidget(commandButton("AllergeneImportBtn", QStringLiteral("Allergene importieren..."),
                                     [this] { AllergeneImportBtnClick(); }));
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(ingredientList);
    layout->addWidget(search);
    importBar = new CsvImportBar(context, *ingredientList, this);
    // The price list command sits on the import bar because it obeys the bar's header setting:
    // PreislisteBtnClick() asks skipsHeader() before it reads the file.
    importBar->addCommand(
        commandButton("PreislisteBtn", QStringLiteral("Preisliste prüfen..."), [this] { PreislisteBtnClick(); }));
    layout->addWidget(importBar);

    // Double click and the two keys lead to the same methods as the buttons, so the selection and
    // range checks there cover these ways in too.
    connect(ingredientList, &ReportListView::listDoubleClicked, this, context.command([this] { ListView1DblClick(); }));
    connect(ingredientList, &ReportListView::editKeyPressed, this, context.command([this] { ZutatEditBtnClick(); }));
    connect(ingredientList, &ReportListView::deleteKeyPressed, this, context.command([this] { DelZutatBtnClick(); }));
}

void ZutatenPage::refill() {
    ingredientList->setTable(zutatenTabelle(context().daten, context().locale));
}

std::optional<TablePrintout> ZutatenPage::printout() const {
    // Takes the table from the list and not from the data, so the printout matches what is on
    // screen.
    return TablePrintout{listTitle(ListKind::Zutaten), {}, ingredientList->listModel().tableAsShown()};
}

int ZutatenPage::selectedIngredient() const {
    return selectedNrOrTell(*ingredientList, QStringLiteral("Sie müssen zuerst eine Zutat anklicken."));
}

void ZutatenPage::NewZutatBtnClick() {
    // Default values empty the fields, which may still hold the ingredient of the last use; the
    // next line does the same for the codes.
    zutatForm->fill(IngredientValues{}, ingredientChoices(context().daten));
    zutatForm->setAllergens({});
    if (context().dialogs.exec(*zutatForm) != QDialog::Accepted)
        return;
    context().change([this](Betrieb& betrieb) {
        const Change added = betrieb.run(AddIngredient{zutatForm->values(), context().locale});
        // A refused addition must end here: no ingredient was appended, so the index worked out
        // below would name another one. With no codes chosen there is nothing more to set.
        if (added.refused() || zutatForm->allergens().isEmpty())
            return added;
        // The new ingredient is the last one, so its index is the count after adding, less one:
        // with 12 ingredients before, the count is now 13 and the index 12. Reading the count
        // before the addition would give 11, the previous last ingredient.
        const auto nr = static_cast<int>(betrieb.daten().zutats.count()) - 1;
        return betrieb.run(SetIngredientAllergens{nr, zutatForm->allergens()});
    });
}

// Also offers the catalogue's current texts in the drop-downs, as a new ingredient does.
void ZutatenPage::ZutatEditBtnClick() {
    const int nr = selectedIngredient();
    const Datenbestand& daten = context().daten;
    // The negative test must come first: −1 cast to unsigned would be 4294967295. In that case
    // selectedIngredient() has already told the user, so returning silently is enough.
    if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten.zutats.count())
        return;
    zutatForm->fill(ingredientValues(daten.zutats[static_cast<std::uint32_t>(nr)]), ingredientChoices(daten));
    // Without this the grid would keep the codes from the last use, and OK would store them for
    // this ingredient.
    zutatForm->setAllergens(daten.zutats[static_cast<std::uint32_t>(nr)].allergene);
    if (context().dialogs.exec(*zutatForm) != QDialog::Accepted)
        return;
    // The fields and the codes are a step each; the codes only when they changed.
    context().change([this, nr](Betrieb& betrieb) {
        // The form is hidden by now, but its widgets still hold the input, so values() and
        // allergens() can be read here.
        const Change stored = betrieb.run(StoreIngredient{nr, zutatForm->values(), context().locale});
        const AllergenSet codes = zutatForm->allergens();
        // A refused store also leaves the codes as they were. The comparison uses the data and not
        // a copy taken before the dialog, so equal codes cause no second step.
        if (stored.refused() || betrieb.daten().zutats[static_cast<std::uint32_t>(nr)].allergene == codes)
            return stored;
        return betrieb.run(SetIngredientAllergens{nr, codes});
    });
}

void ZutatenPage::ListView1DblClick() {
    ZutatEditBtnClick();
}

void ZutatenPage::DelZutatBtnClick() {
    const int nr = selectedIngredient();
    const Datenbestand& daten = context().daten;
    if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten.zutats.count())
        return;
    Dialogs& dialogs = context().dialogs;
    // Checked before the confirmation, so the user is not asked about a deletion that would then
    // be turned down. An empty text means nothing stands in the way.
    if (const QString inUse = ingredientInUseRefusal(daten, nr); !inUse.isEmpty()) {
        dialogs.error(context().window, deleteTitle, inUse);
        return;
    }
    if (!dialogs.confirmDeletion(context().window, deleteTitle,
                                 QStringLiteral("Wollen Sie die Zutat „%1“ wirklich löschen?")
                                     .arg(daten.zutats[static_cast<std::uint32_t>(nr)].name)))
        return;
    context().change([nr](Betrieb& betrieb) { return betrieb.run(DeleteIngredient{nr}); });
}

// The price list is read against the data as it is and previewed; its prices are applied as one step only when the
// user agrees. The preview's lists print and export from the dialog.
void ZutatenPage::PreislisteBtnClick() {
    const QString fname = context().dialogs.openFileName(
        context().window,
        {QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"), false, {}, QStringLiteral("Preisliste prüfen")});
    // An empty name means no file was chosen.
    if (fname.isEmpty())
        return;
    const std::optional<QByteArray> bytes = context().readInput(fname);
    if (!bytes)
        return;
    // The list is worked out once, before the preview, and the same object is applied later, so
    // the user agrees to exactly the updates that are stored.
    const PriceList list = readPriceList(*bytes, importBar->skipsHeader(), context().daten, context().locale);
    PriceListDialog preview(list, context().daten, context().locale, context().window);
    // The handlers hold a reference to the local `preview`. That holds because the senders are its
    // own buttons: the connections end when the dialog is destroyed at the end of this method.
    // Title and list are fetched at the click, so the printout follows what the preview shows
    // then.
    connect(&preview.printButton(), &QPushButton::clicked, this, context().command([this, &preview] {
        context().print(tablePrintJob(
            TablePrintout{preview.shownTitle(), {}, preview.shownList().listModel().tableAsShown()}, context().locale));
    }));
    connect(&preview.exportButton(), &QPushButton::clicked, this, context().command([this, &preview] {
        CsvExportDialog::of(*context().window).exportList(context(), preview.shownList());
    }));
    if (context().dialogs.exec(preview) != QDialog::Accepted)
        return;
    // Capturing by reference relies on the function running before change() returns; its result is
    // tested right here while `list` is still alive. A refusal ends the command without the
    // success message.
    if (context()
            .change([&](Betrieb& betrieb) {
                return betrieb.run(ApplyPrices{list.updates, context().locale});
            })
            .refused())
        return;
    // One update needs the singular: 1 gives "1 Zutat geändert", 3 gives "3 Zutaten geändert".
    context().status(list.updates.size() == 1
                         ? QStringLiteral("Preisliste übernommen: 1 Zutat geändert.")
                         : QStringLiteral("Preisliste übernommen: %1 Zutaten geändert.").arg(list.updates.size()));
}

// A list of lines Name;Allergene;Zusatzstoffe is read against the data as it is and previewed; its codes are set
// as one step only when no line is bad and the user agrees.
void ZutatenPage::AllergeneImportBtnClick() {
    const QString fname = context().dialogs.openFileName(context().window, {QStringLiteral("CSV-Dateien (*.csv)"),
                                                                            QStringLiteral("csv"),
                                                                            false,
                                                                            {},
                                                                            QStringLiteral("Allergene importieren")});
    if (fname.isEmpty())
        return;
    const std::optional<QByteArray> bytes = context().readInput(fname);
    if (!bytes)
        return;
    // Unlike the price list, this reader gets no header setting, as it finds the header itself.
    // `import` must outlive both the preview and the change below, which use it.
    const AllergenImport import = readAllergenImport(*bytes, context().daten);
    AllergenImportDialog preview(import, context().daten, context().locale, context().window);
    if (context().dialogs.exec(preview) != QDialog::Accepted)
        return;
    // All updates go in as a single command, and the status line reports them only if it was not
    // refused.
    if (context().change([&](Betrieb& betrieb) { return betrieb.run(ImportAllergens{import.updates}); }).refused())
        return;
    context().status(import.updates.size() == 1
                         ? QStringLiteral("Allergene übernommen: 1 Zutat geändert.")
                         : QStringLiteral("Allergene übernommen: %1 Zutaten geändert.").arg(import.updates.size()));
}

} // namespace tw
