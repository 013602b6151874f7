// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// The program's name as the information dialog shows it.
inline QString programName() {
    return QStringLiteral("Brenkow Tellerwerk");
}
// The main window's base title, which keeps the name it has always had whatever the build.
inline QString mainTitle() {
    return QStringLiteral("Brenkow Tellerwerk 1.0");
}
// The version of this build: the project's version and the commits since it was set ("1.1.0+git37").
QString programVersion();

} // namespace tw
