// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace tw {

// The program's own settings, apart from the business's data: the data files opened last, the window's place and
// size and the main lists' column widths. They live in "tellerwerk.ini" in the user's configuration folder, which
// is looked up afresh each time, so that every test can have a folder of its own.
class ProgramSettings {
public:
    static constexpr int recentFileCount = 8;

    ProgramSettings();

    // The last data files opened or saved, newest first, each once.
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    // The widths the user gave the columns of a list, by column.
    QHash<int, int> columnWidths(const QString& list) const;
    void setColumnWidths(const QString& list, const QHash<int, int>& widths);

private:
    QSettings settings_;
};

} // namespace tw
