// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {
namespace {

// A program run where it was built finds what ships beside it in the build folder's "tools": the nearest folder
// above the program that holds CMake's cache. No path of the build is compiled in, so an installed program never
// looks in a folder that someone else could make where it was built.
QString buildToolsFolder() {
    QDir folder(QCoreApplication::applicationDirPath());
    for (int level = 0; level < 5; ++level) {
        if (folder.exists(QStringLiteral("CMakeCache.txt")))
            return folder.filePath(QStringLiteral("tools"));
        if (!folder.cdUp())
            break;
    }
    return {};
}

// Where a file that ships with the program may be, in the order it is looked for: beside the program (its
// "../share"), in the system's data folders, in the build folder.
QStringList places(const QString& underShare, const QString& inBuildTools) {
    QStringList found{QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + underShare))};
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        found << QDir(folder).filePath(underShare);
    if (const QString tools = buildToolsFolder(); !tools.isEmpty())
        found << QDir(tools).filePath(inBuildTools);
    found.removeDuplicates();
    return found;
}

QString shippedFile(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

const QString handbookUnderShare = QStringLiteral("tellerwerk/handbuch/handbuch.html");
const QString handbookInBuildTools = QStringLiteral("handbuch/handbuch.html");

} // namespace

QString exampleBusinessFile() {
    return shippedFile(places(QStringLiteral("tellerwerk/beispielbetrieb.zat"), QStringLiteral("beispielbetrieb.zat")));
}

QString handbookFile() {
    return shippedFile(places(handbookUnderShare, handbookInBuildTools));
}

QString handbookMissingMessage() {
    QStringList shown;
    for (const QString& place : places(handbookUnderShare, handbookInBuildTools))
        shown << QStringLiteral("„%1“").arg(QDir::toNativeSeparators(place));
    return QStringLiteral("Das Handbuch wurde nicht gefunden; es wird mit dem Programm installiert. Gesucht in:\n") +
           shown.join(QLatin1Char('\n'));
}

} // namespace tw
