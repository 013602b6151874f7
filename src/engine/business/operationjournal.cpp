// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/operationjournal.h"

#include "engine/business/betrieb.h"

#include <QtEndian>

#include <bit>

namespace tw {

namespace {

// Writes operation arguments as bytes, reads them back and replays a list of entries in order. The
// fields carry no names or types, so each reader must take them in the order and widths its writer
// used; changing one side alone makes entries unreadable. Numbers are little-endian, and texts,
// byte arrays and lists start with a 32-bit count. The reader moves forward through the entry, and
// once a read has failed, each later one fails too.
template <typename T> void appendLittleEndian(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(T));
}

// A locale with the decimal separator that was recorded: the named one, or a stand-in where the name gives
// another (a system locale whose numbers follow other settings than its name).
QLocale localeWithSeparator(const QString& name, const QString& decimalPoint) {
    const QLocale named(name);
    if (named.decimalPoint() == decimalPoint)
        return named;
    // When "," was recorded but the named locale gives ".", German stands in; any separator other
    // than "," falls back to the C locale with its ".".
    if (decimalPoint == QLatin1String(","))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale::c();
}

} // namespace

void JournalWriter::putCount(qsizetype count) {
    appendLittleEndian<std::uint32_t>(bytes_, static_cast<std::uint32_t>(count));
}

void JournalWriter::put(int value) {
    appendLittleEndian<std::int32_t>(bytes_, value);
}

void JournalWriter::put(bool value) {
    bytes_.append(value ? '\1' : '\0');
}

void JournalWriter::put(double value) {
    // The bits are stored, not a decimal text, so the value comes back without rounding.
    appendLittleEndian<std::uint64_t>(bytes_, std::bit_cast<std::uint64_t>(value));
}

void JournalWriter::put(const QString& text) {
    putCount(text.size());
    // UTF-16 units of two bytes each: "Öl" takes 4 bytes for the count and 4 for the text.
    for (const QChar unit : text)
        appendLittleEndian<std::uint16_t>(bytes_, unit.unicode());
}

void JournalWriter::put(QByteArrayView bytes) {
    putCount(bytes.size());
    bytes_.append(bytes);
}

void JournalWriter::put(QDate day) {
    appendLittleEndian<qint64>(bytes_, day.toJulianDay());
}

void JournalWriter::put(const QLocale& locale) {
    put(locale.name());
    put(locale.decimalPoint());
}

void JournalWriter::put(const QList<int>& values) {
    // Two allergen updates make six numbers, so 4 + 6 * 4 = 28 bytes.
    putCount(values.size());
    for (const int value : values)
        put(value);
}

void JournalWriter::put(const IngredientValues& values) {
    put(values.name);
    put(values.lieferant);
    put(values.gruppe);
    put(values.einheit);
    put(values.menge);
    put(values.preis);
}

// `grundrezept` is left out here; `putBaseRecipePart` writes it.
void JournalWriter::putLine(const EntwurfZeile& zeile) {
    put(zeile.zutatnr);
    put(zeile.name);
    put(zeile.einheit);
    put(zeile.menge);
    put(zeile.gewichtsverlust);
    put(zeile.preis);
}

void JournalWriter::putBaseRecipePart(const RezeptEntwurf& entwurf) {
    put(entwurf.ertrag());
    put(entwurf.ertragEinheit());
    // No count precedes the flags: the reader takes one for each line its draft already has, so
    // the draft must be read before this part.
    for (const EntwurfZeile& zeile : entwurf.lines())
        put(zeile.grundrezept);
}

void JournalWriter::put(const RezeptEntwurf& entwurf) {
    put(entwurf.name());
    put(entwurf.bilddatei());
    put(entwurf.beschreibung());
    put(entwurf.portionen());
    put(entwurf.vkBrutto());
    put(entwurf.gruppe());
    put(entwurf.zutatenrezeptur());
    putCount(entwurf.lineCount());
    for (const EntwurfZeile& zeile : entwurf.lines())
        putLine(zeile);
    put(entwurf.locale());
}

void JournalWriter::put(const SalesImport& import) {
    // Each line is stored as it was read, with its texts and its problem, so a replay does not
    // need the sales file.
    putCount(import.lines.size());
    for (const SalesImportLine& line : import.lines) {
        put(line.number);
        put(line.dateText);
        put(line.day);
        put(line.recipeName);
        put(line.recipe);
        put(line.portionsText);
        put(line.portions);
        put(line.gross);
        put(line.problem);
    }
    putCount(import.unknownNames.size());
    for (const QString& name : import.unknownNames)
        put(name);
}

void JournalWriter::put(const QList<PriceUpdate>& updates) {
    putCount(updates.size());
    for (const PriceUpdate& update : updates) {
        put(update.nr);
        put(update.preis);
        put(update.menge);
    }
}

bool JournalReader::take(qsizetype size, const char*& data) {
    // The size is compared with the bytes left, not added to the offset, so a huge size cannot
    // overflow. A failed read leaves the offset where it was and `ok_` false for good.
    if (!ok_ || size < 0 || size > bytes_.size() - offset_) {
        ok_ = false;
        return false;
    }
    // Points into the entry's bytes and copies nothing.
    data = bytes_.constData() + offset_;
    offset_ += size;
    return true;
}

bool JournalReader::get(std::uint8_t& value) {
    const char* data = nullptr;
    if (!take(1, data))
        return false;
    value = static_cast<std::uint8_t>(*data);
    return true;
}

bool JournalReader::getCount(qsizetype itemBytes, qsizetype& count) {
    const char* data = nullptr;
    if (!take(4, data))
        return false;
    count = qFromLittleEndian<std::uint32_t>(data);
    // `itemBytes` is the least an item can take, so a damaged count is refused before a list is
    // sized by it: 1000 items of 4 bytes need 4000, and with 100 left the read fails.
    if (count * itemBytes > bytes_.size() - offset_)
        ok_ = false;
    return ok_;
}

bool JournalReader::get(int& value) {
    const char* data = nullptr;
    if (!take(4, data))
        return false;
    value = qFromLittleEndian<std::int32_t>(data);
    return true;
}

bool JournalReader::get(bool& value) {
    std::uint8_t byte = 0;
    // Only 0 and 1 are valid; another byte fails the whole entry, not just this value.
    if (!get(byte) || byte > 1)
        return ok_ = false;
    value = byte == 1;
    return true;
}

bool JournalReader::get(double& value) {
    const char* data = nullptr;
    if (!take(8, data))
        return false;
    value = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(data));
    return true;
}

bool JournalReader::get(QString& text) {
    qsizetype count = 0;
    const char* data = nullptr;
    if (!getCount(2, count) || !take(2 * count, data))
        return false;
    text.resize(count);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(qFromLittleEndian<std::uint16_t>(data + 2 * i));
    return true;
}

bool JournalReader::get(QByteArray& bytes) {
    qsizetype count = 0;
    const char* data = nullptr;
    if (!getCount(1, count) || !take(count, data))
        return false;
    // Makes a copy, so the result does not depend on the entry's bytes.
    bytes = QByteArray(data, count);
    return true;
}

bool JournalReader::get(QDate& day) {
    const char* data = nullptr;
    if (!take(8, data))
        return false;
    day = QDate::fromJulianDay(qFromLittleEndian<qint64>(data));
    return true;
}

bool JournalReader::get(QLocale& locale) {
    QString name;
    QString decimalPoint;
    if (!get(name) || !get(decimalPoint))
        return false;
    locale = localeWithSeparator(name, decimalPoint);
    return true;
}

bool JournalReader::get(QList<int>& values) {
    qsizetype count = 0;
    if (!getCount(4, count))
        return false;
    values.resize(count);
    // The results need no check here: `getCount` has made sure of 4 bytes for each value.
    for (int& value : values)
        get(value);
    return ok_;
}

bool JournalReader::get(IngredientValues& values) {
    return get(values.name) && get(values.lieferant) && get(values.gruppe) && get(values.einheit) &&
           get(values.menge) && get(values.preis);
}

bool JournalReader::getLine(EntwurfZeile& zeile) {
    return get(zeile.zutatnr) && get(zeile.name) && get(zeile.einheit) && get(zeile.menge) &&
           get(zeile.gewichtsverlust) && get(zeile.preis);
}

bool JournalReader::getBaseRecipePart(JournalDraft& draft) {
    if (!get(draft.ertrag) || !get(draft.ertragEinheit))
        return false;
    // Relies on `draft.lines` having its final size; with no lines yet, the flags would stay
    // unread.
    for (EntwurfZeile& zeile : draft.lines) {
        if (!get(zeile.grundrezept))
            return false;
    }
    return true;
}

bool JournalReader::get(JournalDraft& draft) {
    qsizetype lines = 0;
    // A line has six fields, counted at 4 bytes each: 24 in all, so 100 bytes left allow 4 lines
    // at most. A failure can leave the draft partly filled.
    if (!get(draft.name) || !get(draft.bilddatei) || !get(draft.beschreibung) || !get(draft.portionen) ||
        !get(draft.vkBrutto) || !get(draft.gruppe) || !get(draft.zutatenrezeptur) || !getCount(4 + 5 * 4, lines))
        return false;
    draft.lines.resize(lines);
    for (EntwurfZeile& zeile : draft.lines) {
        if (!getLine(zeile))
            return false;
    }
    return get(draft.locale);
}

bool JournalReader::get(SalesImport& import) {
    qsizetype lines = 0;
    // The least a line takes is 44 bytes: three fields of 4, four texts with at least their 4-byte
    // counts, and two fields of 8.
    if (!getCount(3 * 4 + 4 * 4 + 8 + 8, lines))
        return false;
    import.lines.resize(lines);
    for (SalesImportLine& line : import.lines) {
        if (!get(line.number) || !get(line.dateText) || !get(line.day) || !get(line.recipeName) || !get(line.recipe) ||
            !get(line.portionsText) || !get(line.portions) || !get(line.gross) || !get(line.problem))
            return false;
    }
    qsizetype names = 0;
    // Even an empty name takes the 4 bytes of its count.
    if (!getCount(4, names))
        return false;
    import.unknownNames.resize(names);
    for (QString& name : import.unknownNames) {
        if (!get(name))
            return false;
    }
    return true;
}

bool JournalReader::get(QList<PriceUpdate>& updates) {
    qsizetype count = 0;
    // Each update takes exactly 20 bytes: 4 for the ingredient's index and 8 each for price and
    // amount.
    if (!getCount(4 + 8 + 8, count))
        return false;
    updates.resize(count);
    for (PriceUpdate& update : updates) {
        if (!get(update.nr) || !get(update.preis) || !get(update.menge))
            return false;
    }
    return true;
}

qsizetype replayJournal(Betrieb& betrieb, const QList<QByteArray>& entries) {
    qsizetype replayed = 0;
    // Stops at the first refusal, as later entries build on the data the earlier ones left. If the
    // third of five is refused, the result is 2 and the first two stay applied.
    while (replayed < entries.size() && !betrieb.replay(entries[replayed]).refused())
        ++replayed;
    return replayed;
}

} // namespace tw
