// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start and closing as whole processes (tellerwerk_window_process), each in turns with dd
// doing the plain work of the same files in the same run: reading the file the start reads, and writing with a
// sync (as `dd conv=fsync`) the files closing writes.

#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "support/largebusiness.h"
#include "ui/timedprocess.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tw::bench {
namespace {

QString windowProcess() {
    return QApplication::applicationDirPath() + QStringLiteral("/tellerwerk_window_process");
}

void removeWorkingCopy() {
    for (const QString& suffix : {QString(), QStringLiteral(".journal"), QStringLiteral(".herkunft")})
        QFile::remove(workingCopyPath(false) + suffix);
}

// The large business of the benchmark's size as the data file `path` (size 0: no ingredients, recipes or sales), and
// no working copy.
bool writeDataFile(const QString& path, benchmark::State& state) {
    removeWorkingCopy();
    Datenbestand large;
    if (state.range(0) > 0)
        buildLargeBusiness(large, static_cast<int>(state.range(0)));
    if (SaveOptionsFile(large, path).ok())
        return true;
    state.SkipWithError("cannot write the data file");
    return false;
}

// dd reading the file's bytes into one fresh buffer.
QStringList plainRead(const QString& path) {
    return {QStringLiteral("dd"),           QStringLiteral("if=") + path,
            QStringLiteral("of=/dev/null"), QStringLiteral("bs=%1").arg(QFileInfo(path).size()),
            QStringLiteral("count=1"),      QStringLiteral("iflag=fullblock"),
            QStringLiteral("status=none")};
}

// Seconds that dd takes to write the bytes of `from` into the new file `to` in blocks of 1 MiB and sync it.
std::optional<double> plainSyncedWrite(const QString& from, const QString& to) {
    QFile::remove(to);
    const std::optional<TimedProcess> written =
        runTimed({QStringLiteral("dd"), QStringLiteral("if=") + from, QStringLiteral("of=") + to,
                  QStringLiteral("bs=1M"), QStringLiteral("conv=fsync"), QStringLiteral("status=none")});
    if (!written)
        return std::nullopt;
    return written->seconds;
}

void perIteration(benchmark::State& state, const char* name, double seconds) {
    state.counters[name] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
}

// From the start of the process to its window showing the data, idle; second argument 1: started with the data
// file as its argument (which also rewrites the working copy from it), 0: from the working copy; size 0 is the
// program's own start, on empty data. plain_ms: dd reading the file read; for the data file also write_ms, dd
// writing its bytes synced, as the rewrite does.
void BM_WindowProcessStart(benchmark::State& state) {
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("betrieb.zat"));
    if (!writeDataFile(dataFile, state))
        return;
    const bool withFile = state.range(1) != 0;
    const QString read = withFile ? dataFile : workingCopyPath(true);
    if (!withFile && !QFile::copy(dataFile, read)) {
        state.SkipWithError("cannot write the working copy");
        return;
    }
    const QStringList start = withFile ? QStringList{windowProcess(), dataFile} : QStringList{windowProcess()};
    // The first start makes the journal; every start after it finds the data folder alike.
    if (!runTimed(start)) {
        state.SkipWithError("the window process failed");
        return;
    }
    double program = 0, plain = 0, write = 0;
    for (auto _ : state) {
        const std::optional<TimedProcess> started = runTimed(start);
        const std::optional<TimedProcess> copied = runTimed(plainRead(read));
        const std::optional<double> written =
            withFile ? plainSyncedWrite(dataFile, dir.filePath(QStringLiteral("plain.dat"))) : 0.0;
        if (!started || !started->moments.contains("shown") || !copied || !written) {
            state.SkipWithError("the window process or dd failed");
            break;
        }
        program += started->moments.value("shown");
        plain += copied->seconds;
        write += *written;
        state.SetIterationTime(started->moments.value("shown"));
    }
    perIteration(state, "plain_ms", plain);
    state.counters["ratio"] = program / plain;
    if (withFile) {
        perIteration(state, "write_ms", write);
        state.counters["ratio_with_write"] = program / (plain + write);
    }
    removeWorkingCopy();
}
BENCHMARK(BM_WindowProcessStart)
    ->ArgsProduct({{1, 10}, {1, 0}})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the moment the window is closed to the end of its process, after a start with the data file as its
// argument; second argument 0: nothing changed, 1: one sale (closing saves the data file and copies it into the
// working copy), 2: one sale after a start from the working copy alone (closing writes the data into the working
// copy). plain_ms: dd writing synced the files closing writes (for nothing changed: the working copy, which it does
// not write); start_ms and whole_ms: the process to its shown window, and whole.
void BM_WindowProcessClose(benchmark::State& state) {
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("betrieb.zat"));
    if (!writeDataFile(dataFile, state))
        return;
    const int mode = static_cast<int>(state.range(1));
    // The first start with the data file makes the working copy, its journal and its origin record.
    if (!runTimed({windowProcess(), QStringLiteral("--close"), dataFile})) {
        state.SkipWithError("the window process failed");
        return;
    }
    QStringList command{windowProcess(), QStringLiteral("--close")};
    if (mode != 0)
        command << QStringLiteral("--sale");
    if (mode != 2)
        command << dataFile;
    const int plainFiles = mode == 1 ? 2 : 1;
    double closing = 0, plain = 0, start = 0, whole = 0;
    for (auto _ : state) {
        const std::optional<TimedProcess> closed = runTimed(command);
        if (!closed || !closed->moments.contains("closing")) {
            state.SkipWithError("the window process failed");
            break;
        }
        for (int file = 0; file < plainFiles; ++file) {
            const std::optional<double> written =
                plainSyncedWrite(dataFile, dir.filePath(QStringLiteral("plain%1.dat").arg(file)));
            if (!written) {
                state.SkipWithError("dd failed");
                return;
            }
            plain += *written;
        }
        const double seconds = closed->seconds - closed->moments.value("closing");
        closing += seconds;
        start += closed->moments.value("shown");
        whole += closed->seconds;
        state.SetIterationTime(seconds);
    }
    perIteration(state, "plain_ms", plain);
    state.counters["ratio"] = closing / plain;
    perIteration(state, "start_ms", start);
    perIteration(state, "whole_ms", whole);
    removeWorkingCopy();
}
BENCHMARK(BM_WindowProcessClose)->ArgsProduct({{1, 10}, {0, 1, 2}})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw::bench
