// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {
namespace {

// Keeps the recent files, the window geometry and the column widths of lists under separate keys
// in one INI file. Getters read from settings_ and setters write to it, with no second copy held
// here. A missing key reads as an empty list, byte array or map.
QString settingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("tellerwerk.ini"));
}

const QString recentKey = QStringLiteral("zuletzt/dateien");
const QString geometryKey = QStringLiteral("fenster/geometrie");

QString columnsKey(const QString& list) {
    return QStringLiteral("spalten/") + list;
}

} // namespace

ProgramSettings::ProgramSettings() : settings_(settingsFile(), QSettings::IniFormat) {}

QStringList ProgramSettings::recentFiles() const {
    return settings_.value(recentKey).toStringList();
}

void ProgramSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing before prepending keeps each path once and the newest first: adding B to A, B, C
    // gives B, A, C. The list is then cut to recentFileCount.
    files.removeAll(absolute);
    files.prepend(absolute);
    settings_.setValue(recentKey, files.mid(0, recentFileCount));
}

void ProgramSettings::removeRecentFile(const QString& path) {
    QStringList files = recentFiles();
    // Compares the text as given, so the path must be in the absolute form that addRecentFile()
    // stored.
    files.removeAll(path);
    settings_.setValue(recentKey, files);
}

QByteArray ProgramSettings::windowGeometry() const {
    return settings_.value(geometryKey).toByteArray();
}

void ProgramSettings::setWindowGeometry(const QByteArray& geometry) {
    settings_.setValue(geometryKey, geometry);
}

// Stored as "column:width" texts, which an edited or damaged file cannot turn into anything but wrong widths.
QHash<int, int> ProgramSettings::columnWidths(const QString& list) const {
    QHash<int, int> widths;
    for (const QString& entry : settings_.value(columnsKey(list)).toStringList()) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        bool columnOk = false;
        bool widthOk = false;
        const int column = parts.value(0).toInt(&columnOk);
        const int width = parts.value(1).toInt(&widthOk);
        // "3:120" is taken; "3:0", "x:120" and "3:120:5" are skipped, and the other entries still
        // count.
        if (parts.size() == 2 && columnOk && widthOk && column >= 0 && width > 0 && width <= 10000)
            widths.insert(column, width);
    }
    return widths;
}

void ProgramSettings::setColumnWidths(const QString& list, const QHash<int, int>& widths) {
    QStringList entries;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        entries << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    // QHash has no fixed order, so sorting makes equal widths give equal entries. The order is by
    // text: "10:80" comes before "2:80".
    entries.sort();
    settings_.setValue(columnsKey(list), entries);
}

} // namespace tw
