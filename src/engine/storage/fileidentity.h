// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// True when both paths name the same file: the same file on disk, whatever links or spellings lead to it, or the
// same resolved folder and name for files that do not exist yet. An empty path names no file.
bool isSameFile(const QString& a, const QString& b);

// The absolute path of the file that `path` finally names: symbolic links are followed, also one whose target does
// not exist yet, so that writing through a link writes the file it names; so is a link among its folders.
QString resolvedFilePath(const QString& path);

} // namespace tw
