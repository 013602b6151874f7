// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/rezeptentwurf.h"
#include "engine/model/allergencodes.h"
#include "painting/recipeprintouts.h"
#include "ui/kit/TabPage.h"

class QPushButton;

namespace tw {

class GroupFilterBox;
class ReportListView;
class TCalcAmountsForm;
class TRezeptForm;
class TZeigeBildForm;
class TZutatAuswaehlenForm;

// The tab "Rezepte": the recipes with their per-portion figures, a group filter and a search.
class RezeptePage final : public TabPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezeptePage)

public:
    explicit RezeptePage(const PageContext& context, QWidget* parent = nullptr);

    void refill() override;
    // The recipes' figures follow the ingredients' prices and the groups' rates.
    unsigned shows() const override { return Change::Catalogue | Change::Recipes | Change::Groups; }
    std::optional<TablePrintout> printout() const override;

    TRezeptForm& editor() const { return *editor_; }
    TZutatAuswaehlenForm& chooser() const { return *chooser_; }

    void NewRezeptBtnClick();
    void EditRezeptBtnClick();
    void RezeptKopieBtnClick();
    void DelRezeptBtmClick();
    void ArchivRezeptBtnClick();
    void ZurueckholenBtnClick();

private:
    // The "Nr" of the selected recipe row, or −1 after telling the user to choose one.
    int selectedRecipe() const;
    const TRezeptRec& recipe(int nr) const;
    // Shows the editor filled with `entwurf`; true when the user confirmed with OK.
    bool edit(RezeptEntwurf entwurf, const AllergenSet& added);
    // Adds the editor's recipe as a new one ("Neu...", "Kopieren...").
    void addEditedRecipe();
    // Adds a line to the editor (`line` −1) or changes one through the ingredient chooser.
    void chooseLine(int line);
    void showPicture();
    void calculateAmounts();
    // Prints a recipe or calculation printout of the fields and lines a dialog shows.
    using RecipePrintout = TablePrintout (*)(const RecipeFields&, const TextTable&, const QLocale&);
    void printRecipe(RecipePrintout make, const RecipeFields& fields, const TextTable& lines);
    using AllergenPrintout = TablePrintout (*)(const Datenbestand&, int, const QLocale&);
    void printAllergens(AllergenPrintout make);

    // Whether to delete the recipe, which has sales, or to archive it instead; false when the user keeps it.
    bool deleteRecipeWithSales(int nr);
    void archive(int nr);

    GroupFilterBox* groupFilter = nullptr;
    ReportListView* recipeList = nullptr;
    // "Archivieren" shows with the recipes in use, "Zurückholen" with the archived ones.
    QPushButton* archiveButton = nullptr;
    QPushButton* restoreButton = nullptr;
    TRezeptForm* editor_ = nullptr;
    TZutatAuswaehlenForm* chooser_ = nullptr;
    // The recipe the editor shows: its index, or the index after the last for a new one or a copy.
    int editedRecipe_ = 0;
    TZeigeBildForm* pictureViewer = nullptr;
    TCalcAmountsForm* amountsDialog = nullptr;
};

} // namespace tw
