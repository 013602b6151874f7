#include "cli/pdffile.h"

#include "cli/clierror.h"
#include "core/safewrite.h"

#include <QBuffer>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace tw::cli {

namespace {

QByteArray pdfBytes(int dpi, const QString& title, const std::function<bool(QPagedPaintDevice&)>& print) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tellerwerk"));
    writer.setResolution(dpi);
    // A PDF page has no unprintable edge: the printouts' own margins are measured from the paper's edge.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!print(writer))
        throw CliError{QStringLiteral("Der Ausdruck konnte nicht erstellt werden.")};
    return buffer.data();
}

} // namespace

void writePdfFile(const PdfTarget& target, const QString& title, const std::function<bool(QPagedPaintDevice&)>& print) {
    if (!writeFileSafely(target.path, pdfBytes(target.dpi, title, print)).ok())
        throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(target.path))};
}

} // namespace tw::cli
