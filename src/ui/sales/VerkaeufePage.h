// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/TabPage.h"

#include <QDate>
#include <QStringList>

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
    unsigned shows() const override { return Change::Recipes | Change::Sales | Change::Groups; }
    std::optional<TablePrintout> printout() const override;

    TVerkaufsListeForm& salesListDialog() const { return *salesListDialog_; }
    // Shows the sales of `day` and puts the calendar on it.
    void showDay(QDate day);

    void VerkaufBtnClick();
    void VerkaufsListeBtnClick();
    void VerkaeufeImportierenBtnClick();

private:
    QWidget* createRecordingPanel();
    // The "Nr" of the selected recipe row, or −1 after telling the user to choose one.
    int selectedRecipe() const;
    // Whether the user records a sale for `day`, which lies in the future.
    bool confirmFutureDay(QDate day);
    bool confirmBaseRecipeSale(int nr);

    GroupFilterBox* groupFilter = nullptr;
    DatePicker* dayPicker = nullptr;
    ReportListView* salesList = nullptr;
    QCalendarWidget* calendar = nullptr;
    WholeNumberField* portionField = nullptr;
    TVerkaufsListeForm* salesListDialog_ = nullptr;
    // The recipes as the list was last filled from, by "Nr", to follow the selected one through a refill.
    QStringList shownRecipes;
};

} // namespace tw
