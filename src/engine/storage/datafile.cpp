// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"

#include "engine/storage/blocksource.h"
#include "engine/storage/datafilelayout.h"
#include "engine/storage/datafilereader.h"
#include "engine/storage/extensionblock.h"
#include "engine/storage/filereading.h"
#include "engine/storage/safewrite.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace tw {

namespace {

using datafilelayout::rezeptMinBytes;
using datafilelayout::verkaufBytes;
using datafilelayout::zeileBytes;
using datafilelayout::zutatMinBytes;

// Writes the fields of the file in little-endian order into a block of fixed size, handed to the sink whenever it
// is full, so that no copy of the whole file is held.
class Writer final {
public:
    // The sink is held by reference and must outlive the writer; the three pointers point into
    // `block_`, which keeps its size.
    explicit Writer(const ByteSink& sink) : sink_(sink), block_(blockBytes, Qt::Uninitialized) {
        begin_ = block_.data();
        at_ = begin_;
        end_ = begin_ + blockBytes;
    }

    void i32(std::int32_t v) { put(qToLittleEndian(v)); }
    void u16(std::uint16_t v) { put(qToLittleEndian(v)); }
    void f64(double v) { put(qToLittleEndian(std::bit_cast<std::uint64_t>(v))); }
    void count(std::uint32_t n) { i32(static_cast<std::int32_t>(n)); }
    void bytes(QByteArrayView piece) {
        while (!piece.isEmpty()) {
            // Flushes only a full block, so a piece may be split at any byte and `taken` is at
            // least 1.
            room(1);
            const qsizetype taken = std::min(piece.size(), qsizetype(end_ - at_));
            std::memcpy(at_, piece.data(), static_cast<std::size_t>(taken));
            at_ += taken;
            piece = piece.sliced(taken);
        }
    }

    // WriteFileText: the number of UTF-16 units, then the units.
    void text(const QString& s) {
        i32(static_cast<std::int32_t>(s.size()));
        const auto* units = s.utf16();
        for (qsizetype left = s.size(); left > 0;) {
            // Room for one whole unit keeps `taken` at 1 or more, so the loop advances and no unit
            // is split between two blocks.
            room(2);
            const qsizetype taken = std::min(left, qsizetype(end_ - at_) / 2);
            qToLittleEndian<char16_t>(units, taken, at_);
            at_ += 2 * taken;
            units += taken;
            left -= taken;
        }
    }

    // Must be the last call: there is no flush on destruction, so the bytes of a partly filled
    // block would be lost.
    void finish() { flush(); }

private:
    // Must stay at least as large as the largest request to `room()`, 8 bytes for a double,
    // because a flush frees no more than one block.
    static constexpr qsizetype blockBytes = qsizetype(1) << 20;

    void room(qsizetype bytes) {
        // A field that does not fit goes whole into the next block: with 4 bytes left, a double
        // flushes first and the block goes out 4 bytes short.
        if (end_ - at_ < bytes)
            flush();
    }
    void flush() {
        if (at_ != begin_)
            sink_(QByteArrayView(begin_, at_ - begin_));
        // The block is overwritten from here on, so the sink must use or copy the piece before it
        // returns.
        at_ = begin_;
    }
    template <typename V> void put(V v) {
        room(sizeof v);
        std::memcpy(at_, &v, sizeof v);
        at_ += sizeof v;
    }

    const ByteSink& sink_;
    QByteArray block_;
    char* begin_;
    char* at_;
    char* end_;
};

// The size of the file, so that the bytes are allocated once.
qsizetype serializedSize(const Datenbestand& daten, const QByteArray& block) {
    // A U32-sized length and two bytes per UTF-16 unit: a text of four units takes 12 bytes, an
    // empty one 4.
    const auto text = [](const QString& s) { return 4 + 2 * s.size(); };
    qsizetype size = 4 + 4;
    // The minimum already counts the five text lengths, which `text` adds again; without them 16
    // bytes remain for the two doubles.
    for (const TZutatRec& z : daten.zutats)
        size += zutatMinBytes - 5 * 4 + text(z.name) + text(z.lieferant) + text(z.gruppe) + text(z.preisjeeinheit) +
                text(z.einheit);
    // Of the minimum of 40 bytes, 28 remain without the three text lengths: two doubles, the group
    // and the counts of lines and sales.
    for (const TRezeptRec& r : daten.rezepte)
        size += rezeptMinBytes - 3 * 4 + text(r.name) + text(r.beschreibung) + text(r.bilddatei) +
                zeileBytes * r.zeilen.count() + verkaufBytes * r.verkaeufe.count();
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        size += text(daten.gruppen.GetGruppe(nr)) + 2 * 8;
    return size + block.size();
}

} // namespace

QByteArray serializeDatenbestand(const Datenbestand& daten) {
    QByteArray bytes;
    // The size serves only as a reservation; `append` still grows the array if the estimate is too
    // low.
    bytes.reserve(serializedSize(daten, extensionBlock(daten.extensions)));
    writeDatenbestand(daten, [&bytes](QByteArrayView piece) { bytes.append(piece); });
    return bytes;
}

// The file has no field marks, so the order and width of the fields here must match
// `readDatenbestand` exactly; a change to one needs the same change in the other and in the layout
// sizes.
void writeDatenbestand(const Datenbestand& daten, const ByteSink& sink) {
    const QByteArray block = extensionBlock(daten.extensions);
    Writer out(sink);
    out.count(daten.zutats.count());
    for (const TZutatRec& z : daten.zutats) {
        out.text(z.name);
        out.text(z.lieferant);
        out.text(z.gruppe);
        out.text(z.preisjeeinheit);
        out.f64(z.preis);
        out.f64(z.menge);
        out.text(z.einheit);
    }
    out.count(daten.rezepte.count());
    for (const TRezeptRec& r : daten.rezepte) {
        out.text(r.name);
        out.text(r.beschreibung);
        out.text(r.bilddatei);
        out.f64(r.portionen);
        out.f64(r.vkbrutto);
        out.i32(r.gruppe);
        out.count(r.zeilen.count());
        // Each line takes 20 bytes, the `zeileBytes` by which the reader checks the count and
        // steps through the entries.
        for (const TRezeptZeileRec& zeile : r.zeilen) {
            out.i32(zeile.zutatnr);
            out.f64(zeile.menge);
            out.f64(zeile.gewichtsverlust);
        }
        out.count(r.verkaeufe.count());
        for (const TVerkaufRec& v : r.verkaeufe) {
            out.u16(v.jahr);
            out.u16(v.monat);
            out.u16(v.tag);
            out.i32(v.portionen);
            out.f64(v.umsatznetto);
            out.f64(v.umsatzbrutto);
            out.f64(v.wareneinsatz);
            out.f64(v.wequote);
            out.f64(v.db);
        }
    }
    // No count precedes the groups; the reader expects exactly `Gruppentabelle::anzahl` of them.
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        out.text(daten.gruppen.GetGruppe(nr));
        out.f64(daten.gruppen.GetGruppeMwst(nr));
        out.f64(daten.gruppen.GetGruppeWE(nr));
    }
    // An empty block adds nothing, so the file then ends with the last group.
    out.bytes(block);
    out.finish();
}

// Reads straight into `target` without the swap of `replaceFromBytes`, so a failure can leave it
// partly filled.
FileResult parseDatenbestand(const QByteArray& bytes, Datenbestand& target, const SectionKinds& known) {
    MemoryBlocks whole(bytes);
    return readDatenbestand(whole, target, known);
}

FileResult SaveOptionsFile(const Datenbestand& daten, const QString& fname) {
    return writeFileSafely(fname, [&daten](const ByteSink& sink) { writeDatenbestand(daten, sink); });
}

// Reads into a fresh data set and swaps only on success. The old data then leaves with `gelesen`
// at the end of the function, as the partial data does after a failure.
FileResult replaceFromBlocks(Datenbestand& daten, BlockSource& source) {
    Datenbestand gelesen;
    const FileResult result = readDatenbestand(source, gelesen);
    if (result.ok())
        daten.swapWith(gelesen);
    return result;
}

FileResult replaceFromBytes(Datenbestand& daten, const QByteArray& bytes) {
    MemoryBlocks whole(bytes);
    return replaceFromBlocks(daten, whole);
}

FileResult LoadOptionsFile(Datenbestand& daten, const QString& fname) {
    FileBlocks file(fname, maxReadableFileBytes);
    // Without an open file `FileBlocks` has no buffer and hands out only empty blocks, so the
    // reason is returned before the reader starts.
    if (!file.opened().ok())
        return file.opened();
    return replaceFromBlocks(daten, file);
}

} // namespace tw
