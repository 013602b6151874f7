// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"
#include "support/headless.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QLocale>

#include <cstdio>
#include <memory>

// Starts the window as the program does, with a data folder of its own, paints it once at a size that Qt fills in
// parallel and ends: 0 when it was painted, 1 with the reason on stderr when the program cannot start.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    tw::TellerwerkApplication app(argc, argv);
    if (!app.startFailure().isEmpty()) {
        std::fprintf(stderr, "%s\n", app.startFailure().toUtf8().constData());
        return 1;
    }
    tw::TMainForm form(std::make_unique<tw::testing::ScriptedDialogs>(), {}, QLocale::system());
    form.resize(1200, 800);
    form.show();
    QApplication::processEvents();
    return form.grab().isNull() ? 2 : 0;
}
