// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <random>

namespace tw::stress {

// How long a writer may write before it is killed: a fresh random delay each time, the same sequence for the same
// seed.
class KillDelays final {
public:
    KillDelays(std::uint32_t seed, std::chrono::microseconds longest) : random_(seed), delay_(0, longest.count()) {}
    std::chrono::microseconds next() { return std::chrono::microseconds(delay_(random_)); }

private:
    std::mt19937 random_;
    std::uniform_int_distribution<std::chrono::microseconds::rep> delay_;
};

// How a round of writing ended: the number of writes the writer reported complete and the other lines it printed
// in between (what a window read, a sale done), or why the round went wrong.
struct Round {
    int writes = 0;
    QStringList events;
    QString problem;
};

// stress_writer, started once; each round forks a writer from it that starts from the same data.
class StressWriter final {
public:
    StressWriter(const QStringList& arguments, const QProcessEnvironment& environment);
    ~StressWriter();
    StressWriter(const StressWriter&) = delete;
    StressWriter& operator=(const StressWriter&) = delete;

    // Waits until a fresh writer says it is writing in a loop, lets it write for `delay` and kills it with SIGKILL.
    Round killAfter(std::chrono::microseconds delay);
    // Lets a fresh writer make `writes` writes and end.
    Round write(int writes);

private:
    Round round(int writes, const std::chrono::microseconds* killDelay);
    bool nextLine(QString& line);

    QProcess process_;
};

// The files in `folder` besides those named in `keep`: what interrupted writes left behind.
QStringList filesBesides(const QDir& folder, const QStringList& keep);

} // namespace tw::stress
