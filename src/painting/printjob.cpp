// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/printjob.h"

#include "painting/diagrampainter.h"

#include <utility>

namespace tw {

// Each job owns its data and locale through its closure, so it can be painted after the caller's
// objects are gone; a table's date is taken when it is painted.
PrintJob tablePrintJob(TablePrintout printout, const QLocale& locale) {
    // Copied before the printout moves into the closure.
    QString title = printout.title;
    return {std::move(title), [printout = std::move(printout), locale](QPagedPaintDevice& device) {
                return printTablePrintout(device, printout, locale);
            }};
}

PrintJob diagramPrintJob(DiagramData data, const QLocale& locale) {
    return {diagramJobTitle(),
            [data = std::move(data), locale](QPagedPaintDevice& device) { return PrintDiagram(device, data, locale); }};
}

} // namespace tw
