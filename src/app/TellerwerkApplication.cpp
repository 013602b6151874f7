/*
 * Runs Qt's event handling inside a catch block and hands the text of an escaping exception to the
 * installed handler. The constructor loads Qt's German texts from the Qt installation.
 */
#include "app/TellerwerkApplication.h"

#include <QLibraryInfo>
#include <QLocale>

#include <exception>

namespace tw {

TellerwerkApplication::TellerwerkApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tellerwerk"));
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

bool TellerwerkApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Errors raised before a handler is set are dropped silently.
        if (errorHandler_)
            errorHandler_(QString::fromLocal8Bit(error.what()));
        return false;
    }
}

} // namespace tw
