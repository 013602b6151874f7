// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/portionscaling.h"
#include "engine/costing/rezeptentwurf.h"
#include "engine/model/allergencodes.h"
#include "engine/model/gruppentabelle.h"
#include "ui/kit/Dialogs.h"

#include <QDialog>
#include <QLocale>

#include <array>
#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tw {

class DecimalField;
class FileNameField;
class ReportListView;
class WholeNumberField;

// The recipe editor "Rezept bearbeiten": name, portions, group, description, picture file, actual gross price,
// whether it is a base recipe for other dishes with what it yields, and the lines of one recipe, with the figures per
// portion following every change, and the allergens: those of the lines' ingredients shown, those added by hand
// edited. It shows and edits a recipe draft and never touches the records: a command fills it with a draft, shows it
// and reads the draft back on OK.
class TRezeptForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TRezeptForm)

public:
    TRezeptForm(const Gruppentabelle& gruppen, Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);

    // Shows the draft in every control but "Portionen:" (which keeps its value between uses); a net price the
    // draft cannot work out stays as shown before.
    void fill(RezeptEntwurf entwurf);
    const RezeptEntwurf& draft() const { return draft_; }
    // What "Megen berechnen" scales: the draft and "Portionen:".
    ScalingInput scalingInput() const;

    // The line commands that need the ingredient chooser: the owner adds or changes a line through it.
    void setLineChooser(std::function<void(TRezeptForm& form, int selectedLine)> choose) {
        chooseLine_ = std::move(choose);
    }
    // How the owner works out the codes the draft's lines bring with their ingredients.
    void setLineAllergens(std::function<AllergenSet(const RezeptEntwurf&)> derive) {
        deriveAllergens_ = std::move(derive);
    }
    // The codes added by hand, beyond those of the lines, typed as the lists show codes ("C,G; 2"). OK takes them
    // only when they read.
    void setAddedAllergens(const AllergenSet& codes);
    AllergenSet addedAllergens() const;

    // Replaces the line at `position` (or appends it when `position` is −1).
    void setLine(int position, const EntwurfZeile& zeile);

    ReportListView* lineList() const { return lineList_; }
    // The field of a figure, indexed by Figure.
    DecimalField* figureField(std::size_t figure) const { return figures_.at(figure); }
    WholeNumberField* portionenField() const { return anzahl_; }

    // The buttons whose commands the owner connects: "Megen berechnen", "Zeig das Bild...", and the printouts.
    QPushButton* calcAmountsButton() const { return calcAmounts_; }
    QPushButton* showPictureButton() const { return showPicture_; }
    QPushButton* printCalculationButton() const { return printCalculation_; }
    QPushButton* printRecipeButton() const { return printRecipe_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NewZutatBtnClick();
    void ZutatEditBtnClick();
    void DelZutatBtnClick();
    void moveLine(int step);
    void takePortionen();
    void takeVkBrutto();
    void showLines();
    void showFigures();
    void takeErtrag();
    void showErtrag();
    void showAllergens();
    void acceptWhenCodesRead();
    void createControls();

    const Gruppentabelle& gruppen_;
    Dialogs& dialogs_;
    QLocale locale_;
    std::function<void(TRezeptForm&, int)> chooseLine_;
    std::function<AllergenSet(const RezeptEntwurf&)> deriveAllergens_;
    RezeptEntwurf draft_;

    QLineEdit* name_ = nullptr;
    DecimalField* portionen_ = nullptr;
    QComboBox* gruppe_ = nullptr;
    QPlainTextEdit* beschreibung_ = nullptr;
    QCheckBox* zutatenrezeptur_ = nullptr;
    DecimalField* ertrag_ = nullptr;
    QLineEdit* ertragEinheit_ = nullptr;
    QLabel* ertragWarnung_ = nullptr;
    QPushButton* newLineButton_ = nullptr;
    QPushButton* editLineButton_ = nullptr;
    QPushButton* deleteLineButton_ = nullptr;
    ReportListView* lineList_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    FileNameField* bilddatei_ = nullptr;
    std::array<DecimalField*, Figure::Anzahl> figures_{};
    WholeNumberField* anzahl_ = nullptr;
    QLineEdit* lineAllergens_ = nullptr;
    QLineEdit* addedAllergens_ = nullptr;
    QPushButton* calcAmounts_ = nullptr;
    QPushButton* showPicture_ = nullptr;
    QPushButton* printCalculation_ = nullptr;
    QPushButton* printRecipe_ = nullptr;
};

} // namespace tw
