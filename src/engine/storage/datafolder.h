// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace tw {

// The per-user data folder ending in a separator: the platform's per-user data location followed by
// "Brenkow/Tellerwerk/" (on Linux $XDG_DATA_HOME or ~/.local/share, on Windows the roaming application data
// folder, on macOS ~/Library/Application Support). When the platform reports none, the program's own folder.
// `create` makes the folder with its parents.
QString GetProgramDir(bool create);

// The working copy "zutaten.dat" in the data folder.
QString workingCopyPath(bool createFolder);

// Sets a working copy that could not be read aside as "zutaten-beschädigt-JJJJMMTT-hhmmss.dat" beside it (with
// "-2", "-3", … when that name is taken), so that the next write of the working copy does not destroy what may
// still be recovered from it: renamed, or copied when it cannot be renamed. Returns the new path, or the empty
// text when neither worked.
QString keepDamagedWorkingCopy(const QString& path, const QDateTime& now);

// Sets a journal that cannot be replayed on the working copy aside as "zutaten-journal-JJJJMMTT-hhmmss.journal"
// in the same way; a copy when `copy`, so that the journal itself stays. Returns the new path or the empty text.
QString keepJournalAside(const QString& path, const QDateTime& now, bool copy);

} // namespace tw
