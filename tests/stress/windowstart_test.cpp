// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace tw::stress {
namespace {

// A thread gets a stack of the size of the stack limit unless it asks for one; under a limit of a tebibyte no such
// thread can be made, as when the address space is short. Qt's painter hands large fills to the worker threads of
// its pool and waits for them, so the window has to paint with workers of its own making.
TEST(WindowStart, PaintsWhereThreadsWithTheDefaultStackCannotBeMade) {
    QProcess window;
    window.setChildProcessModifier([] {
        constexpr rlim_t tebibyte = rlim_t{1} << 40;
        rlimit limit{};
        getrlimit(RLIMIT_STACK, &limit);
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? tebibyte : std::min(tebibyte, limit.rlim_max);
        setrlimit(RLIMIT_STACK, &limit);
    });
    window.start(QStringLiteral(TW_WINDOW_START));
    const bool finished = window.waitForFinished(60000);
    if (!finished)
        window.kill();
    ASSERT_TRUE(finished) << "the window did not finish painting";
    EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
}

} // namespace
} // namespace tw::stress
