// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/pdfprint.h"

#include "engine/model/dynaarray.h"
#include "engine/storage/safewrite.h"
#include "painting/safepainting.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <new>
#include <optional>

namespace tw {

namespace {

// The whole document in memory, or nothing when the job could not start.
std::optional<QByteArray> paintedDocument(const PrintJob& job, int dpi) {
    // The PDF is painted into memory, so a job that fails halfway has not touched any file.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes returned
        // hold everything it writes.
        QPdfWriter writer(&document);
        writer.setTitle(job.title);
        writer.setCreator(QStringLiteral("Tellerwerk"));
        writer.setResolution(dpi);
        // Without page margins the whole sheet is printable; a list keeps its own margin, 177
        // pixels at 300 dpi.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        if (!job.paint(writer))
            return std::nullopt;
    }
    return document.data();
}

} // namespace

FileResult printToPdf(const PrintJob& job, const QString& path, int dpi) {
    std::optional<QByteArray> document;
    try {
        // The first printout of a process loads the font configuration, which does not survive short memory.
        expectRoomToPaint();
        document = paintedDocument(job, dpi);
    } catch (const std::bad_alloc&) {
        return {FileResult::Status::OutOfMemory, memoryErrorMessage()};
    }
    // No document means that the job reported a failed start; short memory has already returned
    // above with its own message.
    if (!document)
        return {FileResult::Status::Failed,
                QStringLiteral("Der Druck „%1“ konnte nicht gestartet werden.").arg(job.title)};
    return writeFileSafely(path, *document);
}

QString proposedPdfName(const QString& title, QDate day) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        // "Suppe 1/2" becomes "Suppe 1_2"; a tab inside the title is a control character and
        // becomes "_" too.
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("Ausdruck");
    // A leading dot would hide the file on Unix systems.
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name + QLatin1Char(' ') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

} // namespace tw
