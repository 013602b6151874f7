// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tw::testing {

void writeFile(const QString& path, const QByteArray& bytes) {
    // The result is not checked, since there may be no old file to remove.
    QFile::remove(path);
    QFile file(path);
    // A failed assertion returns from this function only; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An empty file and an unreadable one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tw::testing
