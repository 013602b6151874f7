#include "engine/business/operationjournal.h"

#include "engine/business/betrieb.h"

#include <QtEndian>

#include <bit>
#include <cstring>
#include <tuple>

namespace tw {

namespace {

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
    if (decimalPoint == QLatin1String(","))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale::c();
}

// Reads the arguments of an operation and runs it; refused when the entry does not hold exactly them.
template <typename... Args, typename Operation> Change replayed(JournalReader& reader, Operation&& operation) {
    std::tuple<Args...> args;
    const bool read = std::apply([&reader](auto&... arg) { return (reader.get(arg) && ...); }, args);
    if (!read || !reader.atEnd())
        return Change::refusedBecause(QStringLiteral("Ein Eintrag des Journals ist unlesbar."));
    return std::apply(operation, args);
}

RezeptEntwurf draftOf(const JournalDraft& draft, const Gruppentabelle& gruppen) {
    RezeptEntwurf entwurf(gruppen, draft.locale);
    entwurf.setName(draft.name);
    entwurf.setBilddatei(draft.bilddatei);
    entwurf.setBeschreibung(draft.beschreibung);
    entwurf.setZutatenrezeptur(draft.zutatenrezeptur);
    for (const EntwurfZeile& zeile : draft.lines)
        entwurf.insertLine(entwurf.lineCount(), zeile);
    entwurf.setPortionen(draft.portionen);
    entwurf.setGruppe(draft.gruppe);
    entwurf.setVkBrutto(draft.vkBrutto);
    return entwurf;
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
    appendLittleEndian<std::uint64_t>(bytes_, std::bit_cast<std::uint64_t>(value));
}

void JournalWriter::put(const QString& text) {
    putCount(text.size());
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

void JournalWriter::putLine(const EntwurfZeile& zeile) {
    put(zeile.zutatnr);
    put(zeile.name);
    put(zeile.einheit);
    put(zeile.menge);
    put(zeile.gewichtsverlust);
    put(zeile.preis);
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
    if (!ok_ || size < 0 || size > bytes_.size() - offset_) {
        ok_ = false;
        return false;
    }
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

bool JournalReader::get(JournalDraft& draft) {
    qsizetype lines = 0;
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
    if (!getCount(3 * 4 + 4 * 4 + 8 + 8, lines))
        return false;
    import.lines.resize(lines);
    for (SalesImportLine& line : import.lines) {
        if (!get(line.number) || !get(line.dateText) || !get(line.day) || !get(line.recipeName) || !get(line.recipe) ||
            !get(line.portionsText) || !get(line.portions) || !get(line.gross) || !get(line.problem))
            return false;
    }
    qsizetype names = 0;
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
    if (!getCount(4 + 8 + 8, count))
        return false;
    updates.resize(count);
    for (PriceUpdate& update : updates) {
        if (!get(update.nr) || !get(update.preis) || !get(update.menge))
            return false;
    }
    return true;
}

Change replayJournalEntry(Betrieb& b, QByteArrayView entry) {
    JournalReader reader(entry);
    std::uint8_t op = 0;
    reader.get(op);
    switch (static_cast<JournalOp>(op)) {
    case JournalOp::AddIngredient:
        return replayed<IngredientValues, QLocale>(
            reader, [&b](const IngredientValues& v, const QLocale& l) { return b.addIngredient(v, l); });
    case JournalOp::StoreIngredient:
        return replayed<int, IngredientValues, QLocale>(
            reader, [&b](int nr, const IngredientValues& v, const QLocale& l) { return b.storeIngredient(nr, v, l); });
    case JournalOp::DeleteIngredient:
        return replayed<int>(reader, [&b](int nr) { return b.deleteIngredient(nr); });
    case JournalOp::ImportIngredients:
        return replayed<QByteArray, bool, QLocale>(reader, [&b](const QByteArray& csv, bool skip, const QLocale& l) {
            return b.importIngredients(csv, skip, l);
        });
    case JournalOp::AddRecipe:
        return replayed<JournalDraft>(
            reader, [&b](const JournalDraft& d) { return b.addRecipe(draftOf(d, b.daten().gruppen)); });
    case JournalOp::StoreRecipe:
        return replayed<int, JournalDraft>(
            reader, [&b](int nr, const JournalDraft& d) { return b.storeRecipe(nr, draftOf(d, b.daten().gruppen)); });
    case JournalOp::DeleteRecipe:
        return replayed<int>(reader, [&b](int nr) { return b.deleteRecipe(nr); });
    case JournalOp::RecordSale:
        return replayed<int, QDate, int>(reader, [&b](int r, QDate day, int p) { return b.recordSale(r, day, p); });
    case JournalOp::ImportSales:
        return replayed<SalesImport>(reader, [&b](const SalesImport& import) { return b.importSales(import); });
    case JournalOp::DeleteSales:
        return replayed<int, QList<int>>(
            reader, [&b](int r, const QList<int>& positions) { return b.deleteSales(r, positions); });
    case JournalOp::SetGroupName:
        return replayed<int, QString>(reader, [&b](int nr, const QString& name) { return b.setGroupName(nr, name); });
    case JournalOp::SetGroupVat:
        return replayed<int, double>(reader, [&b](int nr, double rate) { return b.setGroupVat(nr, rate); });
    case JournalOp::SetGroupTarget:
        return replayed<int, double>(reader, [&b](int nr, double ratio) { return b.setGroupTarget(nr, ratio); });
    case JournalOp::Undo:
        return replayed<>(reader, [&b] { return b.undo(); });
    case JournalOp::Redo:
        return replayed<>(reader, [&b] { return b.redo(); });
    case JournalOp::ApplyPrices:
        return replayed<QList<PriceUpdate>, QLocale>(
            reader, [&b](const QList<PriceUpdate>& updates, const QLocale& l) { return b.applyPrices(updates, l); });
    case JournalOp::MarkSaved:
        return replayed<>(reader, [&b] {
            b.markSaved();
            return Change{};
        });
    case JournalOp::MarkUnsaved:
        return replayed<>(reader, [&b] {
            b.markUnsaved();
            return Change{};
        });
    }
    return Change::refusedBecause(QStringLiteral("Ein Eintrag des Journals ist unlesbar."));
}

qsizetype replayJournal(Betrieb& betrieb, const QList<QByteArray>& entries) {
    qsizetype replayed = 0;
    while (replayed < entries.size() && !betrieb.replay(entries[replayed]).refused())
        ++replayed;
    return replayed;
}

} // namespace tw
