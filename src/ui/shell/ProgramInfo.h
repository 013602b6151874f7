#pragma once

#include <QString>

namespace tw {

// The program's name and version as the window title and the information dialog show them.
inline QString programName() {
    return QStringLiteral("Brenkow Tellerwerk");
}
inline QString programVersion() {
    return QStringLiteral(TELLERWERK_VERSION);
}

} // namespace tw
