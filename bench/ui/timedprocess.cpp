// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timedprocess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// Starts a command with its standard output on a pipe, collects the output until it ends, waits
// for the process and turns the printed clock readings into seconds since the start. Readings of
// both processes can be subtracted because the steady clock on Linux is shared by all of them.
extern char** environ;

namespace tw::bench {

namespace {

double secondsBetween(std::chrono::nanoseconds from, std::chrono::nanoseconds to) {
    return std::chrono::duration<double>(to - from).count();
}

std::chrono::nanoseconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

// posix_spawn starts the command without copying this process's memory, whatever its size.
std::optional<TimedProcess> runTimed(const QStringList& command) {
    std::vector<std::string> texts;
    texts.reserve(command.size());
    for (const QString& word : command)
        texts.push_back(word.toStdString());
    std::vector<char*> words;
    words.reserve(texts.size() + 1);
    // words points into the strings of texts, so texts must stay unchanged until the spawn. The
    // argument list has to end with a null pointer.
    for (std::string& text : texts)
        words.push_back(text.data());
    words.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    const std::chrono::nanoseconds start = now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end open, read never reports the end of the output and
    // the loop below would hang.
    close(output[1]);
    QByteArray printed;
    char block[4096];
    ssize_t got = 0;
    // Reading comes before waitpid, since a child that fills the pipe blocks until someone reads.
    while (spawned == 0 && (got = read(output[0], block, sizeof block)) > 0)
        printed.append(block, got);
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    TimedProcess result{secondsBetween(start, now()), {}};
    for (const QByteArray& line : printed.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // With a start at 3000000000, the line "shown 5000000000" stores 2.0 under shown. A
        // repeated name keeps its last moment.
        if (fields.size() == 2)
            result.moments.insert(fields[0], secondsBetween(start, std::chrono::nanoseconds(fields[1].toLongLong())));
    }
    return result;
}

} // namespace tw::bench
