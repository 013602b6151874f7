// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/CommandLine.h"

#include "ui/shell/ProgramInfo.h"

#include <QtGlobal>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace tw {

// On Windows the program's argv is in the system's code page; the wide command line holds every name whole.
QStringList commandLineArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    // One allocated block holds the whole word array, and it is freed by a single LocalFree()
    // below. The result is null when the call fails; the loop then adds nothing and the list stays
    // empty.
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    // Word 0 is the program's name, so the arguments start at 1.
    for (int i = 1; words && i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
#else
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

WindowCommandLine readWindowCommandLine(const QStringList& arguments) {
    WindowCommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // The test of optionsEnded comes first, so after "--" even "--help" or a second "--" is
        // taken as a file name.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            line.files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return {WindowCommandLine::Action::Help, {}, {}};
        } else if (argument == QLatin1String("--version")) {
            return {WindowCommandLine::Action::Version, {}, {}};
        } else {
            // One arg() call fills both places marked %1, so the hint shows the user's own word:
            // "-x" is suggested as "./-x".
            return {WindowCommandLine::Action::Refused,
                    {},
                    QStringLiteral("Unbekannte Option „%1“. „tellerwerk --help“ zeigt die Aufrufe; eine Datei, deren "
                                   "Name mit „-“ beginnt, geben Sie als „./%1“ oder nach „--“ an.")
                        .arg(argument)};
        }
    }
    return line;
}

QString windowHelpText() {
    return QStringLiteral("Aufruf: tellerwerk [DATEI.zat]\n"
                          "       tellerwerk -- DATEI.zat\n"
                          "\n"
                          "Öffnet das Fenster von %1 und darin die genannte Datei; ohne Datei geht es mit\n"
                          "der Arbeitskopie weiter.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe\n"
                          "      --version  zeigt die Version\n"
                          "  --             alles danach ist ein Dateiname, auch wenn er mit „-“ beginnt\n"
                          "\n"
                          "Ohne Fenster arbeitet tellerwerk-cli (tellerwerk-cli --help).\n")
        .arg(programName());
}

// Returns empty as soon as one platform of the list can be used; the message needs every entry to
// lack its variable. With "wayland;xcb" and only DISPLAY set, the first entry notes
// WAYLAND_DISPLAY and the second ends the search with an empty result.
QString missingDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
    // Qt tries the platforms of a list such as "wayland;xcb" in turn; without one it takes X11 or Wayland.
    QStringList platforms = qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    QStringList unset;
    for (const QString& entry : std::as_const(platforms)) {
        // A platform name may carry options after a colon; only the part before it selects the
        // variable.
        const QString platform = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        const char* variable = platform == QLatin1String("xcb")                ? "DISPLAY"
                               : platform.startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY"
                                                                               : nullptr;
        // A variable that is set but empty counts as missing. A platform without a variable in the
        // table above needs no display and ends the search too.
        if (!variable || !qEnvironmentVariableIsEmpty(variable))
            return {};
        if (!unset.contains(QLatin1String(variable)))
            unset << QLatin1String(variable);
    }
    // The list holds one or two names here: each pass either returned or noted one of the two
    // variables, and a repeated one, as with "wayland;wayland-egl", is noted once.
    const QString which = unset.size() == 1 ? QStringLiteral("%1 ist nicht gesetzt").arg(unset[0])
                                            : QStringLiteral("weder %1 noch %2 ist gesetzt").arg(unset[0], unset[1]);
    return QStringLiteral("Tellerwerk kann nicht starten: Es gibt keine Anzeige für das Fenster (%1). Ohne Fenster "
                          "arbeitet tellerwerk-cli.")
        .arg(which);
#else
    return {};
#endif
}

} // namespace tw
