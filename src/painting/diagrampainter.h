// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/diagramdata.h"

#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace tw {

// Paints the diagram into the rectangle (left, top, width, height) of the painter's device, whose horizontal
// resolution is `dpi`; texts are measured in the fonts as they come out on that device.
void drawdiagramm(QPainter& canvas, int left, int top, int width, int height, int dpi, const DiagramData& data,
                  const QLocale& locale);

// The name of the diagram's print job; the owner of a printer sets it (QPrinter::setDocName) before printing.
QString diagramJobTitle();

// Prints the diagram on one page of `printer`, inside a margin of about 15 mm. False when the job cannot start.
bool PrintDiagram(QPagedPaintDevice& printer, const DiagramData& data, const QLocale& locale);

} // namespace tw
