// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tw::stress {

// Ends the writer with its reason on stderr: a round that went wrong.
[[noreturn]] void fail(const QString& why);
[[noreturn]] void failWithErrno(const char* call);

// Prints one line on standard output at once, for the test to read while the writer goes on.
void say(const QByteArray& line);

// Runs one round per number read from standard input: the writer runs `prepare`, says it is ready and then
// calls `write` with the number of each write.
int serveRounds(const std::function<void()>& prepare, const std::function<void(long write)>& write);

} // namespace tw::stress
