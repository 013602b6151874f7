// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <optional>

namespace tw::bench {

// One whole process: the seconds from just before it was started to its end, and to each moment it printed on
// standard output as a line "NAME NS" (nanoseconds of the steady clock).
struct TimedProcess {
    double seconds = 0;
    QMap<QByteArray, double> moments;
};

// Runs the command (program and arguments) with this process's environment; nothing when it cannot be started
// or does not end with status 0.
std::optional<TimedProcess> runTimed(const QStringList& command);

} // namespace tw::bench
