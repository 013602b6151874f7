/*
 * Builds the ingredient tab from a list and a search bar that works on it. The list starts with
 * columns only, and refill replaces its whole table from the current data.
 */
#include "catalogue/ZutatenPage.h"

#include "catalogue/ReportListView.h"
#include "catalogue/SearchBar.h"
#include "catalogue/lists.h"

#include <QVBoxLayout>

namespace tw {

ZutatenPage::ZutatenPage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), ingredientList(new ReportListView(context.locale, this)) {
    ingredientList->setObjectName(QStringLiteral("ListView1"));
    ingredientList->setTable({zutatenSpalten(), {}});
    auto* search = new SearchBar(*ingredientList, {"SuchEd", "SuchenBtn", "WeitersuchenBtn"}, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ingredientList);
    layout->addWidget(search);
}

void ZutatenPage::refill() {
    ingredientList->setTable(zutatenTabelle(context().daten, context().locale));
}

std::optional<TablePrintout> ZutatenPage::printout() const {
    // Uses the table held by the list's model, so changes to the data reach the printout only
    // after a refill.
    return TablePrintout{QStringLiteral("Zutaten"), {}, ingredientList->listModel().tableAsShown()};
}

} // namespace tw
