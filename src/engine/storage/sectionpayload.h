// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace tw {

// Reads the little-endian fields of a section's payload one after another; a field the bytes do not hold is none.
class PayloadReader final {
public:
    explicit PayloadReader(QByteArrayView payload) : payload_(payload) {}

    std::uint32_t left() const { return static_cast<std::uint32_t>(payload_.size() - offset_); }
    bool atEnd() const { return offset_ == payload_.size(); }

    std::optional<std::uint16_t> u16();
    std::optional<std::uint32_t> u32();
    std::optional<double> f64();
    // A Text: an I32 count of UTF-16 units, then the units.
    std::optional<QString> text();
    // Passes over `count` bytes; false when fewer are left.
    bool skip(qsizetype count);

private:
    QByteArrayView payload_;
    qsizetype offset_ = 0;
};

void appendU16(QByteArray& bytes, std::uint16_t value);
void appendU32(QByteArray& bytes, std::uint32_t value);
void appendF64(QByteArray& bytes, double value);
void appendText(QByteArray& bytes, const QString& text);

} // namespace tw
