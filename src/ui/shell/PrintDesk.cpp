// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PrintDesk.h"

#include "painting/pdfprint.h"
#include "ui/kit/PageContext.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace tw {

namespace {

// The documents folder where it exists. On a fresh account it may not yet, and a save dialog that proposes a folder
// that is not there fails when the user accepts, so the home folder stands in.
QString pdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

// Made at the first call; the reference stays good as long as the desk lives.
QPrinter& PrintDesk::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// The dialog works on the kept printer itself. Cancelling a later set-up leaves printerChosen_
// true.
void PrintDesk::setUp() {
    if (context_.dialogs.printerSetup(context_.window, printer()))
        printerChosen_ = true;
}

void PrintDesk::print(const PrintJob& job) {
    // A printer that was set up counts even when the system lists none, as it may print into a
    // file.
    if (printerChosen_ || !QPrinterInfo::availablePrinters().isEmpty())
        printOnPrinter(job);
    else
        printIntoPdf(job);
}

void PrintDesk::printOnPrinter(const PrintJob& job) {
    // A printer set up to print into a file replaces it, so it asks first, and never writes over the data.
    const QString file = printer().outputFileName();
    if (!file.isEmpty()) {
        if (context_.refusesOutput(file))
            return;
        const QStringList buttons{QStringLiteral("Überschreiben"), QStringLiteral("Abbrechen")};
        if (QFileInfo::exists(file) &&
            context_.dialogs.choose(context_.window, Dialogs::Icon::Question, QStringLiteral("Drucken"),
                                    QStringLiteral("Die Datei „%1“ gibt es schon. Soll der Ausdruck sie ersetzen?")
                                        .arg(QDir::toNativeSeparators(file)),
                                    buttons, 1) != 0)
            return;
    }
    // The printer is kept between jobs, so the name of the job before would otherwise remain.
    printer().setDocName(job.title);
    if (!job.paint(printer()))
        context_.showError(QStringLiteral("Der Druck „%1“ konnte nicht gestartet werden.").arg(job.title));
}

void PrintDesk::printIntoPdf(const PrintJob& job) {
    const QString path = context_.dialogs.saveFileName(
        context_.window, {QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"), true,
                          QDir(pdfFolder()).filePath(proposedPdfName(job.title, QDate::currentDate())),
                          QStringLiteral("Kein Drucker gefunden – als PDF speichern")});
    if (path.isEmpty() || context_.refusesOutput(path))
        return;
    const FileResult result = printToPdf(job, path);
    if (!result.ok()) {
        context_.showError(result.message);
        return;
    }
    context_.dialogs.information(context_.window, QStringLiteral("Der Ausdruck „%1“ wurde als PDF gespeichert: %2")
                                                      .arg(job.title, QDir::toNativeSeparators(path)));
}

} // namespace tw
