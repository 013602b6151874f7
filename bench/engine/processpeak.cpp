// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command as a process of its own and prints its wall time in seconds and its peak resident memory in KiB,
// for the benchmarks that compare whole processes. It is small, so the copy of it that starts the command does
// not count in the peak.
//
//     tellerwerk_process_peak COMMAND [ARGUMENT...]    → "SECONDS PEAK_KIB", with the command's exit status

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tellerwerk_process_peak COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        // The command's output is not measured.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return 2;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
