// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/sales/salesimport.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class ReportListView;

// The preview of "Verkäufe importieren...": every line of the till's file, in its order, with the gross revenue it
// adds, and above them every line that cannot be recorded and why. "Übernehmen" (accept) is enabled only when every
// line can be recorded; "Nur fehlerfreie Zeilen übernehmen", shown when some cannot, accepts the others alone and is
// enabled while there are any; "Abbrechen" records nothing.
class SalesImportDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalesImportDialog)

public:
    SalesImportDialog(const SalesImport& import, const Datenbestand& daten, const QLocale& locale,
                      QWidget* parent = nullptr);

    ReportListView& lines() const { return *lines_; }
    QListWidget& problems() const { return *problems_; }
    QPushButton& applyButton() const { return *applyButton_; }
    QPushButton& applyRecordableButton() const { return *applyRecordableButton_; }
    // Whether the dialog was accepted with "Nur fehlerfreie Zeilen übernehmen".
    bool recordableOnly() const { return recordableOnly_; }

private:
    ReportListView* lines_ = nullptr;
    QListWidget* problems_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* applyRecordableButton_ = nullptr;
    bool recordableOnly_ = false;
};

} // namespace tw
