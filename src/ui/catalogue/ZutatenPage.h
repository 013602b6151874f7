// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/TabPage.h"

class QPushButton;

namespace tw {

class CsvImportBar;
class ReportListView;
class TZutatForm;

// The tab "Zutaten": the ingredient catalogue with its search and the commands that add, change and delete
// ingredients through the dialog "Zutat bearbeiten", and a supplier's price list checked before it is applied.
class ZutatenPage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZutatenPage)

public:
    explicit ZutatenPage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    unsigned shows() const override { return Change::Catalogue; }
    std::optional<TablePrintout> printout() const override;

private:
    void NewZutatBtnClick();
    void ZutatEditBtnClick();
    void ListView1DblClick();
    void DelZutatBtnClick();
    void PreislisteBtnClick();
    void AllergeneImportBtnClick();

    // The catalogue index of the selected row, or −1 after telling the user to select one first.
    int selectedIngredient() const;

    ReportListView* ingredientList = nullptr;
    TZutatForm* zutatForm = nullptr;
    CsvImportBar* importBar = nullptr;
};

} // namespace tw
