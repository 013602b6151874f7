// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dispatch.h"
#include "engine/model/dynaarray.h"
#include "engine/storage/platform/console.h"
#include "engine/storage/platform/filesizesignal.h"
#include "painting/safepainting.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Keeps the platform's notes (such as an unset XDG_RUNTIME_DIR) off stderr, which carries only the tool's own
// German error line; critical messages still pass.
QtMessageHandler defaultMessageHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        defaultMessageHandler(type, context, message);
}

// Printing measures and draws text with the fonts of a GUI application; it runs on the offscreen platform unless
// another is asked for, so it needs no display. The other commands start no GUI at all. The platform and the fonts
// end the process where memory runs short while they start, so printing starts only with the room it needs.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        defaultMessageHandler = qInstallMessageHandler(&dropPlatformNotes);
        tw::expectRoomToPaint();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    tw::native::reportFileSizeLimitAsFailure();
    [[maybe_unused]] const tw::native::Utf8Console console{};
    std::unique_ptr<QCoreApplication> app;
    try {
        app = makeApplication(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tellerwerk-cli: %s\n", tw::memoryErrorMessage().toUtf8().constData());
        return 2;
    }
    QCoreApplication::setApplicationName(QStringLiteral("tellerwerk-cli"));
    return tw::cli::runCli(QCoreApplication::arguments().mid(1));
}
