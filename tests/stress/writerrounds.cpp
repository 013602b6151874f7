// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress/writerrounds.h"

#include "stress/stressdata.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tw::stress {

void fail(const QString& why) {
    std::fprintf(stderr, "stress_writer: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    // Skips exit handlers and static destructors, which a forked writer would otherwise run on
    // state copied from the parent; hence the explicit flush above.
    _exit(2);
}

void failWithErrno(const char* call) {
    fail(QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno))));
}

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    // A pipe is fully buffered, so without this a killed writer would lose lines it had already
    // reported.
    std::fflush(stdout);
}

int serveRounds(const std::function<void()>& prepare, const std::function<void(long write)>& write) {
    char command[32];
    while (std::fgets(command, sizeof command, stdin)) {
        // Text that is not a number also yields 0, which means writing until killed.
        const long writes = std::strtol(command, nullptr, 10);
        // The writer changes only its own copy of the memory, so the next round starts from the
        // same state again.
        const pid_t writer = fork();
        if (writer < 0)
            failWithErrno("fork");
        if (writer == 0) {
            prepare();
            say(QByteArray(readyLine()) + ' ' + QByteArray::number(getpid()));
            for (long done = 1; writes == 0 || done <= writes; ++done) {
                write(done);
                say(QByteArray::number(done));
            }
            _exit(0);
        }
        int status = 0;
        // Blocks until the writer ends, so rounds never overlap.
        if (waitpid(writer, &status, 0) != writer)
            failWithErrno("waitpid");
        say(WIFSIGNALED(status) ? "ended killed " + QByteArray::number(WTERMSIG(status))
                                : "ended exit " + QByteArray::number(WEXITSTATUS(status)));
    }
    return 0;
}

} // namespace tw::stress
