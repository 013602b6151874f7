// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/allergens/allergenimport.h"
#include "engine/model/datenbestand.h"

#include <QDialog>
#include <QLocale>

class QListWidget;
class QPushButton;

namespace tw {

class ReportListView;

// The preview of "Allergene importieren...": each ingredient the allergen list names with its codes before and
// after, and above them every bad line. "Übernehmen" (accept) is enabled only when no line is bad and a line
// names an ingredient, since one bad line refuses the whole file; "Abbrechen" changes nothing.
class AllergenImportDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllergenImportDialog)

public:
    AllergenImportDialog(const AllergenImport& import, const Datenbestand& daten, const QLocale& locale,
                         QWidget* parent = nullptr);

    ReportListView& updates() const { return *updates_; }
    QListWidget& problems() const { return *problems_; }
    QPushButton& applyButton() const { return *applyButton_; }

private:
    ReportListView* updates_ = nullptr;
    QListWidget* problems_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};

} // namespace tw
