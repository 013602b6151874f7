// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/diagramdata.h"
#include "painting/listprinter.h"

#include <QLocale>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace tw {

// A printout ready to go to a printer or a PDF writer: the job's name and how to paint its pages. Painting returns
// false when the job cannot start.
struct PrintJob {
    QString title;
    std::function<bool(QPagedPaintDevice& device)> paint;
};

// A table printout (a list, a recipe or a calculation) through the table printer.
PrintJob tablePrintJob(TablePrintout printout, const QLocale& locale);

// The bar diagram on one page.
PrintJob diagramPrintJob(DiagramData data, const QLocale& locale);

} // namespace tw
