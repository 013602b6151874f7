// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/programfiles.h"

#include "engine/core/datafolder.h"
#include "engine/core/fileidentity.h"

#include <QDir>
#include <QList>

namespace tw {

namespace {

// One of the program's own files and what the message calls it.
struct ProgramFile {
    QString path;
    QString what;
};

// The lock that FileLock takes for `path`: beside the file that the path finally names.
QString lockOf(const QString& path) {
    return resolvedFilePath(path) + QStringLiteral(".lock");
}

QList<ProgramFile> programFiles(const QString& dataFile) {
    const QString workingCopy = workingCopyPath(false);
    QList<ProgramFile> files{
        {workingCopy, QStringLiteral("die Arbeitskopie")},
        {workingCopy + QStringLiteral(".journal"), QStringLiteral("das Journal der Arbeitskopie")},
        {workingCopy + QStringLiteral(".herkunft"), QStringLiteral("die Herkunftsnotiz der Arbeitskopie")},
        {lockOf(workingCopy), QStringLiteral("die Sperrdatei der Arbeitskopie")},
    };
    if (!dataFile.isEmpty()) {
        files.append({dataFile, QStringLiteral("die Datendatei selbst")});
        files.append({lockOf(dataFile), QStringLiteral("die Sperrdatei der Datendatei")});
    }
    return files;
}

} // namespace

QString outputRefusal(const QString& target, const QString& dataFile) {
    for (const ProgramFile& file : programFiles(dataFile)) {
        if (isSameFile(target, file.path))
            return QStringLiteral("Die Ausgabe „%1“ ist %2 und wird nicht überschrieben.")
                .arg(QDir::toNativeSeparators(target), file.what);
    }
    return {};
}

} // namespace tw
