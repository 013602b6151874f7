// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/storage/blocksource.h"
#include "engine/storage/sectionkinds.h"

namespace tw {

// Reads a complete data file from `source` into `target`, which must be empty with its own group table, building
// the records block by block as the bytes arrive, then the sections of the extension block, checked by the kinds
// `known` names. Every count and length is checked against the bytes the source holds before anything is
// allocated for it. On failure `target` holds whatever was read; callers read into a fresh data set and keep
// their own data.
FileResult readDatenbestand(BlockSource& source, Datenbestand& target, const SectionKinds& known = knownSections());

} // namespace tw
