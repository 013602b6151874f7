// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/sectionpayload.h"

#include <QtEndian>

#include <cstring>

namespace tw {

// Turns little-endian payload bytes into numbers and text, and back. The fixed-size readers
// compare the bytes left with the field's width before they move the shared offset, so a failed
// read leaves it in place. The append functions write the same layouts, to be read back in the
// same order.
std::optional<std::uint16_t> PayloadReader::u16() {
    if (left() < 2)
        return std::nullopt;
    const auto value = qFromLittleEndian<std::uint16_t>(payload_.data() + offset_);
    offset_ += 2;
    return value;
}

std::optional<std::uint32_t> PayloadReader::u32() {
    if (left() < 4)
        return std::nullopt;
    const auto value = qFromLittleEndian<std::uint32_t>(payload_.data() + offset_);
    offset_ += 4;
    return value;
}

std::optional<double> PayloadReader::f64() {
    if (left() < 8)
        return std::nullopt;
    const auto bits = qFromLittleEndian<std::uint64_t>(payload_.data() + offset_);
    offset_ += 8;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<QString> PayloadReader::text() {
    const std::optional<std::uint32_t> units = u32();
    // Halving the bytes left avoids doubling a huge count: 5 units with 9 bytes left fail, as 9 /
    // 2 gives 4. The count itself stays consumed then.
    if (!units || *units > 0x7fffffffu || *units > left() / 2)
        return std::nullopt;
    QString text(static_cast<qsizetype>(*units), Qt::Uninitialized);
    qFromLittleEndian<char16_t>(payload_.data() + offset_, *units, text.data());
    offset_ += 2 * static_cast<qsizetype>(*units);
    return text;
}

bool PayloadReader::skip(qsizetype count) {
    // A negative count would move the offset backwards.
    if (count < 0 || left() < count)
        return false;
    offset_ += count;
    return true;
}

void appendU16(QByteArray& bytes, std::uint16_t value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void appendU32(QByteArray& bytes, std::uint32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void appendF64(QByteArray& bytes, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char le[8];
    qToLittleEndian(bits, le);
    bytes.append(le, 8);
}

void appendText(QByteArray& bytes, const QString& text) {
    appendU32(bytes, static_cast<std::uint32_t>(text.size()));
    const qsizetype at = bytes.size();
    // Room is made first and the units are written in place; "AB" becomes the count 2 and four
    // bytes.
    bytes.resize(at + 2 * text.size());
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + at);
}

} // namespace tw
