// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tw::bench {

// Reading and writing a file's bytes with nothing else, the yardstick for reading and writing a data file.

// Reads `size` bytes of the file into a new buffer; false when the file cannot be read.
bool readPlainly(const QString& path, qint64 size);

// Writes the bytes over the file and syncs its data to the disk, as the program's safe write syncs its temporary
// file; false when that fails.
bool writePlainly(const QString& path, const QByteArray& bytes);

} // namespace tw::bench
