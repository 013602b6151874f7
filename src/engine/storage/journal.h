// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/crc32.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>

namespace tw {

// The journal "zutaten.dat.journal" beside the working copy: the changes made since the working copy was last
// written, one record each, so that a change is safe on disk in milliseconds while the working copy stays a
// complete data file. docs/journal.md describes the bytes.

// The working copy a journal applies to: its size, time of change and file (device and inode, or volume and file index)
// as the system reports them after it was written, and the checksum of its bytes (empty when not known):
// FileChecksum's, or the SHA-1 in what a journal of version 1 holds from before (sha1ChecksumBytes long).
struct JournalBase {
    qint64 size = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 fileId = 0;
    QByteArray checksum;
    bool operator==(const JournalBase&) const = default;
};

// The length of the SHA-1 by which a journal of version 1 names its working copy, in its header and in the
// compaction records written before this version; every record appended since holds FileChecksum's.
constexpr qsizetype sha1ChecksumBytes = 20;

// The bytes a journal starts with, of the current version.
QByteArray journalHeader(const JournalBase& base);
// An operation's entry as a record of the journal.
QByteArray journalOperation(QByteArrayView entry);
// The record that says the working copy is being rewritten with all the journal holds into a file of this size
// and checksum.
QByteArray journalCompaction(const JournalBase& result);

// What a journal's bytes hold.
struct JournalContents {
    enum class Status {
        Whole,     // every record is whole
        TornTail,  // a bad record with no whole record after it: the last append, cut short or zeroed by a crash
        Damaged,   // a bad record with a whole record somewhere after it: everything from it on is lost
        NotJournal // no valid header
    };
    Status status = Status::NotJournal;
    JournalBase base;
    // The operations' entries up to the first bad record, in order.
    QList<QByteArray> entries;
    // The working copy the last compaction record announced, if any.
    bool compacted = false;
    JournalBase compaction;
    // The length of the whole records from the start, where the next record goes.
    qint64 validLength = 0;
};

JournalContents parseJournal(QByteArrayView bytes);

} // namespace tw
