/*
 * Works out where the program's working copy lies and moves a damaged one aside. The path is put
 * together anew at every call, from the user's data folder, the program's subfolder and the file
 * name. Nothing is created on disk unless the caller passes true.
 */
#include "engine/core/datafolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef _WIN32
#include "engine/core/platform/nativetext.h"
#include "engine/core/platform/windowsfolders.h"
#endif

namespace tw {

namespace {

// The user's own folder for programs' data: on Windows the roaming application data folder, which follows the user
// from computer to computer; elsewhere the platform's data location (on Linux $XDG_DATA_HOME or ~/.local/share).
QString userDataFolder() {
#ifdef _WIN32
    return QDir::fromNativeSeparators(fromNativeText(native::roamingAppDataFolder()));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

} // namespace

QString GetProgramDir(bool create) {
    QString base = userDataFolder();
    // Without a user folder the files go beside the executable, and `create` then has no effect.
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

QString keepDamagedWorkingCopy(const QString& path, const QDateTime& now) {
    constexpr int attempts = 100;
    const QDir folder = QFileInfo(path).dir();
    const QString stem = QStringLiteral("zutaten-beschädigt-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The second try ends in "-2", the last in "-100", so copies kept within the same second get
    // different names.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const QString name = attempt == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(attempt);
        const QString kept = folder.filePath(name + QStringLiteral(".dat"));
        if (QFileInfo::exists(kept))
            continue;
        // After a copy the damaged file also stays at `path`. If both calls fail, no further name
        // is tried and the empty result says so.
        if (QFile::rename(path, kept) || QFile::copy(path, kept))
            return kept;
        return {};
    }
    return {};
}

} // namespace tw
