// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/crc32.h"

#include <array>

namespace tw {

namespace {

// Each entry is the effect of one byte value after eight shifts. For 128, seven shifts leave 1 and
// the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

std::uint32_t crc32(QByteArrayView bytes, std::uint32_t before) {
    static constexpr std::array<std::uint32_t, 256> table = crcTable();
    // Undoes the inversion at the end of the previous call, so the register goes on where it
    // stopped; a `before` of 0 gives the all-ones start.
    std::uint32_t c = before ^ 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace tw
