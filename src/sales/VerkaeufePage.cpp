/*
 * Shows the sales of one day in a list, narrowed by a group filter and searched from a bar below.
 * A change of the group or the day does not touch the list itself: it runs ListRezepte as a
 * command of the context. The table is built in refill, which reads both controls at that moment.
 */
#include "sales/VerkaeufePage.h"

#include "app/DatePicker.h"
#include "catalogue/GroupFilterBox.h"
#include "catalogue/ReportListView.h"
#include "catalogue/SearchBar.h"
#include "catalogue/lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tw {

VerkaeufePage::VerkaeufePage(const PageContext& context, QWidget* parent)
    : TabPage(context, parent), groupFilter(new GroupFilterBox(this)), dayPicker(new DatePicker(context.locale, this)),
      salesList(new ReportListView(context.locale, this)) {
    groupFilter->setObjectName(QStringLiteral("FilterCombo2"));
    dayPicker->setObjectName(QStringLiteral("DateTimePicker3"));
    dayPicker->setDate(QDate::currentDate());
    salesList->setObjectName(QStringLiteral("ListView3"));
    salesList->setTable({verkaeufeSpalten(), {}});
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(salesList);
    layout->addWidget(search);

    // Connected only after setDate above, so that setting today's date does not run the command
    // while the page is still being built.
    const auto refillLists = context.command([this] { this->context().ListRezepte(); });
    connect(groupFilter, &QComboBox::currentIndexChanged, this, refillLists);
    connect(dayPicker, &QDateEdit::dateChanged, this, refillLists);
}

void VerkaeufePage::refill() {
    // The filter's position is read for the table before the box is filled again with the group
    // names.
    salesList->setTable(
        verkaeufeTabelle(context().daten, groupFilter->currentIndex(), dayPicker->date(), context().locale));
    groupFilter->refill(context().daten.gruppen);
}

std::optional<TablePrintout> VerkaeufePage::printout() const {
    // Taken from the list's model, not worked out again from the records.
    return TablePrintout{QStringLiteral("Abverkäufe"), {}, salesList->listModel().tableAsShown()};
}

} // namespace tw
