// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/datafile.h"
#include "painting/printjob.h"

#include <QDate>
#include <QString>

namespace tw {

// Prints the job into a PDF file on A4 at 300 dpi, titled after the job. The file is written only when the whole
// document was painted, through a temporary file that replaces an old one, so a failure leaves it whole. Memory that
// is short, or runs out while the document is painted, gives `OutOfMemory` with the memory message.
FileResult printToPdf(const PrintJob& job, const QString& path, int dpi = 300);

// The name proposed for a printout saved as PDF: its title and the day in ISO form ("Zutaten 2026-12-16.pdf").
// Characters that no file name may hold, or that would name a folder, become "_"; an empty title is "Ausdruck".
QString proposedPdfName(const QString& title, QDate day);

} // namespace tw
