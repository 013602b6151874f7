// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include <QStringList>

namespace tw::cli {

namespace {

// Collects the help as separate lines and joins them at the end. Each command gives a heading, its
// wrapped description, one wrapped entry per option and a blank line. The text in front of an
// entry also sets the indent of its following lines, so descriptions stay aligned below their own
// start.
constexpr qsizetype lineWidth = 100;
// A minimum, not a limit: a longer option is not cut but pushes its own description to the right.
// Normally the description starts after 6 + 22 + 2 = 30 characters, which leaves 70 for the text.
constexpr int optionColumn = 22;

// Appends `text` as lines of at most lineWidth characters, the first starting with `first`, the others
// indented to the same width.
void appendWrapped(QStringList& out, const QString& first, const QString& text) {
    const QString indent(first.size(), QLatin1Char(' '));
    QString line = first;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first test asks whether the line already holds a word. Without it, a word too long
        // for any line would leave an empty line before it; so it gets a line of its own and may
        // exceed the width. With 95 characters written, a word of 4 still fits (95 + 1 + 4 = 100),
        // one of 5 wraps.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > lineWidth) {
            out.append(line);
            line = indent;
        } else if (line.size() > indent.size()) {
            line += QLatin1Char(' ');
        }
        line += word;
    }
    out.append(line);
}

QString optionColumnText(const OptionSpec& option) {
    QString written = QLatin1String("--") + option.name;
    if (option.takesValue())
        written += QLatin1Char(' ') + option.valueName;
    // A negative field width pads on the right: "--sort S" has 8 characters and gets 14 spaces.
    return QStringLiteral("      %1  ").arg(written, -optionColumn);
}

} // namespace

QString helpText(const QList<Command>& commands) {
    QStringList out{
        QStringLiteral("Aufruf: tellerwerk-cli BEFEHL ARGUMENTE [OPTIONEN]"),
        QString(),
        QStringLiteral("Tellerwerk ohne Fenster: die Listen, Kennzahlen und Abverkäufe einer Datendatei (.zat)."),
        QString(),
        QStringLiteral("Befehle:"),
    };
    for (const Command& command : commands) {
        out.append(QStringLiteral("  %1 %2").arg(command.name, command.synopsis));
        appendWrapped(out, QStringLiteral("      "), command.description);
        for (const OptionSpec& option : command.options)
            appendWrapped(out, optionColumnText(option), option.description);
        out.append(QString());
    }
    out.append(QStringLiteral("  -h, --help  zeigt diese Hilfe"));
    out.append(QString());
    appendWrapped(out, QString(),
                  QStringLiteral("Bei einem Fehler endet tellerwerk-cli mit dem Status 2 und einer Meldung auf der "
                                 "Fehlerausgabe; geschrieben wird dann nichts."));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tw::cli
