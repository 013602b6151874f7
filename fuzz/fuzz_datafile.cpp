// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a data file: any bytes → parseDatenbestand, and the same bytes handed to the streaming reader in blocks
// of varying size taken from the input.
//
// Properties:
// - Nothing crashes, leaks or reads out of bounds (AddressSanitizer, UndefinedBehaviorSanitizer).
// - Reading succeeds exactly when the bytes hold the whole layout with at least one named group (forty empty
//   names are a file of zeros), followed by nothing, by bytes that do not begin with the extension block's
//   signature (ignored), or by a whole and valid extension block; an independent walk over the layout and the
//   block below decides that. The reader knows one kind of section of the target's own, whose payload must have
//   an even length, and keeps every other section as it is.
// - The sections read are those the walk found, in their order, with their payloads.
// - Writing what was read gives back the input byte for byte when the input is in the form the writer produces.
//   The reader changes what is not: counts and text lengths below zero read as none (written as 0), an empty
//   group name reads as its replacement name, group rates are held to two decimals, bytes after the groups that
//   are no block are dropped, and a block's header names the program that writes it. So the byte-for-byte
//   property is asserted only for inputs the walk finds free of all five.
// - Read in blocks of 1 to 256 bytes (the sizes taken from the input's own bytes, so that fields, entries and texts
//   are split everywhere), the input gives the same result, message and data as read in one block.
// - Whatever was read, written and read again is written identically (the written form is a fixed point).
// - What the program shows of a file it has read can be built whatever the file holds (group and ingredient
//   numbers out of range, impossible dates, infinite and NaN figures): the three main lists with one row per
//   ingredient and recipe, each recipe's sales list, and the evaluation of a year with every key figure.

#include "engine/catalogue/lists.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/saleslist.h"
#include "engine/sales/salesoverview.h"
#include "engine/storage/blocksource.h"
#include "engine/storage/crc32.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafilereader.h"
#include "engine/storage/extensionblock.h"
#include "engine/text/numbertext.h"

#include "fuzzcheck.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

using tw::Datenbestand;

// The kind of section the reader knows here: its payload must have an even length.
constexpr tw::SectionTag evenTag("EVEN");
const tw::SectionKinds knownHere({{evenTag, QStringLiteral("Gerade"), [](QByteArrayView payload) {
                                       return payload.size() % 2 == 0 ? QString() : QStringLiteral("ungerade Länge");
                                   }}});

// Walks the file layout without the engine: whether it is complete and whether the writer would write
// exactly these bytes.
class LayoutWalk final {
public:
    explicit LayoutWalk(const QByteArray& bytes) : bytes_(bytes) {}

    bool complete = true;
    bool anyGroupNamed = false;
    bool canonical = true;
    // Whether the bytes after the groups are acceptable (nothing, no block, or a valid block), and the sections
    // of the block.
    bool blockValid = true;
    QList<std::pair<QByteArray, QByteArray>> sections;

    void run() {
        const std::int64_t zutaten = count();
        for (std::int64_t i = 0; i < zutaten && complete; ++i) {
            for (int t = 0; t < 4; ++t)
                text();
            skip(2 * 8);
            text();
        }
        const std::int64_t rezepte = count();
        for (std::int64_t i = 0; i < rezepte && complete; ++i) {
            for (int t = 0; t < 3; ++t)
                text();
            skip(2 * 8 + 4);
            skip(entries() * (4 + 2 * 8));
            skip(entries() * (3 * 2 + 4 + 5 * 8));
        }
        for (int nr = 0; nr < 40 && complete; ++nr) {
            if (text() == 0)
                canonical = false; // read as the replacement name
            else
                anyGroupNamed = true;
            rate();
            rate();
        }
        if (complete && pos_ != bytes_.size())
            block(QByteArrayView(bytes_).sliced(pos_));
    }

private:
    // The bytes after the groups: a block when they begin with its signature (or, fewer than its eight bytes, are
    // the beginning of it), otherwise ignored when read and not written.
    void block(QByteArrayView rest) {
        const QByteArrayView signature("TWEXTBLK");
        if (!(rest.size() >= 8 ? rest.startsWith(signature) : signature.startsWith(rest))) {
            canonical = false;
            return;
        }
        blockValid = validBlock(rest);
        if (!blockValid)
            sections.clear();
    }

    static std::uint32_t u32At(QByteArrayView bytes, qsizetype at) {
        return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
    }

    bool validBlock(QByteArrayView rest) {
        // Signature, version, writer's length.
        if (rest.size() < 16 || u32At(rest, 8) != 1)
            return false;
        const std::uint32_t writerUnits = u32At(rest, 12);
        if (writerUnits > 200 || rest.size() < 16 + 2 * qsizetype(writerUnits) + 8)
            return false;
        const qsizetype countAt = 16 + 2 * qsizetype(writerUnits);
        QString writer(writerUnits, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(rest.data() + 16, writerUnits, writer.data());
        if (writer != tw::extensionblock::writerName())
            canonical = false;
        if (tw::crc32(rest.first(countAt + 4)) != u32At(rest, countAt + 4))
            return false;
        const std::uint32_t count = u32At(rest, countAt);
        if (count == 0)
            canonical = false; // a block without sections is not written
        qsizetype at = countAt + 8;
        QSet<QByteArray> tags;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (rest.size() - at < 12)
                return false;
            const QByteArray tag = rest.sliced(at, 4).toByteArray();
            const auto tagCharacter = [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            };
            if (!std::all_of(tag.begin(), tag.end(), tagCharacter))
                return false;
            const std::uint32_t length = u32At(rest, at + 4);
            if (length > rest.size() - at - 12)
                return false;
            const QByteArrayView payload = rest.sliced(at + 12, length);
            if (tw::crc32(payload, tw::crc32(rest.sliced(at, 8))) != u32At(rest, at + 8) || tags.contains(tag) ||
                (tag == "EVEN" && length % 2 != 0))
                return false;
            tags.insert(tag);
            sections.append({tag, payload.toByteArray()});
            at += 12 + length;
        }
        return at == rest.size();
    }

    std::int32_t i32() {
        if (!take(4))
            return 0;
        return qFromLittleEndian<std::int32_t>(bytes_.constData() + pos_ - 4);
    }

    // A count; below zero means none and is written as 0.
    std::int64_t count() {
        const std::int32_t n = i32();
        if (n < 0)
            canonical = false;
        return n;
    }

    // The number of entries a count stands for.
    std::int64_t entries() { return std::max<std::int64_t>(count(), 0); }

    // A text; returns its length in units.
    std::int64_t text() {
        const std::int64_t units = entries();
        skip(2 * units);
        return units;
    }

    // A group rate is held to two decimals, so only a rate that is its own two-decimal rounding comes
    // back with the same bits.
    void rate() {
        if (!take(8))
            return;
        const auto bits = qFromLittleEndian<std::uint64_t>(bytes_.constData() + pos_ - 8);
        const double value = std::bit_cast<double>(bits);
        if (std::bit_cast<std::uint64_t>(tw::numbertext::rounded(value, 2)) != bits)
            canonical = false;
    }

    void skip(std::int64_t n) { take(n); }

    bool take(std::int64_t n) {
        if (!complete || n > bytes_.size() - pos_) {
            complete = false;
            return false;
        }
        pos_ += n;
        return true;
    }

    const QByteArray& bytes_;
    std::int64_t pos_ = 0;
};

// The input in blocks whose sizes are the input's bytes, each plus one, in a stride through the input.
class VaryingBlocks final : public tw::BlockSource {
public:
    explicit VaryingBlocks(const QByteArray& bytes) : bytes_(bytes) {}

    qint64 size() const override { return bytes_.size(); }
    QByteArrayView next() override {
        const qsizetype length = std::min<qsizetype>(1 + blockSize(), bytes_.size() - pos_);
        const QByteArrayView block = QByteArrayView(bytes_).sliced(pos_, length);
        pos_ += length;
        ++blocks_;
        return block;
    }
    tw::FileResult finish() override { return {}; }

private:
    qsizetype blockSize() const {
        if (bytes_.isEmpty())
            return 0;
        return static_cast<unsigned char>(bytes_[(blocks_ * 31) % bytes_.size()]);
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    qsizetype blocks_ = 0;
};

// The lists the program fills from the data it has read.
void buildLists(const Datenbestand& daten) {
    const QLocale locale(QLocale::German, QLocale::Germany);
    TW_FUZZ_CHECK(tw::zutatenTabelle(daten, locale).rows.size() == daten.zutats.count(),
                  QStringLiteral("ingredient rows"));
    TW_FUZZ_CHECK(tw::rezepteTabelle(daten, 0, locale).rows.size() == daten.rezepte.count(),
                  QStringLiteral("recipe rows"));

    QDate tag(2024, 3, 5);
    for (const tw::TRezeptRec& rezept : daten.rezepte) {
        TW_FUZZ_CHECK(tw::verkaufslisteTabelle(rezept, locale).rows.size() == rezept.verkaeufe.count(),
                      QStringLiteral("sales list rows"));
        for (const tw::TVerkaufRec& verkauf : rezept.verkaeufe) {
            const QDate datum(verkauf.jahr, verkauf.monat, verkauf.tag);
            if (datum.isValid() && tag == QDate(2024, 3, 5))
                tag = datum;
        }
    }
    tw::verkaeufeTabelle(daten, 0, tag, locale);
    const QDate start(tag.year(), 1, 1);
    for (int kennzahl = 0; kennzahl < 5; ++kennzahl) {
        for (const bool simulation : {false, true})
            TW_FUZZ_CHECK(tw::auswertungsTabelle(daten, start, start.addMonths(11), kennzahl, simulation, locale),
                          QStringLiteral("no evaluation of a year"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    LayoutWalk walk(input);
    walk.run();

    Datenbestand daten;
    const tw::FileResult result = tw::parseDatenbestand(input, daten, knownHere);
    TW_FUZZ_CHECK(result.ok() == (walk.complete && walk.anyGroupNamed && walk.blockValid),
                  QStringLiteral("read %1, layout complete %2, a group named %3, block valid %4: %5")
                      .arg(result.ok())
                      .arg(walk.complete)
                      .arg(walk.anyGroupNamed)
                      .arg(walk.blockValid)
                      .arg(result.message));

    VaryingBlocks blocks(input);
    Datenbestand inBlocks;
    const tw::FileResult blockResult = tw::readDatenbestand(blocks, inBlocks, knownHere);
    TW_FUZZ_CHECK(blockResult.status == result.status && blockResult.message == result.message,
                  QStringLiteral("read in blocks: %1, in one: %2").arg(blockResult.message, result.message));

    if (!result.ok()) {
        TW_FUZZ_CHECK(!result.message.isEmpty(), QStringLiteral("a failed read has no message"));
        return 0;
    }

    const QList<tw::ExtensionSection>& sections = daten.extensions.all();
    TW_FUZZ_CHECK(sections.size() == walk.sections.size(),
                  QStringLiteral("%1 sections read, %2 in the block").arg(sections.size()).arg(walk.sections.size()));
    for (qsizetype i = 0; i < sections.size(); ++i)
        TW_FUZZ_CHECK(sections[i].tag.bytes() == walk.sections[i].first &&
                          sections[i].payload == walk.sections[i].second,
                      QStringLiteral("section %1 read otherwise").arg(i));

    const QByteArray written = tw::serializeDatenbestand(daten);
    TW_FUZZ_CHECK(tw::serializeDatenbestand(inBlocks) == written, QStringLiteral("read in blocks, other data"));
    if (walk.canonical)
        TW_FUZZ_CHECK(written == input,
                      QStringLiteral("written %1 bytes differ from the %2 read").arg(written.size()).arg(input.size()));

    Datenbestand wieder;
    const tw::FileResult again = tw::parseDatenbestand(written, wieder, knownHere);
    TW_FUZZ_CHECK(again.ok(), QStringLiteral("what was written does not read: ") + again.message);
    TW_FUZZ_CHECK(tw::serializeDatenbestand(wieder) == written, QStringLiteral("the written form is no fixed point"));

    buildLists(daten);
    return 0;
}
