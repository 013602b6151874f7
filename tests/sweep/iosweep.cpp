// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/iosweep.h"

#include "support/allocationfaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace tw::testing {

namespace {

// Makes one call or allocation fail per run of a command, moving the failure further on each time
// until a run finishes without meeting it. Both sweeps choose the position and pass through
// runOnce, which prepares the folder, notes its files, runs the command with the fault armed, then
// checks the result and the files. Whether the fault was met travels back as a bool and ends the
// loop, while the counts and the number of calls made come back by reference. The fault object
// must be gone before the command's report is read and the checks run.
int sweepStep(const char* variable) {
    bool ok = false;
    const int step = qEnvironmentVariableIntValue(variable, &ok);
    return ok && step > 1 ? step : 1;
}

QString describe(const InjectedIoFault& fault) {
    // An allocation fault has only its number; the call, error and target fields are not filled
    // for it.
    if (fault.allocation)
        return QStringLiteral("allocation #%1 failing").arg(fault.nth);
    return QStringLiteral("%1 #%2 failing with %3 (%4)")
        .arg(QString::fromLatin1(callName(fault.call)))
        .arg(fault.nth)
        .arg(QString::fromLatin1(std::strerror(fault.error)), fault.target);
}

void expectUnchangedBesidesTargets(const FolderFiles& before, const FolderFiles& after, const IoSweep& sweep) {
    QStringList paths = before.keys() + after.keys();
    // A path in both snapshots is checked once. Presence is compared apart from the bytes, since
    // value() gives empty bytes for a missing path and an added empty file would otherwise look
    // unchanged.
    paths.removeDuplicates();
    for (const QString& path : std::as_const(paths)) {
        if (sweep.mayChange(path))
            continue;
        EXPECT_EQ(before.contains(path), after.contains(path)) << "added or removed: " << path.toStdString();
        EXPECT_TRUE(before.value(path) == after.value(path)) << "changed: " << path.toStdString();
    }
}

// The command, with a bad_alloc that escapes it caught: the program would end there.
bool commandEscaped(const IoSweep& sweep) {
    try {
        sweep.command();
        return false;
    } catch (const std::bad_alloc&) {
        return true;
    }
}

Reported toldAfter(const IoSweep& sweep, bool escaped) {
    // An escaped bad_alloc counts as a reported failure, so the later checks expect the state
    // after a failure; told() is not asked.
    EXPECT_FALSE(escaped) << "a bad_alloc escaped the command";
    return escaped ? Reported{true, QStringLiteral("bad_alloc")} : sweep.told();
}

// One run with the fault armed around the command only (`armedRun` runs it and fills in what happened); false
// when the command made fewer calls than `nth`.
bool runOnce(const IoSweep& sweep, InjectedIoFault fault, SweepCounts& counts, int& callsMade,
             const std::function<Reported(InjectedIoFault&, int&)>& armedRun) {
    sweep.prepare();
    // Taken after prepare(), so that the fixture's own files do not count as changes by the
    // command.
    const FolderFiles before = filesBelow(sweep.folder);
    const Reported reported = armedRun(fault, callsMade);
    ++counts.runs;
    SCOPED_TRACE(fault.injected ? describe(fault).toStdString() : std::string("no fault"));
    if (fault.injected) {
        ++counts.injected;
        if (reported.failed)
            ++counts.reported;
        // Asked only after the counters above, so an excluded run still counts as injected, and as
        // reported if it failed. It returns true to let the sweep go on to the next call.
        if (sweep.excluded && sweep.excluded(fault, reported)) {
            ++counts.excluded;
            return true;
        }
        if (reported.failed) {
            EXPECT_FALSE(reported.message.isEmpty()) << "a failure without a message";
        } else if (qEnvironmentVariableIntValue("TW_SWEEP_VERBOSE") == 1) {
            std::printf("[ unreported ] %s\n", qPrintable(describe(fault)));
        }
    } else {
        EXPECT_FALSE(reported.failed) << "failed without a fault: " << reported.message.toStdString();
    }
    // The fault is already disarmed here, so verify may read and write files itself. What it
    // changes is also in the snapshot taken next and must fall under mayChange.
    sweep.verify(reported, fault);
    expectUnchangedBesidesTargets(before, filesBelow(sweep.folder), sweep);
    return fault.injected;
}

bool runWithIoFault(const IoSweep& sweep, SystemCall call, int nth, int error, SweepCounts& counts, int& made) {
    return runOnce(sweep, {false, call, nth, error, false, {}}, counts, made,
                   [&sweep](InjectedIoFault& fault, int& calls) {
                       bool escaped = false;
                       {
                           // The inner block limits the fault to the command. Its results are
                           // copied out before the destructor ends it, and toldAfter runs outside.
                           const IoFault armed(fault.call, fault.nth, fault.error);
                           escaped = commandEscaped(sweep);
                           fault.injected = armed.injected();
                           fault.target = armed.target();
                           calls = armed.calls();
                       }
                       return toldAfter(sweep, escaped);
                   });
}

bool runWithAllocationFault(const IoSweep& sweep, int nth, SweepCounts& counts, int& made) {
    InjectedIoFault planned;
    planned.allocation = true;
    planned.nth = nth;
    return runOnce(sweep, planned, counts, made, [&sweep](InjectedIoFault& fault, int& calls) {
        bool escaped = false;
        {
            const AllocationFault armed(fault.nth);
            escaped = commandEscaped(sweep);
            fault.injected = armed.injected();
            calls = armed.calls();
        }
        return toldAfter(sweep, escaped);
    });
}

} // namespace

FolderFiles filesBelow(const QString& folder) {
    FolderFiles files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is kept with empty bytes, so its path still takes part in
        // the comparison.
        files.insert(root.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

SweepCounts& SweepCounts::operator+=(const SweepCounts& other) {
    calls += other.calls;
    runs += other.runs;
    injected += other.injected;
    reported += other.reported;
    excluded += other.excluded;
    return *this;
}

SweepCounts sweepIoFaults(const IoSweep& sweep) {
    const int step = sweepStep("TW_SWEEP_STEP");
    const bool allErrors = qEnvironmentVariableIntValue("TW_SWEEP_ALL_ERRORS") == 1;
    SweepCounts counts;
    for (const SystemCall call : allSystemCalls()) {
        const QList<int> errors = realisticErrors(call);
        int made = 0;
        int last = 0;
        for (int nth = 1; !::testing::Test::HasFatalFailure(); nth += step) {
            // Errors take turns by position: with three errors and a step of 1, calls 1, 2, 3 and
            // 4 get errors 0, 1, 2 and 0.
            const QList<int> tried = allErrors ? errors : QList<int>{errors.at((nth - 1) % errors.size())};
            bool injected = false;
            for (const int error : tried)
                injected = runWithIoFault(sweep, call, nth, error, counts, made);
            if (!injected)
                break;
            last = nth;
        }
        // With a step, the last call is tried too.
        if (made > last && step > 1)
            runWithIoFault(sweep, call, made, errors.constFirst(), counts, made);
        counts.calls += made;
    }
    return counts;
}

SweepCounts sweepAllocationFaults(const IoSweep& sweep) {
    const int step = sweepStep("TW_SWEEP_ALLOCATION_STEP");
    SweepCounts counts;
    int made = 0;
    int last = 0;
    if (const int only = qEnvironmentVariableIntValue("TW_SWEEP_ONLY_ALLOCATION"); only > 0) {
        runWithAllocationFault(sweep, only, counts, made);
        // A single chosen allocation skips the sweep, and calls stays 0 in the result.
        return counts;
    }
    // The run itself is the loop condition, so last moves only after a run whose fault was met.
    for (int nth = 1; !::testing::Test::HasFatalFailure() && runWithAllocationFault(sweep, nth, counts, made);
         nth += step)
        last = nth;
    if (made > last && step > 1)
        runWithAllocationFault(sweep, made, counts, made);
    counts.calls = made;
    return counts;
}

void printCounts(const char* name, const SweepCounts& counts) {
    std::printf("[ sweep    ] %s: %d calls, %d runs, %d faults injected, %d reported, %d excluded\n", name,
                counts.calls, counts.runs, counts.injected, counts.reported, counts.excluded);
}

} // namespace tw::testing
