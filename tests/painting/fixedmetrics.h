// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printtext.h"

namespace tw::testing {

// Every character 10 pixels wide; lines 30 pixels high in the title font and 20 in the body fonts.
inline QSize fixedMetrics(PrintFont font, const QString& text) {
    return {10 * static_cast<int>(text.size()), font == PrintFont::Title ? 30 : 20};
}

} // namespace tw::testing
