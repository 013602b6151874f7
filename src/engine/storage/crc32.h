// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace tw {

// The CRC-32 of ISO 3309 (the one of zlib and PNG). Given the CRC of the bytes before, it goes on over `bytes`, so
// that pieces read one after another give the CRC of them all.
std::uint32_t crc32(QByteArrayView bytes, std::uint32_t before = 0);

} // namespace tw
