// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tw::cli {

// Runs the tool on its arguments (without the program name): prints the help or the command's output on stdout
// and returns 0, or prints one German error line on stderr and returns 2.
int runCli(const QStringList& arguments);

} // namespace tw::cli
