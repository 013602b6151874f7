// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/MenuAnalysisView.h"

#include "engine/model/groupselector.h"
#include "engine/sales/menuanalysis.h"
#include "engine/tables/listtitles.h"
#include "painting/scatterpainter.h"
#include "ui/kit/PageContext.h"
#include "ui/kit/ReportListView.h"
#include "ui/sales/ScatterBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tw {

// Analyses the recipes of one chosen menu over a range and shows the result as a list and a
// scatter chart on two tabs. The owner supplies range and mode through fill(), which remembers
// them; a change of the filter calls fill() again with the remembered values. One analysis feeds
// both tabs, and one description serves the chart and the printed list. What printJob() prints
// depends on the tab in front.
MenuAnalysisView::MenuAnalysisView(const PageContext& pageContext, QWidget* parent)
    : QWidget(parent), context(pageContext) {
    filterBox = new QComboBox(this);
    filterBox->setObjectName(QStringLiteral("MenuFilterBox"));
    filterBox->setMaxVisibleItems(20);
    filterBox->setMinimumContentsLength(24);
    filterBox->addItems(filterEntries(context.daten.gruppen));
    // Set before the connection below exists, so choosing the start filter does not run fill()
    // with a range nobody has given yet.
    filterBox->setCurrentIndex(menuStartFilter);
    auto* label = new QLabel(QStringLiteral("Menü:"), this);
    label->setBuddy(filterBox);

    table = new ReportListView(context.locale, this);
    context.runCommandsOf(*table);
    table->setObjectName(QStringLiteral("MenuList"));
    table->setColumnsFitCells(true);
    // Largest "DB gesamt" first, as a first click on its header sorts.
    table->setTable(TextTable{menuTabelle(context.daten, MenuAnalyse{}, context.locale).columns, {}});
    table->clickColumn(MenuSpalte::DbGesamt);
    chart = new ScatterBox(context.locale, this);
    chart->setObjectName(QStringLiteral("MenuChart"));
    views = new QTabWidget(this);
    views->setObjectName(QStringLiteral("MenuViews"));
    views->addTab(table, QStringLiteral("Liste"));
    views->addTab(chart, QStringLiteral("Streudiagramm"));

    // The menu's filter stands beside the tabs, so that the sub-page needs no more height than the others.
    auto* filterPanel = new QWidget(views);
    auto* filterRow = new QHBoxLayout(filterPanel);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addWidget(label);
    filterRow->addWidget(filterBox);
    views->setCornerWidget(filterPanel, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(views);
    connect(filterBox, &QComboBox::currentIndexChanged, this,
            context.command([this] { fill(shownRange, shownSimulation); }));
}

void MenuAnalysisView::fill(const EvaluationRange& range, bool simulation) {
    // Stored before the range is checked: after a refused range, a filter change tries that same
    // range again and the old list and chart stay.
    shownRange = range;
    shownSimulation = simulation;
    const int filter = filterBox->currentIndex();
    const std::optional<MenuAnalyse> analyse = menuAnalyse(context.daten, range.start, range.ende, filter, simulation);
    if (!analyse)
        return;
    const QStringList entries = filterEntries(context.daten.gruppen);
    // Only the texts change, in place, so renamed groups show up while the chosen index stays and
    // currentIndexChanged does not fire. Clearing and refilling the box would emit it and re-enter
    // fill().
    for (int i = 0; i < entries.size() && i < filterBox->count(); ++i)
        filterBox->setItemText(i, entries[i]);
    description = menuBeschreibung(context.daten, range.start, range.ende, filter, simulation, context.locale);
    table->setTable(menuTabelle(context.daten, *analyse, context.locale));
    chart->setChart(scatterData(context.daten, *analyse, description));
}

// Describes the list even while the chart is in front; printJob() makes that choice.
TablePrintout MenuAnalysisView::printout() const {
    return {listTitle(ListKind::MenuAnalyse), {description}, table->listModel().tableAsShown()};
}

PrintJob MenuAnalysisView::printJob() const {
    if (views->currentWidget() == chart)
        return scatterPrintJob(chart->chart(), context.locale);
    return tablePrintJob(printout(), context.locale);
}

} // namespace tw
