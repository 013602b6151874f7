// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::cli {

// An option a command accepts: "--name VALUE" (or "--name=VALUE") when it has a value name, else a switch.
struct OptionSpec {
    QString name;
    QString valueName;
    QString description;
    bool takesValue() const { return !valueName.isEmpty(); }
};

// The arguments after the command name: its positional arguments in order and the options given.
class ParsedArguments final {
public:
    QStringList positionals;

    bool isSet(const QString& name) const { return options_.contains(name); }
    std::optional<QString> value(const QString& name) const;
    QStringList optionNames() const { return options_.keys(); }

    void set(const QString& name, const QString& value) { options_.insert(name, value); }

private:
    QHash<QString, QString> options_;
};

// Splits the arguments into positional ones and the options of `specs`. An unknown option, a missing or
// surplus value and an option given twice are errors (CliError); "--" ends the options.
ParsedArguments parseArguments(const QStringList& arguments, const QList<OptionSpec>& specs);

} // namespace tw::cli
