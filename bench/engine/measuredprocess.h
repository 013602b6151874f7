// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

namespace tw::bench {

// The wall time and the peak resident memory of one whole process.
struct ProcessFigures {
    double seconds = 0;
    double peakMiB = 0;
};

// Runs the command (program and arguments) as a process of its own through tellerwerk_process_peak; nothing
// when it cannot be started or does not end with status 0.
std::optional<ProcessFigures> runMeasured(const QStringList& command);

} // namespace tw::bench
