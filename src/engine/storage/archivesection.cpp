// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/archivesection.h"

#include <QtEndian>

#include <optional>

namespace tw {

namespace {

constexpr SectionTag archiveTag("ARCH");

// Reads the little-endian fields of a payload one after another; after a field the bytes do not hold, `failed`.
class PayloadReader final {
public:
    explicit PayloadReader(QByteArrayView payload) : payload_(payload) {}

    std::uint32_t left() const { return static_cast<std::uint32_t>(payload_.size() - offset_); }
    bool atEnd() const { return offset_ == payload_.size(); }

    std::optional<std::uint32_t> u32() {
        if (left() < 4)
            return std::nullopt;
        const auto value = qFromLittleEndian<std::uint32_t>(payload_.data() + offset_);
        offset_ += 4;
        return value;
    }

    std::optional<QString> text() {
        const std::optional<std::uint32_t> units = u32();
        if (!units || *units > 0x7fffffffu || *units > left() / 2)
            return std::nullopt;
        QString text(static_cast<qsizetype>(*units), Qt::Uninitialized);
        qFromLittleEndian<char16_t>(payload_.data() + offset_, *units, text.data());
        offset_ += 2 * static_cast<qsizetype>(*units);
        return text;
    }

private:
    QByteArrayView payload_;
    qsizetype offset_ = 0;
};

void appendU32(QByteArray& bytes, std::uint32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

ParsedSection<ArchiveMarks> parseMarks(QByteArrayView payload) {
    const auto broken = [](const QString& why) { return ParsedSection<ArchiveMarks>{std::nullopt, why}; };
    PayloadReader in(payload);
    const std::optional<std::uint32_t> count = in.u32();
    // Each mark takes 8 bytes at least: its index and the count of its name.
    if (!count || *count > in.left() / 8)
        return broken(QStringLiteral("Die Zahl der archivierten Rezepte passt nicht in den Abschnitt."));
    ArchiveMarks marks;
    marks.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> recipe = in.u32();
        const std::optional<QString> name = recipe ? in.text() : std::nullopt;
        if (!name)
            return broken(QStringLiteral("Der %1. Eintrag endet vor seinem Namen.").arg(i + 1));
        if (!marks.isEmpty() && *recipe <= marks.constLast().recipe)
            return broken(QStringLiteral("Die Rezepte sind nicht aufsteigend geordnet."));
        marks.append({*recipe, *name});
    }
    if (!in.atEnd())
        return broken(QStringLiteral("Nach dem letzten Eintrag folgen weitere Bytes."));
    return {std::move(marks), {}};
}

QByteArray writeMarks(const ArchiveMarks& marks) {
    QByteArray bytes;
    appendU32(bytes, static_cast<std::uint32_t>(marks.size()));
    for (const ArchiveMark& mark : marks) {
        appendU32(bytes, mark.recipe);
        appendU32(bytes, static_cast<std::uint32_t>(mark.name.size()));
        const qsizetype at = bytes.size();
        bytes.resize(at + 2 * mark.name.size());
        qToLittleEndian<char16_t>(mark.name.utf16(), mark.name.size(), bytes.data() + at);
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
        if (mark.recipe < daten.rezepte.count() && daten.rezepte[mark.recipe].name == mark.name)
            daten.rezepte[mark.recipe].archiviert = true;
    }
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
