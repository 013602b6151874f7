// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filechecksum.h"

#include <xxhash.h>

#include <new>

namespace tw {

namespace {

// Both result() and of() go through this fixed byte order, so a checksum made block by block
// equals one made at once, on any machine.
QByteArray canonical(XXH128_hash_t hash) {
    XXH128_canonical_t bytes;
    XXH128_canonicalFromHash(&bytes, hash);
    return QByteArray(reinterpret_cast<const char*>(bytes.digest), sizeof bytes.digest);
}

} // namespace

void FileChecksum::FreeState::operator()(XXH3_state_s* state) const {
    XXH3_freeState(state);
}

// The state must be reset before the first add, as creating it does not start a hash.
FileChecksum::FileChecksum() : state_(XXH3_createState()) {
    if (!state_)
        throw std::bad_alloc();
    XXH3_128bits_reset(state_.get());
}

FileChecksum::~FileChecksum() = default;

void FileChecksum::add(QByteArrayView block) {
    XXH3_128bits_update(state_.get(), block.constData(), static_cast<size_t>(block.size()));
}

// Taking the digest leaves the state as it is, so more blocks may be added afterwards.
QByteArray FileChecksum::result() const {
    return canonical(XXH3_128bits_digest(state_.get()));
}

QByteArray FileChecksum::of(QByteArrayView data) {
    return canonical(XXH3_128bits(data.constData(), static_cast<size_t>(data.size())));
}

} // namespace tw
