#include "engine/csv/csvimport.h"

#include "engine/core/numbertext.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <cstdint>

namespace tw {

namespace {

constexpr qsizetype zutatFelder = 7;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned bytes there keep their Latin-1
// control characters, as Windows maps them.
constexpr std::array<char16_t, 32> cp1252Sonderzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString ausWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = b >= 0x80 && b <= 0x9F ? QChar(cp1252Sonderzeichen[b - 0x80]) : QChar(b);
    }
    return text;
}

// The bytes of a CSV text and how they are decoded: without one leading byte-order mark as UTF-8 when the rest is
// valid UTF-8, else all of them as Windows-1252. A line feed byte is a line feed in both, and never part of a longer
// UTF-8 sequence, so the bytes split into lines before they are decoded.
struct CsvInhalt {
    QByteArrayView bytes;
    bool utf8 = false;

    explicit CsvInhalt(QByteArrayView datei) : bytes(datei) {
        const QByteArrayView ohneBom = datei.startsWith("\xEF\xBB\xBF") ? datei.sliced(3) : datei;
        if (ohneBom.isValidUtf8()) {
            bytes = ohneBom;
            utf8 = true;
        }
    }

    // The text of some of `bytes`; a byte-order mark among them is a character of the text.
    QString text(QByteArrayView teil) const {
        if (!utf8)
            return ausWindows1252(teil);
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(teil);
    }
};

// Calls `visit` with each line of `text` without its line feed, the first skipped when `skipHeader` is set. A line
// feed at the very end is followed by one empty line.
template <typename View, typename Char, typename Visit>
void forEachLine(View text, Char lineFeed, bool skipHeader, Visit visit) {
    for (qsizetype start = 0; start <= text.size();) {
        const qsizetype found = text.indexOf(lineFeed, start);
        const qsizetype end = found < 0 ? text.size() : found;
        if (!skipHeader)
            visit(text.sliced(start, end - start));
        skipHeader = false;
        start = end + 1;
    }
}

// The fields of a line: the text before each ";", then the text after the last ";" unless it is empty.
QStringList felder(const QString& zeile) {
    QStringList result = zeile.split(QLatin1Char(';'));
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The decoded fields of one line, carriage returns dropped. A line that holds nothing else has none.
std::optional<QStringList> zeilenFelder(QStringView zeile) {
    QString ohneCr = zeile.toString();
    ohneCr.remove(QLatin1Char('\r'));
    if (ohneCr.isEmpty())
        return std::nullopt;
    QStringList decoded;
    for (const QString& f : felder(ohneCr))
        decoded << decodeenters(f);
    return decoded;
}

// The cells of one ingredient row: the line's fields padded or cut to seven.
std::optional<QStringList> zeilenZellen(QStringView zeile) {
    std::optional<QStringList> cells = zeilenFelder(zeile);
    if (cells)
        cells->resize(zutatFelder);
    return cells;
}

// How many rows the lines of the bytes give: those with a byte other than a carriage return, since each other byte
// is at least one character.
qsizetype zeilenAnzahl(QByteArrayView bytes, bool skipHeader) {
    qsizetype anzahl = 0;
    forEachLine(bytes, '\n', skipHeader, [&anzahl](QByteArrayView zeile) {
        if (std::any_of(zeile.begin(), zeile.end(), [](char b) { return b != '\r'; }))
            ++anzahl;
    });
    return anzahl;
}

} // namespace

QString decodeenters(const QString& s) {
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    QString text = s;
    if (text.startsWith(quote))
        text.remove(0, 1);
    if (text.endsWith(quote))
        text.chop(1);

    QString result;
    result.reserve(text.size());
    bool escape = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == quote && i > 0 && text[i - 1] == quote)
            continue; // a run of quotes is one quote
        if (ch == backslash) {
            escape = true;
            continue;
        }
        if (escape && ch == QLatin1Char('r'))
            result += QLatin1Char('\r');
        else if (escape && ch == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (escape)
            result.append(backslash).append(ch);
        else
            result += ch;
        escape = false;
    }
    if (escape)
        result += backslash;
    return result;
}

QString decodeCsvBytes(QByteArrayView bytes) {
    const CsvInhalt inhalt(bytes);
    return inhalt.text(inhalt.bytes);
}

void forEachCsvLine(QByteArrayView bytes, const std::function<void(int number, const QStringList& fields)>& visit) {
    const CsvInhalt inhalt(bytes);
    int number = 0;
    forEachLine(inhalt.bytes, '\n', false, [&](QByteArrayView zeile) {
        ++number;
        if (const std::optional<QStringList> fields = zeilenFelder(inhalt.text(zeile)))
            visit(number, *fields);
    });
}

QList<QStringList> csvZutatZeilen(const QString& text, bool skipHeader) {
    QList<QStringList> rows;
    forEachLine(QStringView(text), QLatin1Char('\n'), skipHeader, [&rows](QStringView zeile) {
        if (std::optional<QStringList> cells = zeilenZellen(zeile))
            rows << std::move(*cells);
    });
    return rows;
}

TZutatRec zutatAusZeile(const QStringList& cells, const QLocale& locale) {
    TZutatRec z;
    z.name = cells.value(0);
    z.lieferant = cells.value(1);
    z.gruppe = cells.value(2);
    z.preisjeeinheit = cells.value(3);
    z.preis = numbertext::readOr(cells.value(4), locale);
    z.menge = numbertext::readOr(cells.value(5), locale);
    z.einheit = cells.value(6);
    return z;
}

int importZutaten(Datenbestand& daten, QByteArrayView bytes, bool skipHeader, const QLocale& locale) {
    // Everything that allocates happens before the catalogue changes, so running out of memory leaves it as it was.
    const CsvInhalt inhalt(bytes);
    QList<TZutatRec> neue;
    neue.reserve(zeilenAnzahl(inhalt.bytes, skipHeader));
    forEachLine(inhalt.bytes, '\n', skipHeader, [&](QByteArrayView zeile) {
        if (const std::optional<QStringList> cells = zeilenZellen(inhalt.text(zeile)))
            neue.append(zutatAusZeile(*cells, locale));
    });
    // The catalogue gets the block for all new rows at once, so a long price list moves no record twice.
    if (!daten.zutats.Reserve(daten.zutats.count() + static_cast<std::uint32_t>(neue.size())))
        return 0;
    for (TZutatRec& z : neue)
        *daten.zutats.Add() = std::move(z);
    return static_cast<int>(neue.size());
}

} // namespace tw
