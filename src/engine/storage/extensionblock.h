// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/extensionsections.h"
#include "engine/storage/datafile.h"
#include "engine/storage/sectionkinds.h"

#include <QByteArray>
#include <QString>

// The extension block after the forty groups of a data file: data the records have no field for.
// docs/dataformat.md describes its bytes.
namespace tw {

namespace extensionblock {

// The signature, the format version and the program that wrote the block begin every version of it.
constexpr char signature[8] = {'T', 'W', 'E', 'X', 'T', 'B', 'L', 'K'};
constexpr std::uint32_t formatVersion = 1;
constexpr qsizetype largestWriterName = 200;
// A section's tag, length and CRC-32, before its payload.
constexpr qsizetype sectionHeadBytes = 4 + 4 + 4;

// How the blocks this program writes name it.
QString writerName();

} // namespace extensionblock

// The extension block that holds `sections`, to follow the groups; empty when there are none, so that a data set
// without extension data is written as the records alone.
QByteArray extensionBlock(const ExtensionSections& sections);

// The bytes after the groups of a data file, as its reader hands them on.
class TrailingBytes {
public:
    virtual ~TrailingBytes() = default;
    virtual qint64 left() const = 0;
    // Copies the next `n` bytes, which are left; false when reading them failed (the reader knows why).
    virtual bool take(void* into, qsizetype n) = 0;
};

// Reads the extension block that the bytes after the groups hold into `into`. Bytes that do not begin with the
// block's signature are no block: they are left to the caller, which passes over them. A block that is cut short
// or damaged gives `Damaged`, one of a later format version `Failed`, each with a message that names the section
// and what is wrong with it. When taking bytes fails the result is Ok, as the reader reports its own failure.
FileResult readExtensionBlock(TrailingBytes& in, ExtensionSections& into, const SectionKinds& known);

} // namespace tw
