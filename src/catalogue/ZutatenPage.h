#pragma once

#include "app/TabPage.h"

namespace tw {

class ReportListView;

// The tab "Zutaten": the ingredient catalogue with its search.
class ZutatenPage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZutatenPage)

public:
    explicit ZutatenPage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    std::optional<TablePrintout> printout() const override;

private:
    ReportListView* ingredientList = nullptr;
};

} // namespace tw
