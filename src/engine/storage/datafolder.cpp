// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef _WIN32
#include "engine/storage/platform/nativetext.h"
#include "engine/storage/platform/windowsfolders.h"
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

namespace {

// Moves or copies `path` to the first free name of STEM-JJJJMMTT-hhmmss[-N].EXTENSION beside it.
QString keepAside(const QString& path, const QString& stem, const QString& extension, const QDateTime& now, bool copy) {
    constexpr int attempts = 100;
    const QDir folder = QFileInfo(path).dir();
    const QString dated = stem + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const QString name = attempt == 1 ? dated : QStringLiteral("%1-%2").arg(dated).arg(attempt);
        const QString kept = folder.filePath(name + extension);
        if (QFileInfo::exists(kept))
            continue;
        if ((!copy && QFile::rename(path, kept)) || QFile::copy(path, kept))
            return kept;
        return {};
    }
    return {};
}

} // namespace

QString keepDamagedWorkingCopy(const QString& path, const QDateTime& now) {
    return keepAside(path, QStringLiteral("zutaten-beschädigt-"), QStringLiteral(".dat"), now, false);
}

QString keepJournalAside(const QString& path, const QDateTime& now, bool copy) {
    return keepAside(path, QStringLiteral("zutaten-journal-"), QStringLiteral(".journal"), now, copy);
}

} // namespace tw
