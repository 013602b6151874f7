#include "engine/model/dynaarray.h"
#include "engine/model/memorypages.h"
#include "ui/kit/Dialogs.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QLocale>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

namespace {

// Without a worker to paint with, not even a message box could be shown, so the reason goes to stderr.
int runWindow(int& argc, char** argv) {
    // Qt's platform, fonts and pictures, about 10 MiB, end the process where memory runs out while they load, so the
    // window starts only where 16 MiB are free.
    tw::expectFreeMemory(std::size_t{16} << 20);
    tw::TellerwerkApplication app(argc, argv);
    if (!app.startFailure().isEmpty()) {
        std::fprintf(stderr, "tellerwerk: %s\n", app.startFailure().toLocal8Bit().constData());
        return 1;
    }
    tw::TMainForm form(std::make_unique<tw::QtDialogs>(), app.arguments().mid(1), QLocale::system());
    form.show();
    return app.exec();
}

} // namespace

// Memory that runs out while the window is made ends the program with the memory message.
int main(int argc, char** argv) {
    try {
        return runWindow(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tellerwerk: Tellerwerk kann nicht starten: %s\n",
                     tw::memoryErrorMessage().toLocal8Bit().constData());
        return 1;
    }
}
