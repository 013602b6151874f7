// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printjob.h"
#include "painting/scatterdata.h"

#include <QColor>
#include <QLocale>
#include <QRect>

class QPainter;

namespace tw {

// The colour of a class's marks and legend entry.
QColor klassenFarbe(MenuKlasse klasse);

// Paints the scatter chart into `area` of the painter's device, whose horizontal resolution is `dpi`.
void drawScatter(QPainter& canvas, const QRect& area, int dpi, const ScatterData& data, const QLocale& locale);

// The scatter chart on one page, inside a margin of about 15 mm.
PrintJob scatterPrintJob(ScatterData data, const QLocale& locale);

} // namespace tw
