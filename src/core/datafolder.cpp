#include "core/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tw {

QString GetProgramDir(bool create) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString folder = base + QStringLiteral("Brenkow/Tellerwerk/");
    if (create)
        QDir().mkpath(folder);
    return folder;
}

QString workingCopyPath(bool createFolder) {
    return GetProgramDir(createFolder) + QStringLiteral("zutaten.dat");
}

} // namespace tw
