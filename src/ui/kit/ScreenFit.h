// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace tw {

// Gives a window the size it wants, but no larger than the free area of its screen, so that it opens whole on a
// small screen or at a large scale.
void resizeWithinScreen(QWidget& window, QSize wanted);

} // namespace tw
