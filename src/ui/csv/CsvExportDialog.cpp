// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv/CsvExportDialog.h"

#include "engine/csv/csvexport.h"
#include "ui/kit/PageContext.h"
#include "ui/kit/ReportListView.h"

#include <QPushButton>

namespace tw {

namespace {

// Saves a list's rows to a CSV file chosen by the user. A button from csvExportButton looks up its
// window's one CsvExportDialog on each click, so all exports of that window share the remembered
// path.
const QString dialogName = QStringLiteral("SaveDialog2");

} // namespace

CsvExportDialog& CsvExportDialog::of(QWidget& window) {
    if (auto* dialog = window.findChild<CsvExportDialog*>(dialogName, Qt::FindDirectChildrenOnly))
        return *dialog;
    // The window owns the dialog as its child; the object name set next is what later calls find
    // it by.
    auto* dialog = new CsvExportDialog(&window);
    dialog->setObjectName(dialogName);
    return *dialog;
}

void CsvExportDialog::exportList(const PageContext& context, const ReportListView& list) {
    const QString fname = context.dialogs.saveFileName(
        context.window, {QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"), true, lastPath_});
    // An empty name means the user cancelled; neither that nor a refused file replaces the
    // remembered path.
    if (fname.isEmpty() || context.refusesOutput(fname))
        return;
    // Remembered before writing, so a failed export still offers this name next time.
    lastPath_ = fname;
    const FileResult result = ExportToFile(list, fname);
    if (!result.ok())
        context.showError(result.message);
}

FileResult CsvExportDialog::ExportToFile(const ReportListView& listview1, const QString& fname) {
    const ReportListModel& shown = listview1.listModel();
    return writeCsvFile(fname, shown.table(), shown.order());
}

QPushButton* csvExportButton(const PageContext& context, const ReportListView& list, const char* objectName,
                             QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Exportieren als CSV..."), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // The lambda holds references: context and list must outlive the button.
    QObject::connect(button, &QPushButton::clicked, button, context.command([&context, &list] {
        CsvExportDialog::of(*context.window).exportList(context, list);
    }));
    return button;
}

} // namespace tw
