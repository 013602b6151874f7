/*
 * Starts the program; the application object comes first because Qt's widgets need it, and it
 * outlives the window.
 */
#include "ui/kit/Dialogs.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QLocale>

#include <memory>

int main(int argc, char** argv) {
    tw::TellerwerkApplication app(argc, argv);
    tw::TMainForm form(std::make_unique<tw::QtDialogs>(), app.arguments().mid(1), QLocale::system());
    form.show();
    return app.exec();
}
