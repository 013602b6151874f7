// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

namespace tw {

// The journal file open for appending: the only code that writes records into it, through the platform layer
// (open for appending, write, sync, truncate).
class JournalFile final {
public:
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Opens the journal at `path` to append after its first `length` bytes, cutting off what follows (a record
    // a crash left torn). Null with the message in `failure` when it cannot be opened.
    static std::unique_ptr<JournalFile> open(const QString& path, qint64 length, QString& failure);

    // Appends the bytes and waits until they are on the disk. A write that fails is cut off again, so that the
    // next append follows the last whole record; returns the message of a failure.
    QString append(const QByteArray& bytes);
    // False when a failed write could not be cut off: nothing may be appended after it.
    bool intact() const { return intact_; }

private:
    struct Handle;
    JournalFile(QString path, std::unique_ptr<Handle> handle, qint64 length);
    QString path_;
    std::unique_ptr<Handle> handle_;
    qint64 length_;
    bool intact_ = true;
};

} // namespace tw
