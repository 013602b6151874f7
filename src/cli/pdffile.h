// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printjob.h"

#include <QString>

namespace tw::cli {

// Where a printout goes: the PDF file and the resolution its pages are painted at.
struct PdfTarget {
    QString path;
    int dpi = 300;
};

// Prints the job into the target PDF, written only when the printout is complete, so a failure (a CliError) leaves
// no file behind.
void writePdfFile(const PdfTarget& target, const PrintJob& job);

} // namespace tw::cli
