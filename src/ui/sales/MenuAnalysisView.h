// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/sales/evaluationrange.h"
#include "painting/listprinter.h"
#include "painting/printjob.h"

#include <QWidget>

class QComboBox;
class QTabWidget;

namespace tw {

struct PageContext;
class ReportListView;
class ScatterBox;

// The sub-page "Menü-Analyse" of "Auswertung": the recipes of the chosen menu with their portions, margins and
// classes, as a sortable list and as a scatter chart.
class MenuAnalysisView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuAnalysisView)

public:
    MenuAnalysisView(const PageContext& context, QWidget* parent = nullptr);

    // Rebuilds the list and the chart for the range and mode; nothing while the start lies after the end.
    void fill(const EvaluationRange& range, bool simulation);

    const ReportListView& list() const { return *table; }
    TablePrintout printout() const;
    // The list or, while the chart is shown, the chart.
    PrintJob printJob() const;

private:
    const PageContext& context;
    QComboBox* filterBox = nullptr;
    QTabWidget* views = nullptr;
    ReportListView* table = nullptr;
    ScatterBox* chart = nullptr;
    EvaluationRange shownRange;
    bool shownSimulation = false;
    QString description;
};

} // namespace tw
