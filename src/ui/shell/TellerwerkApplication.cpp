/*
 * Gives the application its names, its icon and Qt's German texts while it is being constructed,
 * so windows made afterwards already have them.
 */
#include "ui/shell/TellerwerkApplication.h"

#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace tw {

namespace {

// The program's icon in each size of the hicolor theme that the resources hold.
QIcon applicationIcon() {
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/hicolor"), {QStringLiteral("tellerwerk.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

} // namespace

TellerwerkApplication::TellerwerkApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tellerwerk"));
    setDesktopFileName(QStringLiteral("tellerwerk"));
    setWindowIcon(applicationIcon());
    // German is asked for whatever the system's locale. installTranslator() keeps a pointer, not a
    // copy, so the translator is a member; where loading fails, none is installed.
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

} // namespace tw
