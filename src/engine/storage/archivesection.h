// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/storage/sectionkinds.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tw {

// An archived recipe as its section names it: its index among the recipes and its name, so that a mark that a
// program without archiving left behind while it deleted recipes names no other recipe.
struct ArchiveMark {
    std::uint32_t recipe = 0;
    QString name;
    bool operator==(const ArchiveMark&) const = default;
};
using ArchiveMarks = QList<ArchiveMark>;

// The section "ARCH": a U32 count, then for each archived recipe, by ascending index, its U32 index and its name as
// a Text (I32 count of UTF-16 units, then the units).
const SectionCodec<ArchiveMarks>& archiveSection();

// The marks of the recipes archived in `daten`, by ascending index.
ArchiveMarks archiveMarks(const Datenbestand& daten);

// Sets each recipe's archive flag from the section just read: a mark archives the recipe at its index when that
// recipe has its name. Marks that name no recipe so are dropped from the section.
void takeArchiveMarks(Datenbestand& daten);

// Writes the recipes' archive flags into the section; without an archived recipe there is no section, so that such
// a file is written as before.
void storeArchiveMarks(Datenbestand& daten);

} // namespace tw
