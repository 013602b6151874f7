// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/journal.h"

#include "engine/storage/filechecksum.h"

#include <QtEndian>

#include <algorithm>

namespace tw {

namespace {

constexpr char magic[8] = {'T', 'W', 'J', 'O', 'U', 'R', 'N', 'L'};
constexpr std::uint32_t currentVersion = 2;
// Version 2 names the working copy by FileChecksum's 16 bytes; version 1, written before and still read, by its SHA-1.
constexpr std::uint32_t sha1Version = 1;

constexpr qsizetype checksumBytesOf(std::uint32_t version) {
    return version == sha1Version ? sha1ChecksumBytes : FileChecksum::bytes;
}

// magic, version, size, time of change, device, inode, checksum length and bytes, header CRC.
constexpr qsizetype headerBytesOf(std::uint32_t version) {
    return 8 + 4 + 8 + 8 + 8 + 8 + 1 + checksumBytesOf(version) + 4;
}
// length and CRC of a record, before its kind and payload.
constexpr qsizetype recordHead = 8;
// The largest record read: a CSV import of a whole file stays far below.
constexpr std::uint32_t largestRecord = 1u << 30;

enum class RecordKind : char { Bad = 0, Operation = 1, Compaction = 2 };
// The kind, the new working copy's size and its checksum with its length: FileChecksum's, or, in a journal of
// version 1 from before, the SHA-1. The length tells them apart in either version, as this version appends its
// records to a journal of version 1 until the journal is started anew.
constexpr std::uint32_t compactionBodyOf(qsizetype checksumBytes) {
    return static_cast<std::uint32_t>(1 + 8 + 1 + checksumBytes);
}
constexpr std::uint32_t compactionBody = compactionBodyOf(FileChecksum::bytes);
constexpr std::uint32_t sha1CompactionBody = compactionBodyOf(sha1ChecksumBytes);

template <typename T> void append(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(T));
}

template <typename T> T at(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// The header holds the whole base; a compaction record only the size and checksum, as the file is not yet there.
void appendBase(QByteArray& bytes, const JournalBase& base, bool withTime) {
    append<qint64>(bytes, base.size);
    if (withTime) {
        append<qint64>(bytes, base.changedNs);
        append<quint64>(bytes, base.device);
        append<quint64>(bytes, base.fileId);
    }
    const QByteArray checksum = base.checksum.left(FileChecksum::bytes);
    bytes.append(static_cast<char>(checksum.size()));
    bytes.append(checksum);
    bytes.append(FileChecksum::bytes - checksum.size(), '\0');
}

// Reads what appendBase wrote, with a checksum field of `checksumBytes`; false when the checksum length is
// impossible.
bool readBase(QByteArrayView bytes, bool withTime, qsizetype checksumBytes, JournalBase& base) {
    qsizetype offset = 0;
    base.size = at<qint64>(bytes, offset);
    offset += 8;
    if (withTime) {
        base.changedNs = at<qint64>(bytes, offset);
        base.device = at<quint64>(bytes, offset + 8);
        base.fileId = at<quint64>(bytes, offset + 16);
        offset += 24;
    }
    const auto length = static_cast<unsigned char>(bytes[offset]);
    if (length != 0 && length != checksumBytes)
        return false;
    base.checksum = bytes.sliced(offset + 1, length).toByteArray();
    return true;
}

QByteArray record(RecordKind kind, QByteArrayView payload) {
    QByteArray body;
    body.reserve(payload.size() + 1);
    body.append(static_cast<char>(kind));
    body.append(payload);
    QByteArray bytes;
    bytes.reserve(recordHead + body.size());
    append<std::uint32_t>(bytes, static_cast<std::uint32_t>(body.size()));
    append<std::uint32_t>(bytes, crc32(body));
    bytes.append(body);
    return bytes;
}

// A whole record of a known kind, or none (`kind` Bad).
struct Record {
    RecordKind kind = RecordKind::Bad;
    QByteArrayView body;
    qsizetype size = 0;
    JournalBase compaction;
};

// The record that starts at `offset`, if there is a whole one of a known kind.
Record recordAt(QByteArrayView bytes, qsizetype offset) {
    Record found;
    const qsizetype left = bytes.size() - offset;
    if (left <= recordHead)
        return found;
    const std::uint32_t length = at<std::uint32_t>(bytes, offset);
    if (length == 0 || length > largestRecord || length > left - recordHead)
        return found;
    const QByteArrayView body = bytes.sliced(offset + recordHead, length);
    const auto kind = static_cast<RecordKind>(body[0]);
    // The kind first: most bytes that are no record fail there, before the checksum is worked out.
    const bool known = (kind == RecordKind::Operation && length > 1) ||
                       (kind == RecordKind::Compaction && (length == compactionBody || length == sha1CompactionBody));
    if (!known || at<std::uint32_t>(bytes, offset + 4) != crc32(body))
        return found;
    if (kind == RecordKind::Compaction &&
        !readBase(body.sliced(1), false, length - compactionBodyOf(0), found.compaction))
        return found;
    found.kind = kind;
    found.body = body;
    found.size = recordHead + length;
    return found;
}

// Whether the bad record at `offset` is the last append, cut short or zeroed by a crash: only the last append can
// be incomplete, so any whole record after it, found byte by byte, makes it damage.
bool tornAt(QByteArrayView bytes, qsizetype offset) {
    for (qsizetype next = offset + 1; next + recordHead < bytes.size(); ++next) {
        if (recordAt(bytes, next).kind != RecordKind::Bad)
            return false;
    }
    return true;
}

} // namespace

QByteArray journalHeader(const JournalBase& base) {
    QByteArray bytes(magic, sizeof magic);
    append<std::uint32_t>(bytes, currentVersion);
    appendBase(bytes, base, true);
    append<std::uint32_t>(bytes, crc32(bytes));
    return bytes;
}

QByteArray journalOperation(QByteArrayView entry) {
    return record(RecordKind::Operation, entry);
}

QByteArray journalCompaction(const JournalBase& result) {
    QByteArray payload;
    appendBase(payload, result, false);
    return record(RecordKind::Compaction, payload);
}

JournalContents parseJournal(QByteArrayView bytes) {
    JournalContents contents;
    if (bytes.size() < 12 || !std::equal(magic, magic + sizeof magic, bytes.begin()))
        return contents;
    const auto version = at<std::uint32_t>(bytes, 8);
    const qsizetype headerBytes = headerBytesOf(version);
    if ((version != currentVersion && version != sha1Version) || bytes.size() < headerBytes ||
        at<std::uint32_t>(bytes, headerBytes - 4) != crc32(bytes.first(headerBytes - 4)) ||
        !readBase(bytes.sliced(12), true, checksumBytesOf(version), contents.base))
        return contents;
    qsizetype offset = headerBytes;
    contents.status = JournalContents::Status::Whole;
    while (offset < bytes.size()) {
        const Record found = recordAt(bytes, offset);
        if (found.kind == RecordKind::Operation) {
            contents.entries.append(found.body.sliced(1).toByteArray());
        } else if (found.kind == RecordKind::Compaction) {
            contents.compacted = true;
            contents.compaction = found.compaction;
        } else {
            contents.status =
                tornAt(bytes, offset) ? JournalContents::Status::TornTail : JournalContents::Status::Damaged;
            break;
        }
        offset += found.size;
    }
    contents.validLength = offset;
    return contents;
}

} // namespace tw
