// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tw {

// What the window program's command line asks for: the window with the data files named (the first is opened),
// the help or the version printed, or a German refusal of an option it does not know.
struct WindowCommandLine {
    enum class Action { Window, Help, Version, Refused };
    Action action = Action::Window;
    QStringList files;
    QString refusal;
};

// The arguments after the program's name as the system passed them.
QStringList commandLineArguments(int argc, char** argv);

// "--help" (-h) and "--version" print and end; any other argument that begins with "-" is refused, unless it comes
// after "--", so that a file named so is given as "./-x" or after "--". "-" alone is a file's name.
WindowCommandLine readWindowCommandLine(const QStringList& arguments);

// What "--help" prints.
QString windowHelpText();

// Why no window can be shown (German), or empty when the platform has its display: on Linux the X11 and Wayland
// platforms need DISPLAY or WAYLAND_DISPLAY; the others (offscreen, a frame buffer) need none.
QString missingDisplay();

} // namespace tw
