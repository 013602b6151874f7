// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/MarginVarianceView.h"

#include "engine/sales/marginvariance.h"
#include "engine/tables/listtitles.h"
#include "ui/kit/PageContext.h"
#include "ui/kit/ReportListView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tw {

// Shows one evaluation range as a sentence above a margin table and hands both over for printing.
// The constructor builds empty widgets; fill() computes the rows once and derives both the
// sentence and the table from them, and printout() reads back what the widgets hold, so fill() has
// to succeed before there is anything to print. The context is kept by reference and must outlive
// the view.
MarginVarianceView::MarginVarianceView(const PageContext& pageContext, QWidget* parent)
    : QWidget(parent), context(pageContext) {
    sentenceLabel = new QLabel(this);
    sentenceLabel->setObjectName(QStringLiteral("MarginSentence"));
    sentenceLabel->setWordWrap(true);
    table = new ReportListView(context.locale, this);
    context.runCommandsOf(*table);
    table->setObjectName(QStringLiteral("MarginList"));
    table->setSortable(false);
    table->setColumnsFitCells(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sentenceLabel);
    layout->addWidget(table, 1);
}

void MarginVarianceView::fill(const EvaluationRange& range) {
    const std::optional<QList<DbAbweichung>> zeilen = dbAbweichungen(context.daten, range.start, range.ende);
    if (!zeilen)
        return;
    description = dbAbweichungsBeschreibung(range.start, range.ende, context.locale);
    // The sentence is made from row 0, so the list must hold at least one row here.
    sentenceLabel->setText(dbAbweichungsSatz(zeilen->first(), context.locale));
    table->setTable(dbAbweichungsTabelle(context.daten, *zeilen, context.locale));
}

QString MarginVarianceView::sentence() const {
    return sentenceLabel->text();
}

TablePrintout MarginVarianceView::printout() const {
    return {listTitle(ListKind::DbAbweichung), {description, sentence()}, table->listModel().tableAsShown()};
}

} // namespace tw
