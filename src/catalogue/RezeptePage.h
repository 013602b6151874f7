#pragma once

#include "app/TabPage.h"

namespace tw {

class GroupFilterBox;
class ReportListView;

// The tab "Rezepte": the recipes with their per-portion figures, a group filter and a search.
class RezeptePage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezeptePage)

public:
    explicit RezeptePage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    std::optional<TablePrintout> printout() const override;

private:
    GroupFilterBox* groupFilter = nullptr;
    ReportListView* recipeList = nullptr;
};

} // namespace tw
