// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/VerkaeufePage.h"

#include "engine/catalogue/lists.h"
#include "engine/sales/salesimport.h"
#include "engine/sales/saleslist.h"
#include "engine/sales/salesoverview.h"
#include "engine/tables/listtitles.h"
#include "engine/text/datetext.h"
#include "engine/text/dayrange.h"
#include "ui/csv/CsvExportDialog.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/EnterKey.h"
#include "ui/kit/GroupFilterBox.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/SearchBar.h"
#include "ui/sales/SalesImportDialog.h"
#include "ui/sales/VerkaufsListeForm.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tw {

namespace {

// What tells each recipe from its neighbours, by "Nr", so that a refill can see where one was put in or taken out.
QStringList recipeMarks(const Datenbestand& daten) {
    QStringList marks;
    marks.reserve(daten.rezepte.count());
    for (const TRezeptRec& rezept : daten.rezepte) {
        marks.append(QStringList{rezept.name, QString::number(rezept.gruppe), QString::number(rezept.vkbrutto, 'g', 17),
                                 QString::number(rezept.portionen), QString::number(rezept.zeilen.count())}
                         .join(QChar(0x1f)));
    }
    return marks;
}

// The "Nr" the recipe numbered `nr` in `before` has in `after`, or −1 when it is gone: a recipe put in or taken out
// shifts those behind it by one. A change of more recipes than that keeps none.
int followedNr(int nr, const QStringList& before, const QStringList& after) {
    if (nr < 0 || nr >= before.size())
        return -1;
    qsizetype firstDifferent = 0;
    while (firstDifferent < std::min(before.size(), after.size()) && before[firstDifferent] == after[firstDifferent])
        ++firstDifferent;
    if (after.size() == before.size())
        return nr;
    if (after.size() == before.size() + 1)
        return nr < firstDifferent ? nr : nr + 1;
    if (after.size() == before.size() - 1)
        return nr < firstDifferent ? nr : nr == firstDifferent ? -1 : nr - 1;
    return -1;
}

// What the status bar confirms after an import: the lines recorded and, when the bad ones were left out, their
// numbers ("2 von 3 Zeilen mit Verkäufen importiert; nicht übernommen: Zeile 2.").
QString importedText(const SalesImport& import, bool recordableOnly) {
    if (!recordableOnly || import.recordable())
        return import.lines.size() == 1
                   ? QStringLiteral("1 Zeile mit Verkäufen importiert.")
                   : QStringLiteral("%1 Zeilen mit Verkäufen importiert.").arg(import.lines.size());
    QStringList leftOut;
    for (const SalesImportLine& line : import.lines) {
        if (!line.recordable())
            leftOut << QString::number(line.number);
    }
    return QStringLiteral("%1 von %2 Zeilen mit Verkäufen importiert; nicht übernommen: %3 %4.")
        .arg(QString::number(import.recordableLines()), QString::number(import.lines.size()),
             leftOut.size() == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"),
             leftOut.join(QStringLiteral(", ")));
}

} // namespace

VerkaeufePage::VerkaeufePage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), groupFilter(new GroupFilterBox(this)), dayPicker(new DatePicker(context.locale, this)),
      salesList(new ReportListView(context.locale, this)) {
    groupFilter->setObjectName(QStringLiteral("FilterCombo2"));
    dayPicker->setObjectName(QStringLiteral("DateTimePicker3"));
    dayPicker->setDate(QDate::currentDate());
    salesList->setObjectName(QStringLiteral("ListView3"));
    // Gives the list its columns at once; the rows come with refill().
    salesList->setTable({verkaeufeSpalten(), {}});
    context.runCommandsOf(*salesList);
    auto* search = new SearchBar(*salesList, {"SuchEd3", "SuchBtn3", "WeiterSuchenBtn3"}, this);

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), this);
    filterLabel->setBuddy(groupFilter);
    auto* dayLabel = new QLabel(QStringLiteral("Anzeigen für diesen Tag:"), this);
    dayLabel->setBuddy(dayPicker);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(groupFilter);
    top->addSpacing(24);
    top->addWidget(dayLabel);
    top->addWidget(dayPicker);
    top->addStretch();
    top->addWidget(csvExportButton(context, *salesList, "BitBtn2", this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(salesList);
    layout->addWidget(search);
    layout->addWidget(createRecordingPanel());
    // Made once and reused: "Verkaufsliste" fills it and sets its delete handler at every opening.
    salesListDialog_ = new TVerkaufsListeForm(context.dialogs, context.locale, this);

    // Connected after the day picker has received today's date, so that setting up the page does
    // not start a refill. The lambda needs "this->" because the constructor's parameter hides the
    // method context().
    const auto refillLists = context.command([this] { this->context().ListRezepte(); });
    connect(groupFilter, &QComboBox::currentIndexChanged, this, refillLists);
    connect(dayPicker, &DatePicker::dateChanged, this, refillLists);
}

// Creates the calendar and the portion field that VerkaufBtnClick() reads, so the constructor must
// call it before a command can run.
QWidget* VerkaeufePage::createRecordingPanel() {
    auto* panel = new QWidget(this);
    calendar = new QCalendarWidget(panel);
    calendar->setObjectName(QStringLiteral("MonthCalendar1"));
    calendar->setLocale(context().locale);
    // Keeps the user from choosing a day outside firstDay() to lastDay(), so a sale is recorded
    // for a day within that range.
    calendar->setDateRange(firstDay(), lastDay());
    calendar->setSelectedDate(QDate::currentDate());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* calendarLabel =
        new QLabel(QStringLiteral("Datum anklicken auf das Sie die Abverkäufe erfassen wollen:"), panel);
    calendarLabel->setBuddy(calendar);

    // The lower bound rules out a sale of 0 portions; the upper one, 100000000, lies below the
    // largest 32-bit int, 2147483647, so the cast in VerkaufBtnClick() loses nothing.
    portionField = new WholeNumberField(1, 100000000, context().locale, panel);
    portionField->setObjectName(QStringLiteral("PortionEd"));
    auto* portionLabel = new QLabel(QStringLiteral("Verkaufte Portionen:"), panel);
    portionLabel->setBuddy(portionField);
    QPushButton* addButton = commandButton("VerkaufBtn", QStringLiteral("Hinzufügen"), [this] { VerkaufBtnClick(); });
    // Enter in "Verkaufte Portionen" records the sale, as "Hinzufügen" does.
    runOnEnter(*portionField, context().command([this] { VerkaufBtnClick(); }));
    QPushButton* listButton =
        commandButton("VerkaufsListeBtn", QStringLiteral("Verkaufsliste"), [this] { VerkaufsListeBtnClick(); });
    QPushButton* importButton = commandButton("VerkaeufeImportierenBtn", QStringLiteral("Verkäufe importieren..."),
                                              [this] { VerkaeufeImportierenBtnClick(); });
    // The button's name is taken from the button itself, so that the hint follows a change of its
    // text.
    auto* hint = new QLabel(QStringLiteral("Klicken Sie auf ein Gericht in der Liste, geben Sie die verkaufte Menge "
                                           "ein und drücken Sie \"%1\".")
                                .arg(addButton->text()),
                            panel);
    hint->setObjectName(QStringLiteral("HinweisLabel"));
    hint->setWordWrap(true);

    auto* calendarColumn = new QVBoxLayout;
    calendarColumn->addWidget(calendarLabel);
    calendarColumn->addWidget(calendar);
    auto* portionRow = new QHBoxLayout;
    portionRow->addWidget(portionLabel);
    portionRow->addWidget(portionField);
    portionRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(addButton);
    buttonRow->addWidget(listButton);
    buttonRow->addStretch();
    // A row of its own, so that the page stays as narrow as the window allows.
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(importButton);
    importRow->addStretch();
    auto* commandColumn = new QVBoxLayout;
    commandColumn->addStretch();
    commandColumn->addLayout(portionRow);
    commandColumn->addLayout(buttonRow);
    commandColumn->addLayout(importRow);
    commandColumn->addWidget(hint);
    commandColumn->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(calendarColumn);
    layout->addSpacing(24);
    layout->addLayout(commandColumn, 1);
    return panel;
}

int VerkaeufePage::selectedRecipe() const {
    return selectedNrOrTell(*salesList, QStringLiteral("Sie müssen zuerst ein Gericht anklicken."));
}

// A refused sale keeps the portions for another try. A sale for a day still to come is asked about first, as a
// click beside the intended day is easily made.
void VerkaeufePage::VerkaufBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    const QDate day = calendar->selectedDate();
    if (day > QDate::currentDate() && !confirmFutureDay(day))
        return;
    if (context().daten.rezepte[static_cast<std::uint32_t>(nr)].zutatenrezeptur && !confirmBaseRecipeSale(nr))
        return;
    const int portions = static_cast<int>(portionField->value());
    if (context().change([&](Betrieb& betrieb) { return betrieb.run(RecordSale{nr, day, portions}); }).refused())
        return;
    // The list shows the day of "Anzeigen für diesen Tag:", which may be another: the status line names the sale.
    context().status(QStringLiteral("%1 „%2“ am %3 erfasst.")
                         .arg(portionenText(portions), context().daten.rezepte[static_cast<std::uint32_t>(nr)].name,
                              shortDateText(day, context().locale)));
    portionField->setValue(1);
    salesList->selectRowWithNr(nr);
}

bool VerkaeufePage::confirmFutureDay(QDate day) {
    enum { Erfassen, Abbrechen };
    return context().dialogs.choose(context().window, Dialogs::Icon::Question, QStringLiteral("Abverkauf erfassen"),
                                    QStringLiteral("Der %1 liegt in der Zukunft. Trotzdem erfassen?")
                                        .arg(shortDateText(day, context().locale)),
                                    {QStringLiteral("Erfassen"), QStringLiteral("Abbrechen")}, Abbrechen) == Erfassen;
}

// A base recipe goes into other dishes and is seldom sold itself, so a sale of one is asked about first.
bool VerkaeufePage::confirmBaseRecipeSale(int nr) {
    enum { Erfassen, Abbrechen };
    return context().dialogs.choose(
               context().window, Dialogs::Icon::Question, QStringLiteral("Abverkauf erfassen"),
               QStringLiteral("„%1“ ist ein Grundrezept für andere Gerichte und wird sonst nicht verkauft. Trotzdem "
                              "erfassen?")
                   .arg(context().daten.rezepte[static_cast<std::uint32_t>(nr)].name),
               {QStringLiteral("Erfassen"), QStringLiteral("Abbrechen")}, Abbrechen) == Erfassen;
}

void VerkaeufePage::VerkaufsListeBtnClick() {
    const int nr = selectedRecipe();
    if (nr < 0)
        return;
    const Datenbestand& daten = context().daten;
    if (static_cast<std::uint32_t>(nr) >= daten.rezepte.count())
        return;
    salesListDialog_->fill(verkaufslisteTabelle(daten.rezepte[static_cast<std::uint32_t>(nr)], context().locale));
    // The dialog shows its deletions at once; the data takes them when it closes.
    QList<int> deleted;
    salesListDialog_->setDeleteRecord([&deleted](int position) { deleted.append(position); });
    context().dialogs.exec(*salesListDialog_);
    salesListDialog_->setDeleteRecord({});
    context().change([nr, &deleted](Betrieb& betrieb) { return betrieb.run(DeleteSales{nr, deleted}); });
    salesList->selectRowWithNr(nr);
}

// The file is read against the data as it is, previewed, and recorded as one step only when the user agrees.
void VerkaeufePage::VerkaeufeImportierenBtnClick() {
    const QString fname = context().dialogs.openFileName(context().window, {QStringLiteral("Verkäufe (*.csv *.txt)"),
                                                                            QStringLiteral("csv"),
                                                                            false,
                                                                            {},
                                                                            QStringLiteral("Verkäufe importieren")});
    if (fname.isEmpty())
        return;
    const std::optional<QByteArray> bytes = context().readInput(fname);
    if (!bytes)
        return;
    const SalesImport import = readSalesImport(*bytes, context().daten);
    SalesImportDialog preview(import, context().daten, context().locale, context().window);
    if (context().dialogs.exec(preview) != QDialog::Accepted)
        return;
    const bool recordableOnly = preview.recordableOnly();
    if (context()
            .change([&import, recordableOnly](Betrieb& betrieb) {
                return recordableOnly ? betrieb.run(ImportRecordableSales{import}) : betrieb.run(ImportSales{import});
            })
            .refused())
        return;
    context().status(importedText(import, recordableOnly));
}

void VerkaeufePage::showDay(QDate day) {
    calendar->setSelectedDate(day);
    dayPicker->setDate(day);
}

// The selected recipe's row stays selected where the refilled list still shows it.
void VerkaeufePage::refill() {
    QStringList marks = recipeMarks(context().daten);
    const int kept = followedNr(salesList->selectedNr(), shownRecipes, marks);
    salesList->setTable(
        verkaeufeTabelle(context().daten, groupFilter->currentIndex(), dayPicker->date(), context().locale));
    groupFilter->refill(context().daten.gruppen);
    shownRecipes = std::move(marks);
    if (kept >= 0)
        salesList->selectRowWithNr(kept);
}

std::optional<TablePrintout> VerkaeufePage::printout() const {
    // Prints the rows as the list shows them now. The second part, where the menu analysis puts
    // its description, stays empty.
    return TablePrintout{listTitle(ListKind::Verkaeufe), {}, salesList->listModel().tableAsShown()};
}

} // namespace tw
