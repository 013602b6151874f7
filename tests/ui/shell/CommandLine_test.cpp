// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/CommandLine.h"
#include "ui/shell/ProgramInfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace tw::testing {
namespace {

// Checks the program's command line in two ways. runWindowProgram starts the real program as a
// process of its own with a chosen environment, and the cases compare its exit code, output and
// error text as gathered in ProgramRun. The other cases call missingDisplay and
// readWindowCommandLine directly and go through tables of inputs. As missingDisplay reads the
// environment of the test process itself, its case saves the variables first and puts them back at
// the end.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The window program run in an empty folder, with the variables given set (an empty value removes one).
ProgramRun runWindowProgram(const QStringList& arguments, const QList<std::pair<QString, QString>>& variables,
                            const QTemporaryDir& folder) {
    // The system's environment is the base, so whatever else the program needs in order to start
    // is kept; only the given variables differ.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The pairs are applied in order, so a later pair for the same name wins over an earlier one.
    for (const auto& [name, value] : variables) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(TW_WINDOW_PATH), arguments);
    // This waits for up to two minutes. It is EXPECT and not ASSERT because ASSERT returns without
    // a value, which a function with a result does not allow.
    EXPECT_TRUE(process.waitForFinished(120000)) << "tellerwerk did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The platform variable is removed too; a headless platform set for the test run would otherwise
// do away with the need for a display.
const QList<std::pair<QString, QString>> noDisplay{
    {QStringLiteral("DISPLAY"), {}}, {QStringLiteral("WAYLAND_DISPLAY"), {}}, {QStringLiteral("QT_QPA_PLATFORM"), {}}};

// "--help" and "--version" print and end before a window or a display is needed, and leave no file behind; an
// option the program does not know ends it with 2 and one German line.
TEST(WindowCommandLine, HelpVersionAndUnknownOptionsEndBeforeTheWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ProgramRun help = runWindowProgram({QStringLiteral("--help")}, noDisplay, folder);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: tellerwerk [DATEI.zat]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
    EXPECT_EQ(help.err, QString());
    // The short form must print exactly the same text as the long one.
    EXPECT_EQ(runWindowProgram({QStringLiteral("-h")}, noDisplay, folder).out, help.out);

    const ProgramRun version = runWindowProgram({QStringLiteral("--version")}, noDisplay, folder);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("Brenkow Tellerwerk %1\n").arg(programVersion()));

    // The option comes after a file name, so a file before it does not keep it from being refused.
    // "-platform" is an option that Qt itself knows, yet the program turns it down as well.
    for (const QString& option : {QStringLiteral("-x"), QStringLiteral("--hilfe"), QStringLiteral("-platform")}) {
        SCOPED_TRACE(option.toStdString());
        const ProgramRun refused = runWindowProgram({QStringLiteral("daten.zat"), option}, {}, folder);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, QString());
        // arg() fills in both places marked %1, so the option also appears in the advice on how to
        // write such a file name.
        EXPECT_EQ(refused.err, QStringLiteral("tellerwerk: Unbekannte Option „%1“. „tellerwerk --help“ zeigt die "
                                              "Aufrufe; eine Datei, deren Name mit „-“ beginnt, geben Sie als „./%1“ "
                                              "oder nach „--“ an.\n")
                                   .arg(option));
    }
    // Hidden entries are counted too, so a settings or lock file with a leading dot would be
    // noticed. The check covers all the runs above.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Without a display for its platform the program says so in one German line instead of Qt's abort, naming what is
// not set.
TEST(WindowCommandLine, WithoutADisplayTheProgramSaysSo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString said = QStringLiteral("tellerwerk: Tellerwerk kann nicht starten: Es gibt keine Anzeige für das "
                                        "Fenster (%1). Ohne Fenster arbeitet tellerwerk-cli.\n");
    // The variables are named in the order of the platforms: "wayland;xcb" puts WAYLAND_DISPLAY
    // first, while no platform at all puts DISPLAY first.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt")},
        {QStringLiteral("xcb"), QStringLiteral("DISPLAY ist nicht gesetzt")},
        {QStringLiteral("wayland;xcb"), QStringLiteral("weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt")},
    };
    for (const auto& [platform, unset] : cases) {
        SCOPED_TRACE(platform.toStdString());
        auto variables = noDisplay;
        // Appended behind the pair that removes the variable, this one takes effect. In the first
        // case it is empty and removes it again.
        variables.append({QStringLiteral("QT_QPA_PLATFORM"), platform});
        const ProgramRun run = runWindowProgram({}, variables, folder);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, said.arg(unset));
    }
}

// Which platforms need a display: those of X11 and Wayland, each its own; the headless ones none.
TEST(WindowCommandLine, OnlyX11AndWaylandNeedADisplay) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool runs;
    };
    // An empty display counts as none. In a list one usable platform is enough, so "wayland;xcb"
    // runs with DISPLAY alone, while "xcb" gains nothing from a Wayland display.
    const Case cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false},
        {"xcb", ":0", "", true},
        {"wayland", ":0", "", false},
        {"wayland-egl", "", "wayland-0", true},
        {"wayland;xcb", ":0", "", true},
        {"offscreen", "", "", true},
        {"minimal", "", "", true},
        {"linuxfb:fb=/dev/fb0", "", "", true},
    };
    // Tells a variable that is not set from one that is set but empty, so that each can be
    // restored as it was.
    const auto saved = [](const char* name) -> std::optional<QByteArray> {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    };
    const std::optional<QByteArray> platform = saved("QT_QPA_PLATFORM");
    const std::optional<QByteArray> display = saved("DISPLAY");
    const std::optional<QByteArray> wayland = saved("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.display + " " + c.wayland);
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(missingDisplay().isEmpty(), c.runs);
    }
    // Later tests in the same process would otherwise run with the values of the last case.
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"DISPLAY", display},
                                      std::pair{"WAYLAND_DISPLAY", wayland}}) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

// Every argument that is no option names a file; "--" ends the options, so a file named like one can be given.
TEST(WindowCommandLine, ArgumentsNameFilesUntilAnOptionAndAfterTwoDashes) {
    using Action = WindowCommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    // The first option decides: "--help" before "-x" shows the help, the other way round is
    // refused. A single "-" is a file name. Files given before an option are dropped from the
    // result.
    const Case cases[] = {
        {{}, Action::Window, {}},
        {{"a.zat", "b.zat"}, Action::Window, {"a.zat", "b.zat"}},
        {{"./-x"}, Action::Window, {"./-x"}},
        {{"-"}, Action::Window, {"-"}},
        {{"--", "-x", "--help"}, Action::Window, {"-x", "--help"}},
        {{"a.zat", "--version"}, Action::Version, {}},
        {{"--help", "-x"}, Action::Help, {}},
        {{"-x", "--help"}, Action::Refused, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const WindowCommandLine line = readWindowCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.files, c.files);
        // The refusal text is filled exactly when the action is Refused.
        EXPECT_EQ(line.refusal.isEmpty(), c.action != Action::Refused);
    }
}

} // namespace
} // namespace tw::testing
