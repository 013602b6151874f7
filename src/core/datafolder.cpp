/*
 * Works out where the program keeps its working copy and renames a damaged one within the same
 * folder.
 */
#include "core/datafolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {

// Both results end in a slash, which workingCopyPath relies on when it appends the file name.
QString GetProgramDir(bool create) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a data location the program's own folder is used, whatever `create` says.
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

QString keepDamagedWorkingCopy(const QString& path) {
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString kept = info.dir().filePath(QStringLiteral("zutaten-beschädigt-%1.dat").arg(stamp));
    // QFile::rename does not overwrite, so a second copy within the same second fails, and the
    // empty result tells the caller so.
    return QFile::rename(path, kept) ? kept : QString();
}

} // namespace tw
