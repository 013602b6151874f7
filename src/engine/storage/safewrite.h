// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/bytesink.h"
#include "engine/storage/fileresult.h"

#include <QByteArray>
#include <QString>

namespace tw {

// Writes the bytes to `fname` so that a crash or a failed write at any moment leaves either the old file or the
// new one, never a mix: a temporary file beside it is written, synced and renamed over it, then the folder is
// synced so the new name survives a power cut. Temporary files left behind by a killed writer are removed on the
// next write. A target that is not a regular file (a device, a pipe, a terminal) is written into directly and
// never replaced. A failure gives a German message naming the file and the system's reason.
FileResult writeFileSafely(const QString& fname, const QByteArray& bytes);

// The same with the bytes that `source` hands out, written as they come, so that no copy of the whole file is
// held. `beforeReplace`, when given, runs once the new bytes are on the medium, just before they replace the file
// (for a device: just before they are written into it); a message from it is a failure that leaves the file as it
// was.
FileResult writeFileSafely(const QString& fname, const ByteSource& source,
                           const std::function<QString()>& beforeReplace = {});

} // namespace tw
