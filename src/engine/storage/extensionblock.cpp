// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/extensionblock.h"

#include "engine/storage/crc32.h"
#include "engine/storage/datafilelayout.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace tw {

namespace {

using datafilelayout::damaged;

FileResult damagedBlock(const QString& reason) {
    return {FileResult::Status::Damaged, damaged(reason)};
}

// For a block that ends inside its header, from a partial signature up to the header's CRC.
// Sections that run short get messages of their own in readSections.
FileResult cutShort() {
    return damagedBlock(QStringLiteral("Der Erweiterungsblock nach den Rezeptgruppen ist abgeschnitten."));
}

// Callers name V explicitly, since it fixes the field's width in the file:
// append<std::uint32_t>(bytes, 1) adds 01 00 00 00 on any machine.
template <typename V> void append(QByteArray& bytes, V value) {
    char le[sizeof value];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof value);
}

// Takes the block's fields from the bytes after the groups, each checked against the bytes left before anything
// is allocated for it. The header's bytes are kept for its CRC.
class BlockInput final {
public:
    // Failure is sticky: after the first one every further take yields an empty array or 0 and
    // consumes nothing, so callers can take several fields in a row and look at the flags once.
    explicit BlockInput(TrailingBytes& in) : in_(in) {}

    // Whether taking a field failed because the block ends before it, or because reading failed.
    bool cut = false;
    bool readFailed = false;
    bool failed() const { return cut || readFailed; }

    qint64 left() const { return in_.left(); }

    QByteArray bytes(qint64 n) {
        if (failed())
            return {};
        // Compared in 64 bits before the allocation, so an absurd length from the file costs no
        // memory and the cast below cannot truncate.
        if (n > in_.left()) {
            cut = true;
            return {};
        }
        QByteArray piece(static_cast<qsizetype>(n), Qt::Uninitialized);
        // When the read fails the piece still has its full size but undefined contents, so callers
        // must check failed() before they use it.
        readFailed = !in_.take(piece.data(), piece.size());
        return piece;
    }

    // With `header` the field's raw bytes also join those the header's CRC covers. The CRC fields
    // themselves are taken without it.
    std::uint32_t u32(QByteArray* header = nullptr) {
        const QByteArray field = bytes(4);
        if (failed())
            return 0;
        if (header)
            header->append(field);
        return qFromLittleEndian<std::uint32_t>(field.constData());
    }

private:
    TrailingBytes& in_;
};

QString sectionName(SectionTag tag, const SectionKinds& known) {
    const SectionKind* kind = known.find(tag);
    return kind ? QStringLiteral("„%1“ (%2)").arg(kind->name, tag.text()) : QStringLiteral("„%1“").arg(tag.text());
}

// The name of the program that wrote the block, a Text field of at most largestWriterName units; none when the
// field is impossible.
std::optional<QString> readWriterName(BlockInput& in, QByteArray& header) {
    // The length is signed in the file: FF FF FF FF becomes -1 and is refused below, before it
    // could serve as a size. At most 2 * 200 = 400 bytes are then taken.
    const auto units = static_cast<std::int32_t>(in.u32(&header));
    if (in.failed())
        return QString();
    if (units < 0 || units > extensionblock::largestWriterName)
        return std::nullopt;
    const QByteArray name = in.bytes(2 * qint64(units));
    header.append(name);
    // Left unfilled when the bytes could not be taken, so the caller checks `cut` and `readFailed`
    // before it uses the text.
    QString text(units, Qt::Uninitialized);
    if (!in.failed())
        qFromLittleEndian<char16_t>(name.constData(), units, text.data());
    return text;
}

// The sections after the header, each checked for its tag, its length, its CRC and, when its kind is known, its
// payload.
FileResult readSections(BlockInput& in, std::uint32_t count, ExtensionSections& into, const SectionKinds& known) {
    QSet<QByteArray> tags;
    for (std::uint32_t nr = 1; nr <= count; ++nr) {
        // Tag and length stay together as raw bytes because the section's CRC runs over them as
        // well as over the payload.
        QByteArray head = in.bytes(8);
        const std::uint32_t crc = in.u32();
        if (in.cut)
            return damagedBlock(QStringLiteral("Der Erweiterungsblock ist abgeschnitten: von seinen %1 Abschnitten "
                                               "stehen nur %2 in der Datei.")
                                    .arg(count)
                                    .arg(nr - 1));
        if (in.readFailed)
            return {};
        const std::optional<SectionTag> tag = SectionTag::fromBytes(QByteArrayView(head).first(4));
        if (!tag)
            return damagedBlock(
                QStringLiteral("Der %1. Abschnitt des Erweiterungsblocks hat keine gültige Kennung.").arg(nr));
        const QString name = sectionName(*tag, known);
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(head.constData() + 4);
        // Checked here although bytes() would notice it too, so that the message can name the
        // section and both sizes. The take below can then fail only because reading failed.
        if (length > in.left())
            return damagedBlock(QStringLiteral("Der Abschnitt %1 des Erweiterungsblocks ist %2 Bytes lang, nach "
                                               "seinem Kopf stehen aber nur noch %3 Bytes in der Datei.")
                                    .arg(name)
                                    .arg(length)
                                    .arg(in.left()));
        QByteArray payload = in.bytes(length);
        if (in.failed())
            return {};
        // The CRC of the head is carried on over the payload, as extensionBlock computes it, so a
        // changed tag or length shows up as well as a changed payload.
        if (crc32(payload, crc32(head)) != crc)
            return damagedBlock(
                QStringLiteral("Der Abschnitt %1 des Erweiterungsblocks hat eine falsche Prüfsumme.").arg(name));
        if (tags.contains(tag->bytes().toByteArray()))
            return damagedBlock(QStringLiteral("Der Abschnitt %1 steht zweimal im Erweiterungsblock.").arg(name));
        tags.insert(tag->bytes().toByteArray());
        // A section of unknown kind passes with its CRC alone and is kept unchanged, so
        // extensionBlock can write it out again.
        if (const SectionKind* kind = known.find(*tag)) {
            if (const QString reason = kind->check(payload); !reason.isEmpty())
                return damagedBlock(
                    QStringLiteral("Der Abschnitt %1 des Erweiterungsblocks ist ungültig: %2").arg(name, reason));
        }
        // Moved only after the check has read the payload. Sections appended before a later one
        // fails stay in `into`.
        into.append({*tag, std::move(payload)});
    }
    if (in.left() > 0)
        return damagedBlock(
            QStringLiteral("Nach dem letzten Abschnitt des Erweiterungsblocks folgen noch %1 Bytes.").arg(in.left()));
    return {};
}

} // namespace

QString extensionblock::writerName() {
    return QStringLiteral("Tellerwerk " TELLERWERK_VERSION);
}

// Writes the layout that readExtensionBlock takes apart; the two must change together. With a
// writer name of 10 units the header is 8 + 4 + 4 + 20 + 4 + 4 = 44 bytes, and a section with 5
// bytes of payload adds 12 + 5 = 17.
QByteArray extensionBlock(const ExtensionSections& sections) {
    if (sections.isEmpty())
        return {};
    const QString writer = extensionblock::writerName();
    qsizetype size = sizeof extensionblock::signature + 4 + 4 + 2 * writer.size() + 4 + 4;
    for (const ExtensionSection& section : sections.all())
        size += extensionblock::sectionHeadBytes + section.payload.size();
    QByteArray bytes;
    bytes.reserve(size);
    bytes.append(extensionblock::signature, sizeof extensionblock::signature);
    append<std::uint32_t>(bytes, extensionblock::formatVersion);
    append<std::int32_t>(bytes, static_cast<std::int32_t>(writer.size()));
    for (const QChar unit : writer)
        append<std::uint16_t>(bytes, unit.unicode());
    append<std::uint32_t>(bytes, static_cast<std::uint32_t>(sections.all().size()));
    // The argument is computed before anything is appended, so the CRC covers all bytes from the
    // signature through the section count.
    append<std::uint32_t>(bytes, crc32(bytes));
    for (const ExtensionSection& section : sections.all()) {
        QByteArray head = section.tag.bytes().toByteArray();
        append<std::uint32_t>(head, static_cast<std::uint32_t>(section.payload.size()));
        bytes.append(head);
        append<std::uint32_t>(bytes, crc32(section.payload, crc32(head)));
        bytes.append(section.payload);
    }
    return bytes;
}

FileResult readExtensionBlock(TrailingBytes& trailing, ExtensionSections& into, const SectionKinds& known) {
    BlockInput in(trailing);
    const QByteArrayView signature(extensionblock::signature, sizeof extensionblock::signature);
    // Takes fewer than eight bytes when fewer are left: a remainder of "TWEXT" is a block cut
    // short, while "TWEXX" is no block. The test for empty is needed because every signature
    // starts with an empty array.
    QByteArray header = in.bytes(std::min<qint64>(in.left(), signature.size()));
    if (in.failed() || header.isEmpty() || !signature.startsWith(header))
        return {};
    if (header.size() < signature.size())
        return cutShort();

    const std::uint32_t version = in.u32(&header);
    const std::optional<QString> writer = readWriterName(in, header);
    // Comes before the test of `writer`, which holds an empty text, not nullopt, when the bytes
    // ran out.
    if (in.cut)
        return cutShort();
    if (in.readFailed)
        return {};
    if (!writer)
        return damagedBlock(QStringLiteral("Der Kopf des Erweiterungsblocks nennt kein Programm, das ihn schrieb."));
    if (version == 0)
        return damagedBlock(QStringLiteral("Der Erweiterungsblock hat die Formatversion 0, die es nicht gibt."));
    // Decided before the count and the CRC are taken, so nothing beyond the writer's name is
    // assumed about a later version's layout. The status is Failed because such a block is not
    // damaged.
    if (version > extensionblock::formatVersion)
        return {FileResult::Status::Failed,
                QStringLiteral("Die Datei enthält einen Erweiterungsblock der Formatversion %1, geschrieben von „%2“. "
                               "Diese Version von Tellerwerk kennt nur die Formatversion %3 und liest die Datei nicht, "
                               "damit seine Daten nicht verloren gehen.")
                    .arg(version)
                    .arg(*writer)
                    .arg(extensionblock::formatVersion)};

    const std::uint32_t count = in.u32(&header);
    const std::uint32_t crc = in.u32();
    if (in.cut)
        return cutShort();
    if (in.readFailed)
        return {};
    if (crc32(header) != crc)
        return damagedBlock(QStringLiteral("Der Kopf des Erweiterungsblocks hat eine falsche Prüfsumme."));
    // Each section needs at least its 12 bytes of head: with 30 bytes left, a count of 3 is
    // refused. Dividing avoids the overflow a multiplication could bring.
    if (count > in.left() / extensionblock::sectionHeadBytes)
        return damagedBlock(
            QStringLiteral("Der Erweiterungsblock nennt %1 Abschnitte, die nicht in den Rest der Datei passen.")
                .arg(count));
    return readSections(in, count, into, known);
}

} // namespace tw
