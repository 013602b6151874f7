// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tw::testing {

// Writes a new file; rewriting one in place can make the file system flush it to disk on every close.
void writeFile(const QString& path, const QByteArray& bytes);

// The file's bytes, or nothing when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace tw::testing
