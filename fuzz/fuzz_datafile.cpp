// Reading a data file: any bytes → parseDatenbestand, and the same bytes handed to the streaming reader in blocks
// of varying size taken from the input.
//
// Properties:
// - Nothing crashes, leaks or reads out of bounds (AddressSanitizer, UndefinedBehaviorSanitizer).
// - Reading succeeds exactly when the bytes hold the whole layout with at least one named group (forty empty
//   names are a file of zeros); an independent walk over the layout below decides that. Bytes after the forty
//   groups are ignored (reading takes exactly the layout).
// - Writing what was read gives back the input byte for byte when the input is in the form the writer produces.
//   The reader changes what is not: counts and text lengths below zero read as none (written as 0), an empty
//   group name reads as its replacement name, group rates are held to two decimals, bytes after the groups are
//   dropped. So the byte-for-byte property is asserted only for inputs the walk finds free of all four.
// - Read in blocks of 1 to 256 bytes (the sizes taken from the input's own bytes, so that fields, entries and texts
//   are split everywhere), the input gives the same result, message and data as read in one block.
// - Whatever was read, written and read again is written identically (the written form is a fixed point).
// - What the program shows of a file it has read can be built whatever the file holds (group and ingredient
//   numbers out of range, impossible dates, infinite and NaN figures): the three main lists with one row per
//   ingredient and recipe, each recipe's sales list, and the evaluation of a year with every key figure.

#include "engine/catalogue/lists.h"
#include "engine/core/blocksource.h"
#include "engine/core/datafile.h"
#include "engine/core/datafilereader.h"
#include "engine/core/numbertext.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/saleslist.h"
#include "engine/sales/salesoverview.h"

#include "fuzzcheck.h"

#include <QDate>
#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using tw::Datenbestand;

// Walks the file layout without the engine: whether it is complete and whether the writer would write
// exactly these bytes.
class LayoutWalk final {
public:
    explicit LayoutWalk(const QByteArray& bytes) : bytes_(bytes) {}

    bool complete = true;
    bool anyGroupNamed = false;
    bool canonical = true;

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
            canonical = false; // ignored when read, not written
    }

private:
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
    const tw::FileResult result = tw::parseDatenbestand(input, daten);
    TW_FUZZ_CHECK(result.ok() == (walk.complete && walk.anyGroupNamed),
                  QStringLiteral("read %1, layout complete %2, a group named %3: %4")
                      .arg(result.ok())
                      .arg(walk.complete)
                      .arg(walk.anyGroupNamed)
                      .arg(result.message));

    VaryingBlocks blocks(input);
    Datenbestand inBlocks;
    const tw::FileResult blockResult = tw::readDatenbestand(blocks, inBlocks);
    TW_FUZZ_CHECK(blockResult.status == result.status && blockResult.message == result.message,
                  QStringLiteral("read in blocks: %1, in one: %2").arg(blockResult.message, result.message));

    if (!result.ok()) {
        TW_FUZZ_CHECK(!result.message.isEmpty(), QStringLiteral("a failed read has no message"));
        return 0;
    }

    const QByteArray written = tw::serializeDatenbestand(daten);
    TW_FUZZ_CHECK(tw::serializeDatenbestand(inBlocks) == written, QStringLiteral("read in blocks, other data"));
    if (walk.canonical)
        TW_FUZZ_CHECK(written == input,
                      QStringLiteral("written %1 bytes differ from the %2 read").arg(written.size()).arg(input.size()));

    Datenbestand wieder;
    const tw::FileResult again = tw::parseDatenbestand(written, wieder);
    TW_FUZZ_CHECK(again.ok(), QStringLiteral("what was written does not read: ") + again.message);
    TW_FUZZ_CHECK(tw::serializeDatenbestand(wieder) == written, QStringLiteral("the written form is no fixed point"));

    buildLists(daten);
    return 0;
}
