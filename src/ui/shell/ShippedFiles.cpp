/*
 * Looks for a shipped file in three places and returns the absolute path of the first that is a
 * file, or an empty text.
 */
#include "ui/shell/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {
namespace {

QString shippedFile(const QString& underShare, const QString& inBuildTree) {
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + underShare);
    // The order matters: the copy beside the running program wins over one in the system's data
    // folders, and the build tree comes last. locate() gives an empty text when it finds nothing.
    for (const QString& candidate :
         {besideProgram, QStandardPaths::locate(QStandardPaths::GenericDataLocation, underShare), inBuildTree}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

} // namespace

QString exampleBusinessFile() {
    return shippedFile(QStringLiteral("tellerwerk/beispielbetrieb.zat"),
                       QStringLiteral(TW_BUILD_TOOLS_DIR "/beispielbetrieb.zat"));
}

QString handbookFile() {
    return shippedFile(QStringLiteral("doc/tellerwerk/handbuch.html"),
                       QStringLiteral(TW_BUILD_TOOLS_DIR "/handbuch/handbuch.html"));
}

} // namespace tw
