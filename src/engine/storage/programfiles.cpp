// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/programfiles.h"

#include "engine/storage/datafolder.h"
#include "engine/storage/fileidentity.h"

#include <QDir>
#include <QList>

namespace tw {

namespace {

// One of the program's own files and what the message calls it.
struct ProgramFile {
    QString path;
    QString what;
    bool holdsData = false; // a data file, which saving may replace
};

// The lock that FileLock takes for `path`: beside the file that the path finally names.
QString lockOf(const QString& path) {
    return resolvedFilePath(path) + QStringLiteral(".lock");
}

QList<ProgramFile> programFiles(const QString& dataFile) {
    const QString workingCopy = workingCopyPath(false);
    QList<ProgramFile> files{
        {workingCopy, QStringLiteral("die Arbeitskopie"), true},
        {workingCopy + QStringLiteral(".journal"), QStringLiteral("das Journal der Arbeitskopie")},
        {workingCopy + QStringLiteral(".herkunft"), QStringLiteral("die Herkunftsnotiz der Arbeitskopie")},
        {lockOf(workingCopy), QStringLiteral("die Sperrdatei der Arbeitskopie")},
    };
    if (!dataFile.isEmpty()) {
        files.append({dataFile, QStringLiteral("die Datendatei selbst"), true});
        files.append({lockOf(dataFile), QStringLiteral("die Sperrdatei der Datendatei")});
    }
    return files;
}

// The first of the program's files that `target` is, saving aside those that hold data when `saving`.
const ProgramFile* guardedFile(const QList<ProgramFile>& files, const QString& target, bool saving) {
    for (const ProgramFile& file : files) {
        if (!(saving && file.holdsData) && isSameFile(target, file.path))
            return &file;
    }
    return nullptr;
}

} // namespace

QString outputRefusal(const QString& target, const QString& dataFile) {
    const QList<ProgramFile> files = programFiles(dataFile);
    const ProgramFile* file = guardedFile(files, target, false);
    return file ? QStringLiteral("Die Ausgabe „%1“ ist %2 und wird nicht überschrieben.")
                      .arg(QDir::toNativeSeparators(target), file->what)
                : QString();
}

QString saveRefusal(const QString& target, const QString& dataFile) {
    const QList<ProgramFile> files = programFiles(dataFile);
    const ProgramFile* file = guardedFile(files, target, true);
    return file ? QStringLiteral("„%1“ ist %2; die Daten werden nicht darin gespeichert.")
                      .arg(QDir::toNativeSeparators(target), file->what)
                : QString();
}

} // namespace tw
