// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/iofaults.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace tw::testing {

// Every file below a folder (hidden ones too), by its path relative to the folder, with its bytes.
using FolderFiles = QMap<QString, QByteArray>;
FolderFiles filesBelow(const QString& folder);

// What a command told the user: whether it reported a failure (the CLI's exit status 2, the window's error box),
// and the text.
struct Reported {
    bool failed = false;
    QString message;
};

// The fault a run had, for the checks and the messages.
struct InjectedIoFault {
    bool allocation = false; // an allocation failed rather than `call`
    SystemCall call = SystemCall::Open;
    int nth = 0;
    int error = 0;
    bool injected = false;
    QString target;
};

// One command swept: the fixture put in place before each run, the command (the only code run with the fault
// armed), what it told the user, the check of what it had said was kept (run after the fault is gone), the files
// the command may change, and known faults left to others' mending (runs they cover are not checked).
struct IoSweep {
    QString folder;
    std::function<void()> prepare;
    std::function<void()> command;
    std::function<Reported()> told;
    std::function<void(const Reported&, const InjectedIoFault&)> verify;
    std::function<bool(const QString& relativePath)> mayChange;
    std::function<bool(const InjectedIoFault&, const Reported&)> excluded;
};

struct SweepCounts {
    int calls = 0;    // the calls of each kind a run without a fault made, summed
    int runs = 0;     // runs of the command
    int injected = 0; // runs in which a call failed
    int reported = 0; // of those, runs that reported the failure
    int excluded = 0; // of those, runs a known fault covers
    SweepCounts& operator+=(const SweepCounts& other);
};

// Runs the command with the N-th call of each kind failing, N = 1, 2, ... until a run makes fewer calls, and
// checks each run: a failure reported, or the command's whole effect kept; what it kept there after the fault;
// no file but the command's own targets changed. TW_SWEEP_STEP=k tries every k-th N (the last always), and
// TW_SWEEP_ALL_ERRORS=1 every error of each call at every N instead of one in turn; TW_SWEEP_VERBOSE=1 prints each
// fault that the command passed over without a word.
SweepCounts sweepIoFaults(const IoSweep& sweep);

// The same with the N-th allocation of the program's own code failing (support/allocationfaults.h), N = 1, 2, ...
// until a run makes fewer; TW_SWEEP_ALLOCATION_STEP=k tries every k-th N (the last always), and
// TW_SWEEP_ONLY_ALLOCATION=N only the N-th, to look at one finding. A bad_alloc that
// escapes the command, which would end the program, fails the run.
SweepCounts sweepAllocationFaults(const IoSweep& sweep);

// Prints the counts of one sweep for the log.
void printCounts(const char* name, const SweepCounts& counts);

} // namespace tw::testing
