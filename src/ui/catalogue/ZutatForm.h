#pragma once

#include "engine/catalogue/ingredientedits.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tw {

class DecimalField;

// The ingredient dialog "Zutat bearbeiten": name, supplier, group, unit, amount and price. It is filled from values
// and read back as values; the commands that show it store them.
class TZutatForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZutatForm)

public:
    explicit TZutatForm(const QLocale& locale, QWidget* parent = nullptr);

    // Shows the values, with the choices as the lists of the three drop-downs.
    void fill(const IngredientValues& values, const IngredientChoices& choices);
    IngredientValues values() const;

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
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace tw
