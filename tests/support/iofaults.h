// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tw::testing {

// The system calls through which the program's own code changes files. A test program linked with
// `-Wl,--wrap=...` for each of them (tw_add_fault_sweep) lets a test make one of them fail.
enum class SystemCall { Open, Write, Fsync, Fdatasync, Rename, Ftruncate, Unlink, Link, Flock };

QList<SystemCall> allSystemCalls();
const char* callName(SystemCall call);
// The errors a real medium gives for that call: a full disk, a quota, an I/O error, a file too large, no locks.
QList<int> realisticErrors(SystemCall call);

// The `nth` call of `call` (counted from 1) fails with `error` while this lives; the other calls pass to the
// system. An `nth` of 0 only counts.
class IoFault final {
public:
    IoFault(SystemCall call, int nth, int error);
    ~IoFault();
    IoFault(const IoFault&) = delete;
    IoFault& operator=(const IoFault&) = delete;

    // Whether the call failed, and what it was given (a path, or the file its handle has open).
    bool injected() const;
    QString target() const;
    // The calls of that kind made so far.
    int calls() const;
};

} // namespace tw::testing
