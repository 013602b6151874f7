// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/datafile.h"

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace tw {

struct PageContext;
class ReportListView;

// The save dialog behind the "Exportieren als CSV..." buttons: one per main window, so that every export offers the
// folder and name chosen last, whichever tab it was on.
class CsvExportDialog final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CsvExportDialog)

public:
    using QObject::QObject;

    // The window's dialog, made on first use.
    static CsvExportDialog& of(QWidget& window);

    // Asks for a file name and writes the list to it; a cancelled dialog writes nothing, and a file that cannot be
    // written is reported in the error box titled "Tellerwerk".
    void exportList(const PageContext& context, const ReportListView& list);
    // Writes the list as the user sees it: every column, the rows in the order shown.
    static FileResult ExportToFile(const ReportListView& listview1, const QString& fname);

    // The file chosen last; empty before the first export.
    const QString& lastPath() const { return lastPath_; }

private:
    QString lastPath_;
};

// The button "Exportieren als CSV..." named `objectName` that exports `list`.
QPushButton* csvExportButton(const PageContext& context, const ReportListView& list, const char* objectName,
                             QWidget* parent);

} // namespace tw
