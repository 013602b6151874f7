// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw::cli {

// A failure of the command line or of a command: the German message goes to stderr as one line and the tool
// ends with status 2 before anything has been written.
struct CliError {
    QString message;
};

} // namespace tw::cli
