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
// line can be recorded; "Abbrechen" records nothing.
class SalesImportDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalesImportDialog)

public:
    SalesImportDialog(const SalesImport& import, const Datenbestand& daten, const QLocale& locale,
                      QWidget* parent = nullptr);

    ReportListView& lines() const { return *lines_; }
    QListWidget& problems() const { return *problems_; }
    QPushButton& applyButton() const { return *applyButton_; }

private:
    ReportListView* lines_ = nullptr;
    QListWidget* problems_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};

} // namespace tw
