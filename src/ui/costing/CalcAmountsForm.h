// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/portionscaling.h"
#include "engine/tables/texttable.h"
#include "painting/recipeprintouts.h"

#include <QDialog>
#include <QLocale>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tw {

class DecimalField;
class ReportListView;

// "Mengen berechnen": the recipe as the editor shows it, scaled to a number of portions: the amount and cost of every
// line and the per-portion figures times the portions. Everything is read-only except the line names, which the
// user may edit in place for the recipe printout. A recipe that uses base recipes can show them as its lines or
// expanded into their ingredients ("Grundrezepte in ihre Zutaten auflösen"), and the printouts follow what is shown.
// Nothing is stored; the dialog is created once and refilled.
class TCalcAmountsForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCalcAmountsForm)

public:
    explicit TCalcAmountsForm(const QLocale& locale, QWidget* parent = nullptr);

    // Fills the dialog with the editor's recipe scaled to the editor's "Portionen:"; `expanded`, for a recipe with
    // base-recipe lines, is the same with their ingredients in their place, shown while the check box is ticked.
    void fill(const ScalingInput& editor, const std::optional<ScalingInput>& expanded = std::nullopt);

    // The fields the printouts read, as shown: "Name:", "Menge in Portionen:" and the seven figures.
    RecipeFields fields() const;
    // The line list as shown, with the names as edited.
    TextTable lineTable() const;

    ReportListView& lineList() const { return *lineList_; }

signals:
    // "Kalkulation drucken" and "Rezept drucken" pressed; the dialog stays open.
    void kalkulationDruckenClicked(const RecipeFields& fields, const TextTable& lineTable);
    void rezeptDruckenClicked(const RecipeFields& fields, const TextTable& lineTable);

private:
    void showLines();
    void PrintKalkBtnClick();
    void BitBtn6Click();

    QLineEdit* name_ = nullptr;
    DecimalField* portionen_ = nullptr;
    ReportListView* lineList_ = nullptr;
    std::array<DecimalField*, Figure::Anzahl> figures_{};
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* printKalk_ = nullptr;
    QPushButton* printRezept_ = nullptr;
    QCheckBox* expand_ = nullptr;
    ScalingInput editor_;
    std::optional<ScalingInput> expanded_;
};

} // namespace tw
