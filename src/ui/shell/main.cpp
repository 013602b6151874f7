// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/dynaarray.h"
#include "engine/model/memorypages.h"
#include "ui/kit/Dialogs.h"
#include "ui/shell/CommandLine.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/ProgramInfo.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QLocale>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "tellerwerk: %s\n", text.toLocal8Bit().constData());
}

// Without a worker to paint with, not even a message box could be shown, so the reason goes to stderr. Qt is given
// no arguments: the command line is the program's own, read before, and names only files.
int runWindow(char* program, const QStringList& files) {
    const QString noDisplay = tw::missingDisplay();
    if (!noDisplay.isEmpty()) {
        printError(noDisplay);
        return 1;
    }
    // Qt's platform, fonts and pictures, about 10 MiB, end the process where memory runs out while they load, so the
    // window starts only where 16 MiB are free.
    tw::expectFreeMemory(std::size_t{16} << 20);
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    tw::TellerwerkApplication app(qtArgc, qtArgv);
    if (!app.startFailure().isEmpty()) {
        printError(app.startFailure());
        return 1;
    }
    tw::TMainForm form(std::make_unique<tw::QtDialogs>(), files, QLocale::system());
    form.show();
    return app.exec();
}

// "--help" and "--version" print and end before anything of the window is made; an unknown option ends with 2.
int run(int argc, char** argv) {
    const tw::WindowCommandLine line = tw::readWindowCommandLine(tw::commandLineArguments(argc, argv));
    switch (line.action) {
    case tw::WindowCommandLine::Action::Help:
        std::fputs(tw::windowHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case tw::WindowCommandLine::Action::Version:
        std::printf("%s\n", (tw::programName() + QLatin1Char(' ') + tw::programVersion()).toLocal8Bit().constData());
        return 0;
    case tw::WindowCommandLine::Action::Refused:
        printError(line.refusal);
        return 2;
    case tw::WindowCommandLine::Action::Window:
        break;
    }
    return runWindow(argv[0], line.files);
}

} // namespace

// Memory that runs out while the window is made ends the program with the memory message.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tellerwerk: Tellerwerk kann nicht starten: %s\n",
                     tw::memoryErrorMessage().toLocal8Bit().constData());
        return 1;
    }
}
