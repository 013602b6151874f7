// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sha1journal.h"

#include "engine/storage/crc32.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace tw::testing {

namespace {

// Callers name `T` explicitly because it fixes the width of the field: a bare 1 would be deduced
// as int. The bytes are little-endian on every host.
template <typename T> void append(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(T));
}

// Takes 21 bytes in every case: a length byte, the digest and zeros up to 20. Without a digest the
// length is 0 and 20 zeros follow.
void appendSha1(QByteArray& bytes, const QByteArray& sha1) {
    bytes.append(static_cast<char>(sha1.size()));
    bytes.append(sha1);
    bytes.append(20 - sha1.size(), '\0');
}

} // namespace

QByteArray sha1JournalHeader(const JournalBase& base) {
    QByteArray bytes("TWJOURNL");
    append<std::uint32_t>(bytes, 1);
    append<qint64>(bytes, base.size);
    append<qint64>(bytes, base.changedNs);
    append<quint64>(bytes, base.device);
    append<quint64>(bytes, base.fileId);
    appendSha1(bytes, base.checksum);
    // The checksum covers the 65 bytes before it (8 + 4 + 4 × 8 + 21), which makes a header of 69
    // bytes.
    append<std::uint32_t>(bytes, crc32(bytes));
    return bytes;
}

QByteArray sha1JournalCompaction(qint64 size, const QByteArray& sha1) {
    QByteArray body(1, '\x02');
    append<qint64>(body, size);
    appendSha1(body, sha1);
    QByteArray bytes;
    // Length and checksum cover the body alone: 1 + 8 + 21 = 30 bytes, so the whole record has 38.
    append<std::uint32_t>(bytes, static_cast<std::uint32_t>(body.size()));
    append<std::uint32_t>(bytes, crc32(body));
    return bytes + body;
}

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace tw::testing
