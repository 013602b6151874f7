// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printtext.h"

#include <QString>
#include <QStringList>

namespace tw {

// The lines of a cell's text in a column `width` pixels wide: the text breaks at a blank before the word that would
// pass the width, and inside a word only where that word alone is wider than the column. An empty text has no lines.
QStringList cellLines(PrintFont font, const QString& text, int width, const MeasureText& measure);

} // namespace tw
