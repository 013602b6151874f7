// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plainfile.h"

#include <QFile>

#include <unistd.h>

namespace tw::bench {

// Plain file access in single calls, where a short transfer counts as failure just like a failed
// open.
bool readPlainly(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes(size, Qt::Uninitialized);
    return file.read(bytes.data(), size) == size;
}

bool writePlainly(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Unbuffered passes the bytes to the system during write; bytes held in QFile's buffer would
    // miss the fdatasync.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    return file.write(bytes) == bytes.size() && ::fdatasync(file.handle()) == 0;
}

} // namespace tw::bench
