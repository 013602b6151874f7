// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafilereader.h"

#include "engine/storage/allergensection.h"
#include "engine/storage/archivesection.h"
#include "engine/storage/baserecipesection.h"
#include "engine/storage/datafilelayout.h"
#include "engine/storage/extensionblock.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace tw {

namespace {

using datafilelayout::damaged;

// Takes the fields of the file from the blocks of a source, across block boundaries. The first failure is kept;
// reads after it deliver zeros and empty texts, so the caller checks `failed()` where it matters. The extension
// block reads the bytes after the groups through it.
class StreamReader final : public TrailingBytes {
public:
    explicit StreamReader(BlockSource& source) : source_(source), size_(source.size()) {}

    bool failed() const { return !failure_.ok(); }
    const FileResult& failure() const { return failure_; }

    std::int32_t i32() { return field<std::int32_t>(); }
    double f64() { return std::bit_cast<double>(field<std::uint64_t>()); }

    // The number of entries that follow; zero or less means none. Fails when that many entries of at least
    // `entryBytes` each cannot fit into the rest of the file.
    std::uint32_t count(qsizetype entryBytes) {
        const std::int32_t n = i32();
        if (n <= 0 || failed())
            return 0;
        if (n > left() / entryBytes) {
            fail(damaged(QStringLiteral("Die Anzahl %1 passt nicht in den Rest der Datei.").arg(n)));
            return 0;
        }
        return static_cast<std::uint32_t>(n);
    }

    // The next `Bytes` bytes as one piece: where they lie whole in the block, else gathered into `staging`. After
    // a failure the piece is zeros.
    template <qsizetype Bytes> const char* entry(char (&staging)[Bytes]) {
        if (end_ - at_ >= Bytes && !failed()) [[likely]] {
            const char* piece = at_;
            at_ += Bytes;
            return piece;
        }
        if (!take(staging, Bytes))
            std::memset(staging, 0, Bytes);
        return staging;
    }

    // ReadFileText: the number of UTF-16 units, then the units; zero or less is the empty text.
    QString text() {
        const std::int32_t units = i32();
        if (units <= 0 || failed())
            return {};
        if (units > left() / 2) {
            fail(damaged(QStringLiteral("Ein Text mit %1 Zeichen passt nicht in den Rest der Datei.").arg(units)));
            return {};
        }
        QString s(units, Qt::Uninitialized);
        if (!take(s.data(), 2 * qsizetype(units)))
            return {};
        qFromLittleEndian<char16_t>(s.data(), units, s.data());
        return s;
    }

    // Reads the bytes after the layout that are left, which are ignored, and whether the source stayed as it was
    // opened.
    void finish() {
        at_ = end_;
        while (!failed() && left() > 0) {
            refill();
            at_ = end_;
        }
        if (!failed()) {
            const FileResult finished = source_.finish();
            if (!finished.ok())
                failure_ = finished;
        }
    }

private:
    // Bytes of the source not yet taken.
    qint64 left() const override { return size_ - passed_ - (at_ - begin_); }

    void fail(const QString& message) { fail({FileResult::Status::Damaged, message}); }
    void fail(const FileResult& result) {
        if (!failed())
            failure_ = result;
    }

    template <typename V> V field() {
        V v{};
        if (!take(&v, sizeof v))
            return 0;
        return qFromLittleEndian(v);
    }

    // Copies the next `n` bytes into `into`; false when the file ends before them.
    bool take(void* into, qsizetype n) override {
        if (failed())
            return false;
        if (n > left()) {
            fail(QStringLiteral("Read beyond end of file"));
            return false;
        }
        if (end_ - at_ >= n) [[likely]] {
            std::memcpy(into, at_, static_cast<std::size_t>(n));
            at_ += n;
            return true;
        }
        auto* to = static_cast<char*>(into);
        while (n > 0) {
            if (at_ == end_ && !refill())
                return false;
            const qsizetype part = std::min<qsizetype>(n, end_ - at_);
            std::memcpy(to, at_, static_cast<std::size_t>(part));
            to += part;
            at_ += part;
            n -= part;
        }
        return true;
    }

    // Moves on to the next block once the current one is used up. A source that ends before the size it was
    // opened with, or hands out more, changed while it was read.
    bool refill() {
        passed_ += end_ - begin_;
        const QByteArrayView block = source_.next();
        begin_ = at_ = block.data();
        end_ = begin_ + block.size();
        if (block.isEmpty()) {
            const FileResult finished = source_.finish();
            fail(finished.ok() ? changedWhileRead() : finished);
            return false;
        }
        if (block.size() > size_ - passed_) {
            fail(changedWhileRead());
            return false;
        }
        return true;
    }

    BlockSource& source_;
    const qint64 size_;
    qint64 passed_ = 0; // bytes of the blocks before the current one
    const char* begin_ = nullptr;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    FileResult failure_;
};

// Decodes the fixed-size fields of one line or sales entry.
class Fields final {
public:
    explicit Fields(const char* at) : at_(at) {}

    std::int32_t i32() { return take<std::int32_t>(); }
    std::uint16_t u16() { return take<std::uint16_t>(); }
    double f64() { return std::bit_cast<double>(take<std::uint64_t>()); }

private:
    template <typename V> V take() {
        V v;
        std::memcpy(&v, at_, sizeof v);
        at_ += sizeof v;
        return qFromLittleEndian(v);
    }

    const char* at_;
};

FileResult outOfMemory() {
    return {FileResult::Status::OutOfMemory,
            QStringLiteral("Die Datei konnte nicht gelesen werden: ") + memoryErrorMessage()};
}

bool readZeilen(StreamReader& in, TDynaArray<TRezeptZeileRec>& zeilen) {
    const std::uint32_t count = in.count(datafilelayout::zeileBytes);
    if (!zeilen.Reserve(count))
        return false;
    char staging[datafilelayout::zeileBytes];
    for (std::uint32_t j = 0; j < count && !in.failed(); ++j) {
        Fields fields(in.entry(staging));
        TRezeptZeileRec* zeile = zeilen.Add();
        zeile->zutatnr = fields.i32();
        zeile->menge = fields.f64();
        zeile->gewichtsverlust = fields.f64();
    }
    return true;
}

bool readVerkaeufe(StreamReader& in, TDynaArray<TVerkaufRec>& verkaeufe) {
    const std::uint32_t count = in.count(datafilelayout::verkaufBytes);
    if (!verkaeufe.Reserve(count))
        return false;
    char staging[datafilelayout::verkaufBytes];
    for (std::uint32_t j = 0; j < count && !in.failed(); ++j) {
        Fields fields(in.entry(staging));
        TVerkaufRec* v = verkaeufe.Add();
        v->jahr = fields.u16();
        v->monat = fields.u16();
        v->tag = fields.u16();
        v->portionen = fields.i32();
        v->umsatznetto = fields.f64();
        v->umsatzbrutto = fields.f64();
        v->wareneinsatz = fields.f64();
        v->wequote = fields.f64();
        v->db = fields.f64();
    }
    return true;
}

} // namespace

FileResult readDatenbestand(BlockSource& source, Datenbestand& target, const SectionKinds& known) {
    // A block that cannot be allocated ends the reading; the result says so, in place of the array's message.
    const MemoryErrorScope reportedInResult([](const QString&) {});
    StreamReader in(source);

    // Each array gets the block for its whole count at once, so reading moves no record twice.
    const std::uint32_t zutatCount = in.count(datafilelayout::zutatMinBytes);
    if (!target.zutats.Reserve(zutatCount))
        return outOfMemory();
    for (std::uint32_t i = 0; i < zutatCount && !in.failed(); ++i) {
        TZutatRec* z = target.zutats.Add();
        z->name = in.text();
        z->lieferant = in.text();
        z->gruppe = in.text();
        z->preisjeeinheit = in.text();
        z->preis = in.f64();
        z->menge = in.f64();
        z->einheit = in.text();
    }

    const std::uint32_t rezeptCount = in.count(datafilelayout::rezeptMinBytes);
    if (!target.rezepte.Reserve(rezeptCount))
        return outOfMemory();
    for (std::uint32_t i = 0; i < rezeptCount && !in.failed(); ++i) {
        TRezeptRec* r = target.AddRezept();
        r->name = in.text();
        r->beschreibung = in.text();
        r->bilddatei = in.text();
        r->portionen = in.f64();
        r->vkbrutto = in.f64();
        r->gruppe = in.i32();
        if (!readZeilen(in, r->zeilen) || !readVerkaeufe(in, r->verkaeufe))
            return outOfMemory();
    }

    // Every writer stores each group under a name, its replacement name at least; forty empty names are what a
    // file of zeros gives, as a crashed disk leaves it.
    bool anyGroupNamed = false;
    for (int nr = 0; nr < Gruppentabelle::anzahl && !in.failed(); ++nr) {
        const QString name = in.text();
        anyGroupNamed = anyGroupNamed || !name.isEmpty();
        target.gruppen.SetGruppe(nr, name);
        target.gruppen.SetGruppeMwst(nr, in.f64());
        target.gruppen.SetGruppeWE(nr, in.f64());
    }

    const FileResult block = in.failed() ? FileResult() : readExtensionBlock(in, target.extensions, known);
    in.finish();
    if (in.failed())
        return in.failure();
    if (!block.ok())
        return block;
    if (!anyGroupNamed)
        return {FileResult::Status::Damaged,
                damaged(QStringLiteral("Keine der vierzig Rezeptgruppen hat einen Namen."))};
    if (known.find(archiveSection().tag))
        takeArchiveMarks(target);
    if (known.find(baseRecipeSection().tag))
        takeBaseRecipes(target);
    if (known.find(allergenSection().tag))
        takeAllergenMarks(target);
    return {};
}

} // namespace tw
