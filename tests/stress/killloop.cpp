// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress/killloop.h"

#include "stress/stressdata.h"

#include <signal.h>

#include <thread>

namespace tw::stress {

namespace {

// A writer under the sanitizers on a busy machine may take long to start the window.
constexpr int lineTimeoutMs = 300000;

} // namespace

// Returns without waiting for the start: a program that cannot be started shows up as the first
// round's missing ready line.
StressWriter::StressWriter(const QStringList& arguments, const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(TW_STRESS_WRITER), arguments);
}

StressWriter::~StressWriter() {
    // The end of its input is the only sign to stop that the program gets here, so it comes before
    // the wait.
    process_.closeWriteChannel();
    process_.waitForFinished(lineTimeoutMs);
}

Round StressWriter::killAfter(std::chrono::microseconds delay) {
    return round(0, &delay);
}

Round StressWriter::write(int writes) {
    return round(writes, nullptr);
}

Round StressWriter::round(int writes, const std::chrono::microseconds* killDelay) {
    Round result;
    process_.write(QByteArray::number(writes) + '\n');
    QString line;
    // The ready line carries the process id of the writer forked for this round. The kill goes to
    // that id and not to `process_`, which has to live on to fork the next rounds.
    if (!nextLine(line) || !line.startsWith(QLatin1String(readyLine()) + QLatin1Char(' '))) {
        result.problem = QStringLiteral("no ready line but „%1“").arg(line);
        return result;
    }
    if (killDelay) {
        std::this_thread::sleep_for(*killDelay);
        ::kill(line.section(QLatin1Char(' '), 1).toInt(), SIGKILL);
    }
    // Reads on to the end of the round whatever it finds, so that the next round starts in step.
    while (nextLine(line) && !line.startsWith(QLatin1String("ended "))) {
        // Events start with a letter; any other line, even an empty one, must be the number of the
        // next write: after 1 and 2 only "3" fits. Only the first mismatch is kept as the problem.
        if (!line.isEmpty() && line.at(0).isLetter()) {
            result.events.append(line);
            continue;
        }
        if (line != QString::number(result.writes + 1) && result.problem.isEmpty())
            result.problem = QStringLiteral("write %1 reported as „%2“").arg(result.writes + 1).arg(line);
        ++result.writes;
    }
    // After a timeout `line` is empty and so fails this comparison too.
    const QString expected =
        killDelay ? QStringLiteral("ended killed %1").arg(SIGKILL) : QStringLiteral("ended exit 0");
    if (line != expected && result.problem.isEmpty())
        result.problem = QStringLiteral("„%1“ instead of „%2“").arg(line, expected);
    return result;
}

bool StressWriter::nextLine(QString& line) {
    line.clear();
    // Output may arrive in pieces, so one wait need not complete a line; the timeout applies to
    // each wait anew.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(lineTimeoutMs))
            return false;
    }
    line = QString::fromLocal8Bit(process_.readLine()).trimmed();
    return true;
}

QStringList filesBesides(const QDir& folder, const QStringList& keep) {
    // Hidden files count because the temporary files' names start with a dot.
    QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& kept : keep)
        files.removeAll(kept);
    return files;
}

} // namespace tw::stress
