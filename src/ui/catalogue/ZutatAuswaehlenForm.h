// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace tw {

class DecimalField;
class Dialogs;
class ReportListView;
class SearchBar;

// "Zutat auswählen": the user picks one ingredient of the catalogue for a recipe line and enters the amount used
// and the weight loss. Created once and reused, so the list keeps its sort order and the search its text; the
// rows and the two number fields are set by each use. "OK" closes only with a chosen ingredient and an amount
// above 0, and tells the user otherwise.
class TZutatAuswaehlenForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZutatAuswaehlenForm)

public:
    TZutatAuswaehlenForm(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);

    // Refills the list from the ingredient list (its columns as on the "Zutaten" tab), shown in the chooser's sort
    // order with no row selected.
    void setZutaten(const TextTable& zutatenliste);
    // Selects the ingredient whose "Nr" is `nr` wherever the list shows it; without such a row none is selected.
    bool selectZutat(int nr);

    void setMenge(double menge);
    void setGewichtsverlust(double prozent);

    // The chosen ingredient's "Nr", or −1.
    int selectedNr() const;
    // The chosen row's cells (AuswahlSpalte: Name, Gruppe, Preis, Menge, Einheit, Nr); empty without a choice.
    QStringList selectedRow() const;
    // "Menge:" and "Gewichtsverlust in %:" as shown.
    QString mengeText() const;
    QString gewichtsverlustText() const;

    ReportListView& list() const { return *list_; }

private:
    void showSelectedZutat();
    void acceptIfComplete();

    Dialogs& dialogs_;
    QLocale locale_;
    QLineEdit* name_ = nullptr;
    DecimalField* menge_ = nullptr;
    DecimalField* gewichtsverlust_ = nullptr;
    QLineEdit* einkaufspreis_ = nullptr;
    QLineEdit* einkaufsmenge_ = nullptr;
    QLineEdit* einheit_ = nullptr;
    ReportListView* list_ = nullptr;
    SearchBar* search_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace tw
