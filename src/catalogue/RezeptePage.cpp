#include "catalogue/RezeptePage.h"

#include "catalogue/GroupFilterBox.h"
#include "catalogue/ReportListView.h"
#include "catalogue/SearchBar.h"
#include "catalogue/lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tw {

RezeptePage::RezeptePage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), groupFilter(new GroupFilterBox(this)),
      recipeList(new ReportListView(context.locale, this)) {
    groupFilter->setObjectName(QStringLiteral("FilterCombo"));
    recipeList->setObjectName(QStringLiteral("ListView2"));
    recipeList->setTable({rezepteSpalten(), {}});
    auto* search = new SearchBar(*recipeList, {"SuchEd2", "SuchBtn2", "WeiterSuchenBtn2"}, this);

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), this);
    filterLabel->setBuddy(groupFilter);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(groupFilter);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(recipeList);
    layout->addWidget(search);

    connect(groupFilter, &QComboBox::currentIndexChanged, this,
            context.command([this] { this->context().ListRezepte(); }));
}

void RezeptePage::refill() {
    recipeList->setTable(rezepteTabelle(context().daten, groupFilter->currentIndex(), context().locale));
    groupFilter->refill(context().daten.gruppen);
}

std::optional<TablePrintout> RezeptePage::printout() const {
    return TablePrintout{QStringLiteral("Rezepte"), {}, recipeList->listModel().tableAsShown()};
}

} // namespace tw
