#pragma once

#include "app/TabPage.h"

namespace tw {

class DatePicker;
class GroupFilterBox;
class ReportListView;

// The tab "Verkäufe": the day, month and year sales of each recipe for a chosen day, a group filter and a search.
class VerkaeufePage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VerkaeufePage)

public:
    explicit VerkaeufePage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    std::optional<TablePrintout> printout() const override;

private:
    GroupFilterBox* groupFilter = nullptr;
    DatePicker* dayPicker = nullptr;
    ReportListView* salesList = nullptr;
};

} // namespace tw
