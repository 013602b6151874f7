#pragma once

#include "ui/kit/TabPage.h"

class QCalendarWidget;

namespace tw {

class DatePicker;
class GroupFilterBox;
class ReportListView;
class TVerkaufsListeForm;
class WholeNumberField;

// The tab "Verkäufe": the day, month and year sales of each recipe for a chosen day, a group filter and a search.
class VerkaeufePage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VerkaeufePage)

public:
    explicit VerkaeufePage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    std::optional<TablePrintout> printout() const override;

    TVerkaufsListeForm& salesListDialog() const { return *salesListDialog_; }

    void VerkaufBtnClick();
    void VerkaufsListeBtnClick();

private:
    QWidget* createRecordingPanel();
    // The "Nr" of the selected recipe row, or −1 after telling the user to choose one.
    int selectedRecipe() const;
    // Refills the lists, writes the working copy and selects the recipe's row again.
    void commitAndReselect(int nr);

    GroupFilterBox* groupFilter = nullptr;
    DatePicker* dayPicker = nullptr;
    ReportListView* salesList = nullptr;
    QCalendarWidget* calendar = nullptr;
    WholeNumberField* portionField = nullptr;
    TVerkaufsListeForm* salesListDialog_ = nullptr;
};

} // namespace tw
