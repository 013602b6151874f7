#include "engine/core/datafile.h"

#include "engine/core/filereading.h"
#include "engine/core/safewrite.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace tw {

namespace {

// Smallest number of bytes one entry takes in the file; a count is plausible only if that many entries fit
// into the bytes left.
constexpr qsizetype zutatMinBytes = 5 * 4 + 2 * 8;
constexpr qsizetype rezeptMinBytes = 3 * 4 + 2 * 8 + 4 + 4 + 4;
constexpr qsizetype zeileBytes = 4 + 2 * 8;
constexpr qsizetype verkaufBytes = 3 * 2 + 4 + 5 * 8;

QString damaged(const QString& reason) {
    return QStringLiteral("Die Datei ist beschädigt: %1").arg(reason);
}

// Writes the fields of the file in little-endian order into bytes sized once for the whole file.
class Writer final {
public:
    explicit Writer(qsizetype size) : bytes_(size, Qt::Uninitialized), at_(bytes_.data()), end_(at_ + size) {}

    void i32(std::int32_t v) { put(qToLittleEndian(v)); }
    void u16(std::uint16_t v) { put(qToLittleEndian(v)); }
    void f64(double v) { put(qToLittleEndian(std::bit_cast<std::uint64_t>(v))); }
    void count(std::uint32_t n) { i32(static_cast<std::int32_t>(n)); }

    // WriteFileText: the number of UTF-16 units, then the units.
    void text(const QString& s) {
        i32(static_cast<std::int32_t>(s.size()));
        room(2 * s.size());
        qToLittleEndian<char16_t>(s.utf16(), s.size(), at_);
        at_ += 2 * s.size();
    }

    QByteArray finished() {
        if (at_ != end_)
            qFatal("The data file's size was miscounted");
        return std::move(bytes_);
    }

private:
    // The size is counted from the same data beforehand; writing beyond it would be a fault of that count.
    void room(qsizetype bytes) const {
        if (end_ - at_ < bytes)
            qFatal("The data file's size was miscounted");
    }
    template <typename V> void put(V v) {
        room(sizeof v);
        std::memcpy(at_, &v, sizeof v);
        at_ += sizeof v;
    }

    QByteArray bytes_;
    char* at_;
    char* end_;
};

// Takes fixed-size fields from bytes whose presence was checked beforehand: the entries of a line or sales array,
// whose whole block the count was checked against.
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

// Takes the fields of the file from the front of the bytes. The first failure is kept; reads after it deliver
// zeros and empty texts, so the caller checks `failed()` where it matters.
class Reader final {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

    std::int32_t i32() { return take<std::int32_t>(); }
    std::uint16_t u16() { return take<std::uint16_t>(); }
    double f64() { return std::bit_cast<double>(take<std::uint64_t>()); }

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

    // The fixed-size fields of `count` entries of `entryBytes` each, which `count()` found room for; taken whole.
    Fields entries(std::uint32_t count, qsizetype entryBytes) {
        const char* at = bytes_.constData() + pos_;
        pos_ += qsizetype(count) * entryBytes;
        return Fields(at);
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
        qFromLittleEndian<char16_t>(bytes_.constData() + pos_, units, s.data());
        pos_ += 2 * qsizetype(units);
        return s;
    }

private:
    qsizetype left() const { return bytes_.size() - pos_; }

    void fail(const QString& message) {
        if (!failed())
            error_ = message;
    }

    template <typename V> V take() {
        if (failed())
            return 0;
        if (left() < static_cast<qsizetype>(sizeof(V))) {
            fail(QStringLiteral("Read beyond end of file"));
            return 0;
        }
        V v;
        std::memcpy(&v, bytes_.constData() + pos_, sizeof v);
        pos_ += static_cast<qsizetype>(sizeof v);
        return qFromLittleEndian(v);
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    QString error_;
};

// The size of the file, so that the bytes are allocated once.
qsizetype serializedSize(const Datenbestand& daten) {
    const auto text = [](const QString& s) { return 4 + 2 * s.size(); };
    qsizetype size = 4 + 4;
    for (const TZutatRec& z : daten.zutats)
        size += zutatMinBytes - 5 * 4 + text(z.name) + text(z.lieferant) + text(z.gruppe) + text(z.preisjeeinheit) +
                text(z.einheit);
    for (const TRezeptRec& r : daten.rezepte)
        size += rezeptMinBytes - 3 * 4 + text(r.name) + text(r.beschreibung) + text(r.bilddatei) +
                zeileBytes * r.zeilen.count() + verkaufBytes * r.verkaeufe.count();
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        size += text(daten.gruppen.GetGruppe(nr)) + 2 * 8;
    return size;
}

FileResult damagedFile(const QString& message) {
    return {FileResult::Status::Damaged, message};
}

FileResult outOfMemory() {
    return {FileResult::Status::OutOfMemory,
            QStringLiteral("Die Datei konnte nicht gelesen werden: ") + memoryErrorMessage()};
}

} // namespace

QByteArray serializeDatenbestand(const Datenbestand& daten) {
    Writer out(serializedSize(daten));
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
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        out.text(daten.gruppen.GetGruppe(nr));
        out.f64(daten.gruppen.GetGruppeMwst(nr));
        out.f64(daten.gruppen.GetGruppeWE(nr));
    }
    return out.finished();
}

FileResult parseDatenbestand(const QByteArray& bytes, Datenbestand& target) {
    // A block that cannot be allocated ends the reading; the result says so, in place of the array's message.
    const MemoryErrorScope reportedInResult([](const QString&) {});
    Reader in(bytes);

    // Each array gets the block for its whole count at once, so reading moves no record twice.
    const std::uint32_t zutatCount = in.count(zutatMinBytes);
    if (!target.zutats.Reserve(zutatCount))
        return outOfMemory();
    for (std::uint32_t i = 0; i < zutatCount && !in.failed(); ++i) {
        TZutatRec* z = target.zutats.Add();
        if (!z)
            return outOfMemory();
        z->name = in.text();
        z->lieferant = in.text();
        z->gruppe = in.text();
        z->preisjeeinheit = in.text();
        z->preis = in.f64();
        z->menge = in.f64();
        z->einheit = in.text();
    }

    const std::uint32_t rezeptCount = in.count(rezeptMinBytes);
    if (!target.rezepte.Reserve(rezeptCount))
        return outOfMemory();
    for (std::uint32_t i = 0; i < rezeptCount && !in.failed(); ++i) {
        TRezeptRec* r = target.AddRezept();
        if (!r)
            return outOfMemory();
        r->name = in.text();
        r->beschreibung = in.text();
        r->bilddatei = in.text();
        r->portionen = in.f64();
        r->vkbrutto = in.f64();
        r->gruppe = in.i32();
        const std::uint32_t zeileCount = in.count(zeileBytes);
        if (!r->zeilen.Reserve(zeileCount))
            return outOfMemory();
        Fields zeilen = in.entries(zeileCount, zeileBytes);
        for (std::uint32_t j = 0; j < zeileCount; ++j) {
            TRezeptZeileRec* zeile = r->zeilen.Add();
            zeile->zutatnr = zeilen.i32();
            zeile->menge = zeilen.f64();
            zeile->gewichtsverlust = zeilen.f64();
        }
        const std::uint32_t verkaufCount = in.count(verkaufBytes);
        if (!r->verkaeufe.Reserve(verkaufCount))
            return outOfMemory();
        Fields verkaeufe = in.entries(verkaufCount, verkaufBytes);
        for (std::uint32_t j = 0; j < verkaufCount; ++j) {
            TVerkaufRec* v = r->verkaeufe.Add();
            v->jahr = verkaeufe.u16();
            v->monat = verkaeufe.u16();
            v->tag = verkaeufe.u16();
            v->portionen = verkaeufe.i32();
            v->umsatznetto = verkaeufe.f64();
            v->umsatzbrutto = verkaeufe.f64();
            v->wareneinsatz = verkaeufe.f64();
            v->wequote = verkaeufe.f64();
            v->db = verkaeufe.f64();
        }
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

    if (in.failed())
        return damagedFile(in.error());
    if (!anyGroupNamed)
        return damagedFile(damaged(QStringLiteral("Keine der vierzig Rezeptgruppen hat einen Namen.")));
    return {};
}

FileResult SaveOptionsFile(const Datenbestand& daten, const QString& fname) {
    return writeFileSafely(fname, serializeDatenbestand(daten));
}

FileResult replaceFromBytes(Datenbestand& daten, const QByteArray& bytes) {
    Datenbestand gelesen;
    const FileResult result = parseDatenbestand(bytes, gelesen);
    if (result.ok())
        daten.swapWith(gelesen);
    return result;
}

FileResult LoadOptionsFile(Datenbestand& daten, const QString& fname) {
    const FileBytes file = readRegularFile(fname);
    if (!file.result.ok())
        return file.result;
    return replaceFromBytes(daten, file.bytes);
}

} // namespace tw
