/*
 * Starts the program: the application object comes before the window, which needs it, and both
 * last until the event loop ends.
 */
#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "app/TellerwerkApplication.h"

#include <memory>

int main(int argc, char** argv) {
    tw::TellerwerkApplication app(argc, argv);
    tw::TMainForm form(std::make_unique<tw::QtDialogs>(), app.arguments().mid(1));
    app.setErrorHandler([&form](const QString& message) { form.showError(message); });
    form.show();
    return app.exec();
}
