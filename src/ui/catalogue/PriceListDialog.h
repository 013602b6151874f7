// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/catalogue/pricelist.h"
#include "engine/model/datenbestand.h"

#include <QDialog>
#include <QLocale>
#include <QString>

class QListWidget;
class QPushButton;
class QTabWidget;

namespace tw {

class ReportListView;

// The preview of "Preisliste prüfen...": on two pages the ingredients the price list changes (old and new price,
// amount and price per unit) and the recipes that use them (the recipe list's figures before and after), and above
// them every row that matches no ingredient and is not applied. "Übernehmen" (accept) is enabled when a row matches;
// "Abbrechen" changes nothing. "Drucken" and "Exportieren als CSV..." act on the list shown; their owner connects
// them.
class PriceListDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PriceListDialog)

public:
    enum Page { Ingredients, Recipes };

    PriceListDialog(const PriceList& list, const Datenbestand& daten, const QLocale& locale, QWidget* parent = nullptr);

    ReportListView& ingredients() const { return *ingredients_; }
    ReportListView& recipes() const { return *recipes_; }
    QListWidget& notApplied() const { return *notApplied_; }
    QTabWidget& pages() const { return *pages_; }
    QPushButton& applyButton() const { return *applyButton_; }
    QPushButton& printButton() const { return *printButton_; }
    QPushButton& exportButton() const { return *exportButton_; }

    // The list of the page shown, and the title its printout bears.
    const ReportListView& shownList() const;
    QString shownTitle() const;

private:
    ReportListView* ingredients_ = nullptr;
    ReportListView* recipes_ = nullptr;
    QListWidget* notApplied_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};

} // namespace tw
