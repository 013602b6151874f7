// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/clierror.h"

namespace tw::cli {

// Builds new descriptions on each call. A new command has to be added here as well, since writing
// its function alone does not put it in the list.
QList<Command> allCommands() {
    return {infoCommand(),          exportCommand(),        calcCommand(),
            recordSaleCommand(),    archiveRecipeCommand(), restoreRecipeCommand(),
            importCsvCommand(),     importSalesCommand(),   importAllergensCommand(),
            previewPricesCommand(), printCommand()};
}

OptionSpec localeOptionSpec() {
    return {QStringLiteral("locale"), QStringLiteral("NAME"),
            QStringLiteral("Sprachumgebung für Zahlen und Daten, z. B. de_DE oder en_US (Vorgabe: die des Benutzers)")};
}

// Too many arguments are refused like too few. Commands call this first because they then index
// the positionals without checking the size again.
void expectPositionals(const ParsedArguments& arguments, qsizetype count, const Command& command) {
    if (arguments.positionals.size() != count)
        throw CliError{QStringLiteral("Falsche Anzahl von Argumenten. Aufruf: tellerwerk-cli %1 %2")
                           .arg(command.name, command.synopsis)};
}

} // namespace tw::cli
