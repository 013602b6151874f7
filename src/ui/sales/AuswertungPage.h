// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/sales/evaluationrange.h"
#include "engine/tables/texttable.h"
#include "ui/kit/TabPage.h"

class QComboBox;
class QRadioButton;
class QTabWidget;

namespace tw {

class DatePicker;
class DiagramBox;
class MarginVarianceView;
class MenuAnalysisView;
class ReportListView;

// The tab "Auswertung": the sales evaluated month by month over a date range for one key figure, as a table and as
// a bar diagram of one row, and over the same range and mode the menu analysis and the margin variance. It is rebuilt
// when the tab is shown and when one of its controls changes, not by the refill of the main lists.
class AuswertungPage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuswertungPage)

public:
    explicit AuswertungPage(const PageContext& context, QWidget* parent = nullptr);

    // A change of the data rebuilds the evaluation while it is shown; a hidden one is rebuilt when it is shown.
    void refill() override;
    unsigned shows() const override { return Change::Recipes | Change::Sales | Change::Groups; }
    std::optional<TablePrintout> printout() const override;
    // The table or, while the diagram is shown, the diagram; on an analysis's sub-page what it shows.
    std::optional<PrintJob> printJob() const override;
    // The list that "Exportieren als CSV..." writes: the table or the shown analysis's list.
    const ReportListView& shownList() const;

    // Rebuilds what the shown sub-page shows (the table and the diagram, or an analysis); does nothing while the start
    // lies after the end.
    void FillAuswertung();
    // Sets the range and rebuilds.
    void showRange(EvaluationRange range);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createControls();
    void showDiagram();
    void DateTimePicker1Change();
    void DateTimePicker2Change();
    // Moves the other date when the one just set passed it, then rebuilds.
    void keepInOrder(SetDate set);

    QComboBox* kennzahlBox = nullptr;
    QRadioButton* originalButton = nullptr;
    QRadioButton* simulationButton = nullptr;
    DatePicker* startPicker = nullptr;
    DatePicker* endPicker = nullptr;
    QComboBox* groupBox = nullptr;
    QTabWidget* views = nullptr;
    ReportListView* table = nullptr;
    DiagramBox* diagram = nullptr;
    MenuAnalysisView* menuView = nullptr;
    MarginVarianceView* marginView = nullptr;
    // What the table shows (key figure, range, mode), taken when it was built.
    QString description;
};

} // namespace tw
