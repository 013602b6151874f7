#pragma once

#include <QString>

namespace tw {

// True when both paths name the same file: the same file on disk, whatever links or spellings lead to it, or the
// same absolute path for files that do not exist yet. An empty path names no file.
bool isSameFile(const QString& a, const QString& b);

} // namespace tw
