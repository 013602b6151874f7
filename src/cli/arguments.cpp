// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include "cli/clierror.h"

#include <algorithm>

namespace tw::cli {

// Tells "not given" (no value) from "given but empty": a switch, or an option written as
// "--name=", returns an empty text.
std::optional<QString> ParsedArguments::value(const QString& name) const {
    const auto it = options_.constFind(name);
    if (it == options_.constEnd())
        return std::nullopt;
    return *it;
}

// Written by hand rather than with QCommandLineParser, whose error messages are English only.
ParsedArguments parseArguments(const QStringList& arguments, const QList<OptionSpec>& specs) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as positional, but "-5" is looked up as an option unless it follows
        // "--" or is taken as an option's value.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            parsed.positionals.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            // The first "--" is itself dropped; a second one is kept as a positional argument.
            optionsEnded = true;
            continue;
        }
        // Splits at the first equals sign only, so "--name=a=b" gives the value "a=b".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString written = equals < 0 ? argument : argument.left(equals);
        const auto spec = std::find_if(specs.cbegin(), specs.cend(), [&written](const OptionSpec& s) {
            return written == QLatin1String("--") + s.name;
        });
        if (spec == specs.cend())
            throw CliError{QStringLiteral("Unbekannte Option „%1“.").arg(written)};
        // Checked before storing, because inserting into the hash would silently replace the
        // earlier value.
        if (parsed.isSet(spec->name))
            throw CliError{QStringLiteral("Die Option %1 ist mehrfach angegeben.").arg(written)};

        QString value;
        if (!spec->takesValue()) {
            if (equals >= 0)
                throw CliError{QStringLiteral("Die Option %1 nimmt keinen Wert an.").arg(written)};
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one starting with "--", and
            // moves the index on so that the loop does not read it again.
            value = arguments[++i];
        } else {
            throw CliError{QStringLiteral("Der Option %1 fehlt der Wert %2.").arg(written, spec->valueName)};
        }
        parsed.set(spec->name, value);
    }
    return parsed;
}

} // namespace tw::cli
