#include "cli/pdffile.h"

#include "cli/clierror.h"
#include "painting/pdfprint.h"

#include <QDir>

namespace tw::cli {

void writePdfFile(const PdfTarget& target, const PrintJob& job) {
    if (!printToPdf(job, target.path, target.dpi).ok())
        throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(target.path))};
}

} // namespace tw::cli
