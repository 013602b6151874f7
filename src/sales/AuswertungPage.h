#pragma once

#include "app/TabPage.h"

namespace tw {

// The tab "Auswertung": the monthly evaluation of the sales. It is rebuilt when it is shown or one of its
// controls changes, not by the refill of the main lists.
class AuswertungPage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuswertungPage)

public:
    explicit AuswertungPage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override {}
    std::optional<TablePrintout> printout() const override { return std::nullopt; }
};

} // namespace tw
