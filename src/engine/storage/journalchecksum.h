// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tw {

// Whether the working copy at `path` has a checksum that its journal names: FileChecksum's, made while the working
// copy was read (`read`), or the SHA-1 of a journal of version 1, made by reading the file again when it is first
// asked for. That is rare: such a journal is compared by checksum only when it does not name the very file, as
// after a data folder was copied, or a rewrite was cut off, before the program was updated.
class JournalChecksumMatch final {
public:
    JournalChecksumMatch(const QString& path, const QByteArray& read) : path_(path), read_(read) {}

    // False for an empty checksum, which names no bytes, and when the file cannot be read again.
    bool matches(const QByteArray& named);

private:
    QString path_;
    QByteArray read_;
    std::optional<QByteArray> sha1_;
};

} // namespace tw
