// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/archivesection.h"

#include "engine/storage/sectionpayload.h"

#include <optional>

namespace tw {

namespace {

// Keeps the archive flags of the recipes in a section of the data's extensions. takeArchiveMarks
// reads the marks through the codec, sets the flag of each recipe that matches by index and name,
// and rewrites the section from the flags. storeArchiveMarks goes the other way, from the flags
// over archiveMarks to the section. The recipes must be loaded before their marks are taken.
constexpr SectionTag archiveTag("ARCH");

ParsedSection<ArchiveMarks> parseMarks(QByteArrayView payload) {
    const auto broken = [](const QString& why) { return ParsedSection<ArchiveMarks>{std::nullopt, why}; };
    PayloadReader in(payload);
    const std::optional<std::uint32_t> count = in.u32();
    // Each mark takes 8 bytes at least: its index and the count of its name.
    if (!count || *count > in.left() / 8)
        return broken(QStringLiteral("Die Zahl der archivierten Rezepte passt nicht in den Abschnitt."));
    ArchiveMarks marks;
    // Bounded by the size check above: 20 bytes left allow 20 / 8 = 2 marks at most, so the
    // reservation cannot outgrow the payload.
    marks.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> recipe = in.u32();
        const std::optional<QString> name = recipe ? in.text() : std::nullopt;
        // The name is read only after an index, so this one test covers both values.
        if (!name)
            return broken(QStringLiteral("Der %1. Eintrag endet vor seinem Namen.").arg(i + 1));
        // Refuses a repeated index as well as a falling one; each recipe is marked once at most.
        if (!marks.isEmpty() && *recipe <= marks.constLast().recipe)
            return broken(QStringLiteral("Die Rezepte sind nicht aufsteigend geordnet."));
        marks.append({*recipe, *name});
    }
    // Bytes left over mean that the payload is not in this layout, so the marks read so far are
    // given up too.
    if (!in.atEnd())
        return broken(QStringLiteral("Nach dem letzten Eintrag folgen weitere Bytes."));
    return {std::move(marks), {}};
}

// Must write what parseMarks reads, in the same order; the ascending order is left to the caller,
// and archiveMarks provides it.
QByteArray writeMarks(const ArchiveMarks& marks) {
    QByteArray bytes;
    appendU32(bytes, static_cast<std::uint32_t>(marks.size()));
    for (const ArchiveMark& mark : marks) {
        appendU32(bytes, mark.recipe);
        appendText(bytes, mark.name);
    }
    return bytes;
}

} // namespace

const SectionCodec<ArchiveMarks>& archiveSection() {
    static const SectionCodec<ArchiveMarks> codec{archiveTag, QStringLiteral("Archivierte Rezepte"), &parseMarks,
                                                  &writeMarks};
    return codec;
}

ArchiveMarks archiveMarks(const Datenbestand& daten) {
    ArchiveMarks marks;
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        if (daten.rezepte[i].archiviert)
            marks.append({i, daten.rezepte[i].name});
    }
    return marks;
}

void takeArchiveMarks(Datenbestand& daten) {
    const std::optional<ArchiveMarks> marks = archiveSection().read(daten.extensions);
    if (!marks)
        return;
    for (const ArchiveMark& mark : *marks) {
        // The index is checked before it is used for the name. Flags are only set here, not
        // cleared: a recipe without a mark keeps the flag it has.
        if (mark.recipe < daten.rezepte.count() && daten.rezepte[mark.recipe].name == mark.name)
            daten.rezepte[mark.recipe].archiviert = true;
    }
    // Marks without a matching recipe set no flag and so are missing from the section written
    // here.
    storeArchiveMarks(daten);
}

void storeArchiveMarks(Datenbestand& daten) {
    const ArchiveMarks marks = archiveMarks(daten);
    if (marks.isEmpty())
        daten.extensions.remove(archiveTag);
    else
        archiveSection().store(daten.extensions, marks);
}

} // namespace tw
