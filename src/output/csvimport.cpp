#include "output/csvimport.h"

#include "core/numbertext.h"

#include <QStringDecoder>

#include <array>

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

QString ausWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = b >= 0x80 && b <= 0x9F ? QChar(cp1252Sonderzeichen[b - 0x80]) : QChar(b);
    }
    return text;
}

// The lines of a text: a line feed ends a line, carriage returns are dropped. A line feed at the very end
// starts no further line.
QStringList zeilen(const QString& text) {
    QString ohneCr = text;
    ohneCr.remove(QLatin1Char('\r'));
    QStringList result = ohneCr.split(QLatin1Char('\n'));
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The fields of a line: the text before each ";", then the text after the last ";" unless it is empty.
QStringList felder(const QString& zeile) {
    QStringList result = zeile.split(QLatin1Char(';'));
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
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

QString decodeCsvBytes(const QByteArray& bytes) {
    QByteArrayView inhalt(bytes);
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt = inhalt.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(inhalt);
    if (!utf8.hasError())
        return text;
    return ausWindows1252(bytes);
}

QList<QStringList> csvZutatZeilen(const QString& text, bool skipHeader) {
    QList<QStringList> rows;
    QStringList lines = zeilen(text);
    if (skipHeader && !text.isEmpty())
        lines.removeFirst();
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        QStringList cells;
        for (const QString& f : felder(line))
            cells << decodeenters(f);
        cells.resize(zutatFelder);
        rows << cells;
    }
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

int importZutaten(Datenbestand& daten, const QByteArray& bytes, bool skipHeader, const QLocale& locale) {
    // Everything that allocates happens before the catalogue changes, so running out of memory leaves it as it was.
    const QList<QStringList> rows = csvZutatZeilen(decodeCsvBytes(bytes), skipHeader);
    QList<TZutatRec> neue;
    neue.reserve(rows.size());
    for (const QStringList& row : rows)
        neue.append(zutatAusZeile(row, locale));
    // The catalogue gets the block for all new rows at once, so a long price list moves no record twice.
    if (!daten.zutats.Reserve(daten.zutats.count() + static_cast<std::uint32_t>(neue.size())))
        return 0;
    for (TZutatRec& z : neue)
        *daten.zutats.Add() = std::move(z);
    return static_cast<int>(neue.size());
}

} // namespace tw
