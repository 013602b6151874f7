// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/csvimport.h"

#include "engine/csv/formulaguard.h"
#include "engine/text/numbertext.h"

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

// Calls `visit` with the start and end of each line of a text of `size` units, its line end left out: the line
// ends where `findEnd` finds one, which is `endSize` units long. The first line is skipped when `skipHeader` is set;
// a line end at the very end is followed by one empty line.
template <typename FindEnd, typename Visit>
void forEachLineOf(qsizetype size, qsizetype endSize, bool skipHeader, FindEnd findEnd, Visit visit) {
    for (qsizetype start = 0; start <= size;) {
        const qsizetype found = findEnd(start);
        const qsizetype end = found < 0 ? size : found;
        if (!skipHeader)
            visit(start, end);
        skipHeader = false;
        start = end + endSize;
    }
}

// The line end of a text: the line feed, or the carriage return in a text that has one but no line feed.
template <typename Contains> char16_t lineEndOf(Contains contains) {
    return !contains(u'\n') && contains(u'\r') ? u'\r' : u'\n';
}

// The bytes of a CSV text and how they are read. With a UTF-16 byte-order mark (Excel's "Unicode-Text") they are
// UTF-16 in that byte order; else, without one leading UTF-8 byte-order mark, UTF-8 when the rest is valid UTF-8,
// else all of them Windows-1252. A line end is one code unit that is never part of a longer character, so the bytes
// split into lines before they are decoded. Fields are separated by ";", or by tabs in a UTF-16 text whose first
// line holds one, as Excel's "Unicode-Text" separates them.
struct CsvInhalt {
    enum class Kodierung { Windows1252, Utf8, Utf16Le, Utf16Be };

    QByteArrayView bytes;
    Kodierung kodierung = Kodierung::Windows1252;
    char16_t zeilenende = u'\n';
    QChar trenner = QLatin1Char(';');

    explicit CsvInhalt(QByteArrayView datei) : bytes(datei) {
        if (datei.startsWith("\xFF\xFE") || datei.startsWith("\xFE\xFF")) {
            kodierung = datei.front() == '\xFF' ? Kodierung::Utf16Le : Kodierung::Utf16Be;
            bytes = datei.sliced(2);
        } else if (const QByteArrayView ohneBom = datei.startsWith("\xEF\xBB\xBF") ? datei.sliced(3) : datei;
                   ohneBom.isValidUtf8()) {
            kodierung = Kodierung::Utf8;
            bytes = ohneBom;
        }
        zeilenende = lineEndOf([this](char16_t unit) { return find(unit, 0) >= 0; });
        if (einheit() == 2) {
            const qsizetype ersteZeile = find(zeilenende, 0);
            const qsizetype tab = find(u'\t', 0);
            if (tab >= 0 && (ersteZeile < 0 || tab < ersteZeile))
                trenner = QLatin1Char('\t');
        }
    }

    // The bytes of one code unit.
    qsizetype einheit() const { return kodierung == Kodierung::Utf16Le || kodierung == Kodierung::Utf16Be ? 2 : 1; }

    // The code unit that begins at byte `at` of `teil`, which holds all of it.
    char16_t einheitBei(QByteArrayView teil, qsizetype at) const {
        const auto byte = [teil](qsizetype i) { return static_cast<unsigned>(static_cast<unsigned char>(teil[i])); };
        switch (kodierung) {
        case Kodierung::Utf16Le:
            return static_cast<char16_t>(byte(at) | byte(at + 1) << 8);
        case Kodierung::Utf16Be:
            return static_cast<char16_t>(byte(at) << 8 | byte(at + 1));
        case Kodierung::Windows1252:
        case Kodierung::Utf8:
            break;
        }
        return static_cast<char16_t>(byte(at));
    }

    // Where the next code unit `unit` at or after byte `from` of `bytes` begins, or −1.
    qsizetype find(char16_t unit, qsizetype from) const {
        if (einheit() == 1)
            return bytes.indexOf(static_cast<char>(unit), from);
        for (qsizetype at = from; at + 1 < bytes.size(); at += 2) {
            if (einheitBei(bytes, at) == unit)
                return at;
        }
        return -1;
    }

    // Whether some of `bytes` hold a character other than a carriage return; an incomplete code unit is one.
    bool haeltMehrAlsCr(QByteArrayView teil) const {
        for (qsizetype at = 0; at < teil.size(); at += einheit()) {
            if (at + einheit() > teil.size() || einheitBei(teil, at) != u'\r')
                return true;
        }
        return false;
    }

    // Calls `visit` with the bytes of each line without its line end, the first skipped when `skipHeader` is set.
    template <typename Visit> void forEachLine(bool skipHeader, Visit visit) const {
        forEachLineOf(
            bytes.size(), einheit(), skipHeader, [this](qsizetype from) { return find(zeilenende, from); },
            [&](qsizetype start, qsizetype end) { visit(bytes.sliced(start, end - start)); });
    }

    // The text of some of `bytes`; a byte-order mark among them is a character of the text.
    QString text(QByteArrayView teil) const {
        constexpr auto flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
        switch (kodierung) {
        case Kodierung::Windows1252:
            break;
        case Kodierung::Utf8:
            return QStringDecoder(QStringConverter::Utf8, flags).decode(teil);
        case Kodierung::Utf16Le:
        case Kodierung::Utf16Be: {
            // An odd last byte is no whole code unit: it reads as U+FFFD, on its own as after other units.
            const qsizetype ganz = teil.size() / 2 * 2;
            QString text =
                QStringDecoder(kodierung == Kodierung::Utf16Le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               flags)
                    .decode(teil.first(ganz));
            if (ganz < teil.size())
                text += QChar(QChar::ReplacementCharacter);
            return text;
        }
        }
        return ausWindows1252(teil);
    }
};

// The fields of a line: the text before each separator, then the text after the last one unless it is empty.
QStringList felder(const QString& zeile, QChar trenner) {
    QStringList result = zeile.split(trenner);
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The fields of one line, carriage returns dropped, each decoded and without the apostrophe that guards a formula.
// A line that holds nothing else has none.
std::optional<QStringList> zeilenFelder(QStringView zeile, QChar trenner) {
    QString ohneCr = zeile.toString();
    ohneCr.remove(QLatin1Char('\r'));
    if (ohneCr.isEmpty())
        return std::nullopt;
    QStringList decoded;
    for (const QString& f : felder(ohneCr, trenner))
        decoded << unguardedField(decodeenters(f));
    return decoded;
}

// The cells of one ingredient row: the line's fields padded or cut to seven.
std::optional<QStringList> zeilenZellen(QStringView zeile, QChar trenner) {
    std::optional<QStringList> cells = zeilenFelder(zeile, trenner);
    if (cells)
        cells->resize(zutatFelder);
    return cells;
}

// How many rows the lines of the file give: those with a character other than a carriage return.
qsizetype zeilenAnzahl(const CsvInhalt& inhalt, bool skipHeader) {
    qsizetype anzahl = 0;
    inhalt.forEachLine(skipHeader, [&](QByteArrayView zeile) {
        if (inhalt.haeltMehrAlsCr(zeile))
            ++anzahl;
    });
    return anzahl;
}

// The cells of an ingredient row that hold numbers, with their columns' captions.
struct ZahlFeld {
    qsizetype cell;
    const char* column;
};
constexpr std::array<ZahlFeld, 2> zahlFelder = {{{4, "Gesamtpreis"}, {5, "Menge"}}};

std::optional<double> zahl(const QString& cell, const QLocale& locale, CsvDecimals decimals) {
    return decimals == CsvDecimals::EitherSeparator ? csvNumber(cell, locale) : numbertext::read(cell, locale);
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

QChar csvSeparator(QByteArrayView bytes) {
    return CsvInhalt(bytes).trenner;
}

void forEachCsvLine(QByteArrayView bytes, const std::function<void(int number, const QStringList& fields)>& visit) {
    const CsvInhalt inhalt(bytes);
    int number = 0;
    inhalt.forEachLine(false, [&](QByteArrayView zeile) {
        ++number;
        if (const std::optional<QStringList> fields = zeilenFelder(inhalt.text(zeile), inhalt.trenner))
            visit(number, *fields);
    });
}

QList<QStringList> csvZutatZeilen(const QString& text, bool skipHeader, QChar separator) {
    const char16_t lineEnd = lineEndOf([&text](char16_t unit) { return text.contains(QChar(unit)); });
    QList<QStringList> rows;
    forEachLineOf(
        text.size(), 1, skipHeader, [&](qsizetype from) { return text.indexOf(QChar(lineEnd), from); },
        [&](qsizetype start, qsizetype end) {
            if (std::optional<QStringList> cells =
                    zeilenZellen(QStringView(text).sliced(start, end - start), separator))
                rows << std::move(*cells);
        });
    return rows;
}

std::optional<double> csvNumber(QStringView field, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    QString text = field.toString();
    for (const QChar c : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (QString(c) != separator)
            text.replace(c, separator);
    }
    return numbertext::read(text, locale);
}

QString UnreadableNumber::message() const {
    return QStringLiteral("Zeile %1, %2: „%3“ ist keine Zahl.").arg(line).arg(column, text);
}

TZutatRec zutatAusZeile(const QStringList& cells, const QLocale& locale, CsvDecimals decimals) {
    TZutatRec z;
    z.name = cells.value(0);
    z.lieferant = cells.value(1);
    z.gruppe = cells.value(2);
    z.preisjeeinheit = cells.value(3);
    z.preis = zahl(cells.value(zahlFelder[0].cell), locale, decimals).value_or(0);
    z.menge = zahl(cells.value(zahlFelder[1].cell), locale, decimals).value_or(0);
    z.einheit = cells.value(6);
    return z;
}

CsvZutaten readCsvZutaten(QByteArrayView bytes, bool skipHeader, const QLocale& locale, CsvDecimals decimals) {
    const CsvInhalt inhalt(bytes);
    CsvZutaten result;
    result.zutaten.reserve(zeilenAnzahl(inhalt, skipHeader));
    int line = skipHeader ? 1 : 0;
    inhalt.forEachLine(skipHeader, [&](QByteArrayView zeile) {
        ++line;
        const std::optional<QStringList> cells = zeilenZellen(inhalt.text(zeile), inhalt.trenner);
        if (!cells)
            return;
        result.zutaten.append(zutatAusZeile(*cells, locale, decimals));
        for (const ZahlFeld& feld : zahlFelder) {
            const QString& cell = (*cells)[feld.cell];
            if (!cell.trimmed().isEmpty() && !zahl(cell, locale, decimals))
                result.unreadable.append({line, QString::fromLatin1(feld.column), cell});
        }
    });
    return result;
}

int appendZutaten(Datenbestand& daten, QList<TZutatRec>&& zutaten) {
    // The catalogue gets the block for all new rows at once, so a long price list moves no record twice.
    if (!daten.zutats.Reserve(daten.zutats.count() + static_cast<std::uint32_t>(zutaten.size())))
        return 0;
    for (TZutatRec& z : zutaten)
        *daten.zutats.Add() = std::move(z);
    return static_cast<int>(zutaten.size());
}

int importZutaten(Datenbestand& daten, QByteArrayView bytes, bool skipHeader, const QLocale& locale,
                  CsvDecimals decimals) {
    // Everything that allocates happens before the catalogue changes, so running out of memory leaves it as it was.
    return appendZutaten(daten, std::move(readCsvZutaten(bytes, skipHeader, locale, decimals).zutaten));
}

} // namespace tw
