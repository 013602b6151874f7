// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"

#include <QList>
#include <QString>

namespace tw::cli {

// One command of the tool: its name, how it is called, what it does, its options and the code that runs it.
// `run` returns what the command prints on stdout; every failure is a CliError raised before anything is
// written.
struct Command {
    QString name;
    QString synopsis; // the arguments after the name, as the help shows them
    QString description;
    QList<OptionSpec> options;
    QString (*run)(const ParsedArguments&) = nullptr;
};

Command infoCommand();
Command exportCommand();
Command calcCommand();
Command recordSaleCommand();
Command archiveRecipeCommand();
Command restoreRecipeCommand();
Command importCsvCommand();
Command importSalesCommand();
Command importAllergensCommand();
Command previewPricesCommand();
Command printCommand();

// The commands in the order the help lists them.
QList<Command> allCommands();

// "--locale NAME", which every command that writes or reads numbers offers.
OptionSpec localeOptionSpec();

// Fails unless exactly `count` positional arguments were given.
void expectPositionals(const ParsedArguments& arguments, qsizetype count, const Command& command);

} // namespace tw::cli
