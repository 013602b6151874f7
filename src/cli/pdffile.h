#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace tw::cli {

// Where a printout goes: the PDF file and the resolution its pages are painted at.
struct PdfTarget {
    QString path;
    int dpi = 300;
};

// Prints on A4 pages of a PDF document titled `title` and writes it to the target only when the printout is
// complete, so a failure (a CliError) leaves no file behind. `print` returns false when the job cannot start.
void writePdfFile(const PdfTarget& target, const QString& title, const std::function<bool(QPagedPaintDevice&)>& print);

} // namespace tw::cli
