// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/catalogue/ingredientedits.h"
#include "engine/model/allergencodes.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tw {

class AllergenGrid;
class DecimalField;

// The ingredient dialog "Zutat bearbeiten": name, supplier, group, unit, amount, price and the ingredient's allergens
// and additives. It is filled from values
// and read back as values; the commands that show it store them.
class TZutatForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZutatForm)

public:
    explicit TZutatForm(const QLocale& locale, QWidget* parent = nullptr);

    // Shows the values, with the choices as the lists of the three drop-downs.
    void fill(const IngredientValues& values, const IngredientChoices& choices);
    IngredientValues values() const;
    void setAllergens(const AllergenSet& codes);
    AllergenSet allergens() const;
    AllergenGrid* allergenGrid() const { return allergenGrid_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* choiceBox(const char* objectName);
    void FormShow();

    QLineEdit* nameField = nullptr;
    QComboBox* supplierBox = nullptr;
    QComboBox* groupBox = nullptr;
    QComboBox* unitBox = nullptr;
    DecimalField* amountField = nullptr;
    DecimalField* priceField = nullptr;
    AllergenGrid* allergenGrid_ = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace tw
