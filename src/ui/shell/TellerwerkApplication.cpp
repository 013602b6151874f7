#include "ui/shell/TellerwerkApplication.h"

#include <QLibraryInfo>
#include <QLocale>

namespace tw {

TellerwerkApplication::TellerwerkApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tellerwerk"));
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

} // namespace tw
