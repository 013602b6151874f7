// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/AuswertungPage.h"

#include "engine/catalogue/lists.h"
#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/evaluationrange.h"
#include "engine/tables/listtitles.h"
#include "painting/diagramdata.h"
#include "ui/csv/CsvExportDialog.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/ReportListView.h"
#include "ui/sales/DiagramBox.h"
#include "ui/sales/MarginVarianceView.h"
#include "ui/sales/MenuAnalysisView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tw {

// Evaluates sales over a date range and shows the result on four sub-pages that share one set of
// controls. Changes of key figure, mode, date or sub-page end in FillAuswertung, which reads the
// controls afresh and rebuilds only the sub-page shown. Table and diagram are built together, the
// diagram from the rows the table holds. Printing and CSV export also ask which sub-page is
// current, so a new sub-page has to be considered in those methods as well.
AuswertungPage::AuswertungPage(const PageContext& context, QWidget* parent) : TabPage(context, parent) {
    table = new ReportListView(context.locale, this);
    context.runCommandsOf(*table);
    table->setObjectName(QStringLiteral("ListView4"));
    table->setSortable(false);
    table->setColumnsFitCells(true);
    diagram = new DiagramBox(context.locale, this);
    diagram->setObjectName(QStringLiteral("PaintBox1"));
    views = new QTabWidget(this);
    views->setObjectName(QStringLiteral("PageControl2"));
    views->addTab(table, QStringLiteral("Tabellarische Auswertung"));
    views->addTab(diagram, QStringLiteral("Graphische Auswertung"));
    menuView = new MenuAnalysisView(this->context(), this);
    menuView->setObjectName(QStringLiteral("MenuAnalysis"));
    views->addTab(menuView, QStringLiteral("Menü-Analyse"));
    marginView = new MarginVarianceView(this->context(), this);
    marginView->setObjectName(QStringLiteral("MarginVariance"));
    views->addTab(marginView, QStringLiteral("DB-Abweichung"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createControls());
    layout->addWidget(views, 1);

    // Connected last, because adding the first tab and setting the starting dates emit the same
    // signals and would start a rebuild of a half-built page.
    const auto fill = context.command([this] { FillAuswertung(); });
    connect(kennzahlBox, &QComboBox::currentIndexChanged, this, fill);
    // clicked comes only from the button pressed; toggled would come from both buttons of the pair
    // and rebuild twice.
    connect(originalButton, &QRadioButton::clicked, this, fill);
    connect(simulationButton, &QRadioButton::clicked, this, fill);
    connect(startPicker, &DatePicker::dateChanged, this, context.command([this] { DateTimePicker1Change(); }));
    connect(endPicker, &DatePicker::dateChanged, this, context.command([this] { DateTimePicker2Change(); }));
    // Another group needs no new evaluation, only a new diagram from the table already built.
    connect(groupBox, &QComboBox::currentIndexChanged, this, context.command([this] { showDiagram(); }));
    connect(views, &QTabWidget::currentChanged, this, fill);
}

// Creates the controls that the constructor connects afterwards, so it has to run before those
// connections are made.
QWidget* AuswertungPage::createControls() {
    auto* panel = new QWidget(this);
    kennzahlBox = new QComboBox(panel);
    kennzahlBox->setObjectName(QStringLiteral("KennzahlCombo"));
    kennzahlBox->addItems(kennzahlNamen());
    originalButton = new QRadioButton(
        QStringLiteral("Originaldaten (Ist-Darstellung: verwendet die beim jeweiligen Abverkauf gültigen Werte)"),
        panel);
    originalButton->setObjectName(QStringLiteral("OriginalCheck"));
    // Both radio buttons have the panel as parent, which makes them exclusive; reading
    // simulationButton alone therefore tells the mode.
    originalButton->setChecked(true);
    simulationButton = new QRadioButton(
        QStringLiteral("aktulle Einstellungen (Simulation: wendet die derzeit eingestellten Werte auf alle Abverkäufe "
                       "an)"),
        panel);
    simulationButton->setObjectName(QStringLiteral("SimulationCheck"));
    startPicker = new DatePicker(context().locale, panel);
    startPicker->setObjectName(QStringLiteral("DateTimePicker1"));
    endPicker = new DatePicker(context().locale, panel);
    endPicker->setObjectName(QStringLiteral("DateTimePicker2"));
    const EvaluationRange starting = startingRange(QDate::currentDate());
    startPicker->setDate(starting.start);
    endPicker->setDate(starting.ende);
    groupBox = new QComboBox(panel);
    groupBox->setObjectName(QStringLiteral("GruppeBox"));
    groupBox->setMaxVisibleItems(20);
    groupBox->setMinimumContentsLength(24);
    groupBox->addItems(filterEntries(context().daten.gruppen));

    const auto label = [panel](const QString& text, QWidget* buddy) {
        auto* made = new QLabel(text, panel);
        made->setBuddy(buddy);
        return made;
    };
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(label(QStringLiteral("Kennzahl:"), kennzahlBox));
    firstRow->addWidget(kennzahlBox);
    firstRow->addSpacing(24);
    firstRow->addWidget(label(QStringLiteral("Start:"), startPicker));
    firstRow->addWidget(startPicker);
    firstRow->addSpacing(12);
    firstRow->addWidget(label(QStringLiteral("Ende:"), endPicker));
    firstRow->addWidget(endPicker);
    firstRow->addStretch();
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(label(QStringLiteral("Gruppe für graphische Darstellung:"), groupBox));
    groupRow->addWidget(groupBox);
    groupRow->addStretch();
    auto* csvButton = new QPushButton(QStringLiteral("Exportieren als CSV..."), panel);
    csvButton->setObjectName(QStringLiteral("BitBtn3"));
    // The list is looked up at the click, so the export follows the sub-page shown at that moment.
    connect(csvButton, &QPushButton::clicked, this,
            context().command([this] { CsvExportDialog::of(*context().window).exportList(context(), shownList()); }));
    groupRow->addWidget(csvButton);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(firstRow);
    layout->addWidget(originalButton);
    layout->addWidget(simulationButton);
    layout->addLayout(groupRow);
    return panel;
}

void AuswertungPage::refill() {
    if (isVisible())
        FillAuswertung();
}

void AuswertungPage::FillAuswertung() {
    const QDate start = startPicker->date();
    const QDate ende = endPicker->date();
    const int kennzahl = kennzahlBox->currentIndex();
    const bool simulation = simulationButton->isChecked();
    // Table, diagram and description stay as they were. A range of a single day, with start equal
    // to end, passes.
    if (start > ende)
        return;
    description = auswertungsBeschreibung(kennzahl, start, ende, simulation, context().locale);
    // The row selector follows renamed groups; the chosen row stays.
    const QStringList rows = filterEntries(context().daten.gruppen);
    // Only the texts are replaced. Clearing and refilling the box would lose the chosen index and
    // emit currentIndexChanged, which redraws the diagram. The loop ends at the shorter of the two
    // lists.
    for (int i = 0; i < rows.size() && i < groupBox->count(); ++i)
        groupBox->setItemText(i, rows[i]);
    // Only the sub-page shown is rebuilt; showing another rebuilds that one.
    if (views->currentWidget() == menuView) {
        menuView->fill({start, ende}, simulation);
    } else if (views->currentWidget() == marginView) {
        marginView->fill({start, ende});
    } else if (std::optional<TextTable> built =
                   auswertungsTabelle(context().daten, start, ende, kennzahl, simulation, context().locale)) {
        // The order matters, as showDiagram reads the rows back from the table. Both the table's
        // and the diagram's sub-page come here; when no table is built, both keep what they
        // showed.
        table->setTable(std::move(*built));
        showDiagram();
    }
}

void AuswertungPage::showDiagram() {
    diagram->setDiagram(diagramData(table->listModel().table(), groupBox->currentIndex(), kennzahlBox->currentIndex(),
                                    description, context().locale));
}

void AuswertungPage::DateTimePicker1Change() {
    keepInOrder(SetDate::Start);
}

void AuswertungPage::DateTimePicker2Change() {
    keepInOrder(SetDate::Ende);
}

void AuswertungPage::keepInOrder(SetDate set) {
    // The argument says which date the user just set, and that one wins: if the start is moved to
    // 10 May while the end is 30 April, the end gives way.
    showRange(keptInOrder({startPicker->date(), endPicker->date()}, set));
}

void AuswertungPage::showRange(EvaluationRange range) {
    // Without the blockers, going from January–March to June–August would set June first, and its
    // handler would see an end in March and move it. Blocking also leaves one rebuild at the end
    // instead of one for each date.
    const QSignalBlocker startBlocker(startPicker);
    const QSignalBlocker endBlocker(endPicker);
    startPicker->setDate(range.start);
    endPicker->setDate(range.ende);
    FillAuswertung();
}

// Showing the tab rebuilds the evaluation; the window coming back from the task bar does not.
void AuswertungPage::showEvent(QShowEvent* event) {
    TabPage::showEvent(event);
    // The constructor fills nothing, so the first show is also what builds the evaluation for the
    // first time.
    if (!event->spontaneous())
        context().run([this] { FillAuswertung(); });
}

std::optional<TablePrintout> AuswertungPage::printout() const {
    if (views->currentWidget() == menuView)
        return menuView->printout();
    if (views->currentWidget() == marginView)
        return marginView->printout();
    // Reached for the diagram's sub-page too, whose list is the table. The rows are taken as
    // shown, under the description set by the last rebuild.
    return TablePrintout{listTitle(ListKind::Auswertung), {description}, table->listModel().tableAsShown()};
}

std::optional<PrintJob> AuswertungPage::printJob() const {
    // Has to be asked before the base class, which would print the table for this sub-page.
    if (views->currentWidget() == diagram)
        return diagramPrintJob(diagram->diagram(), context().locale);
    if (views->currentWidget() == menuView)
        return menuView->printJob();
    // The base class calls the virtual printout, so the margin variance gets its own list there
    // and the table's sub-page gets the table.
    return TabPage::printJob();
}

// The result refers to a widget that belongs to the page or one of its views, so it must not be
// kept beyond the page's life.
const ReportListView& AuswertungPage::shownList() const {
    if (views->currentWidget() == menuView)
        return menuView->list();
    if (views->currentWidget() == marginView)
        return marginView->list();
    return *table;
}

} // namespace tw
