// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/kit/Mnemonics.h"

namespace tw::testing {

// Saves a picture of the widget as `fileName` in the folder named by TW_SCREENSHOT_DIR, when it is set, so the
// pictures of the dialogs in the documentation can be made again from the tests.
inline void saveScreenshot(QWidget& widget, const QString& fileName) {
    const QString folder = qEnvironmentVariable("TW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    widget.grab().save(QDir(folder).filePath(fileName));
}

// Each caption of the widget as it reads, with the object name of the field it labels, as "Name: Edit1", in the
// order made.
inline QStringList buddies(const QWidget& widget) {
    QStringList pairs;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        pairs.append(shownCaption(label->text()) + QLatin1Char(' ') +
                     (label->buddy() ? label->buddy()->objectName() : QString()));
    return pairs;
}

} // namespace tw::testing
