#include "ui/shell/ShippedFiles.h"

#include "ui/kit/PageContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {
namespace {

QString shippedFile(const QString& underShare, const QString& inBuildTree) {
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + underShare);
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

void showHandbook(const PageContext& context) {
    const QString handbook = handbookFile();
    if (handbook.isEmpty())
        context.showError(QStringLiteral("Das Handbuch wurde nicht gefunden; es wird mit dem Programm installiert."));
    else if (!context.dialogs.showDocument(handbook))
        context.showError(
            QStringLiteral("Das Handbuch „%1“ konnte nicht geöffnet werden.").arg(QDir::toNativeSeparators(handbook)));
}

} // namespace tw
