// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/storage/bytesink.h"
#include "engine/storage/fileresult.h"
#include "engine/storage/sectionkinds.h"

#include <QByteArray>
#include <QString>

namespace tw {

class BlockSource;

// The data file as bytes: the catalogue, the recipes with their lines and sales, then the forty groups, and the
// extension block when the data set carries sections.
QByteArray serializeDatenbestand(const Datenbestand& daten);

// The same bytes handed to `sink` in blocks as they are made, for writing files without holding them whole.
void writeDatenbestand(const Datenbestand& daten, const ByteSink& sink);

// Reads a complete data file into `target`, which must be empty with its own group table; the sections of the
// extension block are checked by the kinds `known` names. On failure `target` holds whatever was read; callers
// read into a fresh data set and keep their own data.
FileResult parseDatenbestand(const QByteArray& bytes, Datenbestand& target,
                             const SectionKinds& known = knownSections());

// Replaces the data set by the data file held in `bytes` when they are whole; otherwise `daten` stays as it was.
FileResult replaceFromBytes(Datenbestand& daten, const QByteArray& bytes);

// Replaces the data set by the data file that `source` hands out, read while it arrives, when the whole file was
// read and stayed as it was while it was read; otherwise `daten` stays as it was.
FileResult replaceFromBlocks(Datenbestand& daten, BlockSource& source);

// Writes the data set through a temporary file that replaces `fname` only when complete.
FileResult SaveOptionsFile(const Datenbestand& daten, const QString& fname);

// Replaces the data set by the file's contents only when the whole file was read, in blocks, and did not change
// meanwhile; otherwise `daten` stays as it was. A file that cannot be opened gives `NotOpened`; one that is not a
// regular file or is too large for a data file is refused before it is read.
FileResult LoadOptionsFile(Datenbestand& daten, const QString& fname);

} // namespace tw
