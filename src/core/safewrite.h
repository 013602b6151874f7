#pragma once

#include "core/datafile.h"

#include <QByteArray>
#include <QString>

namespace tw {

// Writes the bytes to a temporary file beside `fname` that replaces it only when every byte was written; a failed
// write leaves the old file whole and gives a German message naming the file and the reason.
FileResult writeFileSafely(const QString& fname, const QByteArray& bytes);

} // namespace tw
