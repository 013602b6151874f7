// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/measuredprocess.h"

#include <QProcess>

namespace tw::bench {

// The helper receives the command as its own arguments, and the result counts only when it exits
// normally with status 0 and prints exactly two fields.
std::optional<ProcessFigures> runMeasured(const QStringList& command) {
    QProcess process;
    process.start(QStringLiteral(TW_PROCESS_PEAK), command);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return std::nullopt;
    // The second field is in KiB, so a printed 2048 becomes 2 MiB.
    return ProcessFigures{figures[0].toDouble(), figures[1].toDouble() / 1024};
}

} // namespace tw::bench
