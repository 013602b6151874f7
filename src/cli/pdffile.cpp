// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pdffile.h"

#include "cli/clierror.h"
#include "painting/pdfprint.h"

namespace tw::cli {

// Hands the job, path and resolution to printToPdf and turns a failed result into a CliError
// carrying its message.
void writePdfFile(const PdfTarget& target, const PrintJob& job) {
    const FileResult result = printToPdf(job, target.path, target.dpi);
    if (!result.ok())
        throw CliError{result.message};
}

} // namespace tw::cli
