#pragma once

#include "engine/core/datafile.h"
#include "painting/printjob.h"

#include <QString>

namespace tw {

// Prints the job into a PDF file on A4 at 300 dpi, titled after the job. The file is written only when the whole
// document was painted, through a temporary file that replaces an old one, so a failure leaves it whole.
FileResult printToPdf(const PrintJob& job, const QString& path, int dpi = 300);

} // namespace tw
