// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tw {

// Limits width and height separately: 1200 x 900 on a free area of 1366 x 700 becomes 1200 x 700.
void resizeWithinScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    window.resize(wanted);
}

} // namespace tw
