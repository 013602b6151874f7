/*
 * Paints a print job into a PDF held in memory, hands the bytes to writeFileSafely only once
 * painting has succeeded, and builds file names to propose for such PDFs.
 */
#include "painting/pdfprint.h"

#include "engine/core/safewrite.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace tw {

FileResult printToPdf(const PrintJob& job, const QString& path, int dpi) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The writer refers to the buffer, so its scope closes before the bytes are read below.
        QPdfWriter writer(&document);
        writer.setTitle(job.title);
        writer.setCreator(QStringLiteral("Tellerwerk"));
        writer.setResolution(dpi);
        // With no page margins the job sees the whole sheet, about 2480 by 3508 pixels at 300 dpi.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        if (!job.paint(writer))
            return {FileResult::Status::Failed,
                    QStringLiteral("Der Druck „%1“ konnte nicht gestartet werden.").arg(job.title)};
    }
    return writeFileSafely(path, document.data());
}

QString proposedPdfName(const QString& title, QDate day) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("Ausdruck");
    // A leading dot would hide the file on Unix-like systems: ".Suppe" becomes "_Suppe".
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name + QLatin1Char(' ') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

} // namespace tw
