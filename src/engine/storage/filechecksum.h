// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

struct XXH3_state_s;

namespace tw {

// The checksum of a whole file's bytes, made block by block as they are read or written: XXH3-128, its 16 bytes
// big-endian as xxh128sum prints them. It tells apart two files of one size whose bytes differ by accident, not by
// intent: it is no guard against tampering. Every checksum of a data file, its stamp and the journal's, is this one.
class FileChecksum final {
public:
    static constexpr qsizetype bytes = 16;

    FileChecksum();
    ~FileChecksum();
    FileChecksum(const FileChecksum&) = delete;
    FileChecksum& operator=(const FileChecksum&) = delete;

    void add(QByteArrayView block);
    // The checksum of all bytes added so far.
    QByteArray result() const;

    // The checksum of these bytes at once.
    static QByteArray of(QByteArrayView data);

private:
    struct FreeState {
        void operator()(XXH3_state_s* state) const;
    };
    std::unique_ptr<XXH3_state_s, FreeState> state_;
};

} // namespace tw
