// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/sales/evaluationrange.h"
#include "painting/listprinter.h"

#include <QWidget>

class QLabel;

namespace tw {

struct PageContext;
class ReportListView;

// The sub-page "DB-Abweichung" of "Auswertung": for each row of the evaluation, the margin with the stored figures
// and with today's settings and the difference split into its causes, under a sentence on the "Alle" row.
class MarginVarianceView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MarginVarianceView)

public:
    MarginVarianceView(const PageContext& context, QWidget* parent = nullptr);

    // Rebuilds the sentence and the list for the range; nothing while the start lies after the end.
    void fill(const EvaluationRange& range);

    const ReportListView& list() const { return *table; }
    QString sentence() const;
    TablePrintout printout() const;

private:
    const PageContext& context;
    QLabel* sentenceLabel = nullptr;
    ReportListView* table = nullptr;
    QString description;
};

} // namespace tw
