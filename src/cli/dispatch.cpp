// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dispatch.h"

#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "engine/model/dynaarray.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace tw::cli {

namespace {

// Turns an argument list into one of three results: the help, a command's output, or one error
// line with the status below. A help request is looked for first; otherwise the first argument
// picks the command, and the rest is parsed against that command's own options. A failure arrives
// as an exception or through the memory flag, and both end at the same line on stderr.
constexpr int errorStatus = 2;

// Arguments from "--" on are not searched, so `calc -- -h` is no request for help. Before it,
// "--help" counts in any position.
bool wantsHelp(const QStringList& arguments) {
    const qsizetype optionsEnd = arguments.indexOf(QStringLiteral("--"));
    const QStringList options = optionsEnd < 0 ? arguments : arguments.first(optionsEnd);
    return options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"));
}

// The result refers into `commands`, so the list must outlive it.
const Command& findCommand(const QList<Command>& commands, const QStringList& arguments) {
    if (arguments.isEmpty())
        throw CliError{QStringLiteral("Kein Befehl angegeben; „tellerwerk-cli --help“ zeigt die Befehle.")};
    const QString& name = arguments.first();
    const auto command =
        std::find_if(commands.cbegin(), commands.cend(), [&name](const Command& c) { return c.name == name; });
    if (command == commands.cend())
        throw CliError{QStringLiteral("Unbekannter Befehl „%1“; „tellerwerk-cli --help“ zeigt die Befehle.").arg(name)};
    return *command;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int runCli(const QStringList& arguments) {
    const QList<Command> commands = allCommands();
    if (wantsHelp(arguments)) {
        print(stdout, helpText(commands));
        return 0;
    }
    // A block that could not be allocated makes the command fail; the error line then names the memory.
    bool outOfMemory = false;
    // The handler just sets the flag and throws nothing, so a command can return normally after a
    // failed allocation. Its output is therefore printed only after the flag has been checked.
    const MemoryErrorScope memoryErrors([&outOfMemory](const QString&) { outOfMemory = true; });
    QString failure;
    try {
        const Command& command = findCommand(commands, arguments);
        const QString output = command.run(parseArguments(arguments.mid(1), command.options));
        if (!outOfMemory) {
            print(stdout, output);
            return 0;
        }
    } catch (const CliError& error) {
        failure = error.message;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory)
        failure = memoryErrorMessage();
    // Messages may span several lines; a line break becomes a space to keep the error on one line.
    failure.replace(QLatin1Char('\n'), QLatin1Char(' '));
    print(stderr, QStringLiteral("tellerwerk-cli: %1\n").arg(failure));
    return errorStatus;
}

} // namespace tw::cli
