// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV import of ingredients: the bytes of a file → importZutaten, the pure layer under the
// "CSV Datei importieren..." button and `tellerwerk-cli import-csv`.
//
// Properties, for both settings of "Spaltenüberschriften nicht importieren" and a German and an English locale:
// - Nothing crashes, leaks or reads out of bounds.
// - The bytes are read as UTF-16 after a UTF-16 byte-order mark (either byte order), else as UTF-8 when they are
//   valid UTF-8 (one byte-order mark dropped), else as Windows-1252, one character per byte.
// - The rows are those of the import's rules, written out below step by step: lines end at
//   LF or CR LF and other CRs are dropped, or at every CR in a text without LF; the first line is skipped with the
//   box ticked, empty lines are skipped, fields split at every ";" (at every tab in a UTF-16 text whose first line
//   holds one) with an empty last piece dropped, each field decoded by `decodeenters` in the rules' order (quotes at
//   the ends, runs of quotes, then the escapes) and an apostrophe that guards a formula taken off, seven cells per
//   row.
// - importZutaten, which decodes and splits the bytes line by line, appends exactly one ingredient per row of the
//   whole text after the existing ones, which stay unchanged; texts come from the cells, the two numbers from
//   cells 5 and 6 read with "." or "," as the decimal separator (`csvNumber`) or 0.

#include "engine/csv/csvimport.h"

#include "fuzzcheck.h"

#include <QList>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>

#include <cstdint>

namespace {

using tw::fuzz::shown;

// decodeenters as the import defines it, one step after the other.
QString referenceDecodeenters(QString s) {
    if (!s.isEmpty() && s.front() == QLatin1Char('"'))
        s.remove(0, 1);
    if (!s.isEmpty() && s.back() == QLatin1Char('"'))
        s.chop(1);
    for (qsizetype at = s.indexOf(QLatin1String("\"\"")); at >= 0; at = s.indexOf(QLatin1String("\"\"")))
        s.remove(at, 1);
    QString result;
    bool escape = false;
    for (const QChar ch : s) {
        if (ch == QLatin1Char('\\')) {
            escape = true;
            continue;
        }
        if (escape && ch == QLatin1Char('r'))
            result += QChar(13);
        else if (escape && ch == QLatin1Char('n'))
            result += QChar(10);
        else if (escape)
            result += QLatin1Char('\\') + QString(ch);
        else
            result += ch;
        escape = false;
    }
    if (escape)
        result += QLatin1Char('\\');
    return result;
}

// The lines of the file: each ends at a LF or a CR LF; a CR not followed by LF is dropped; in a text without LF,
// each CR ends a line; the last line needs no line end.
QStringList referenceLines(const QString& text) {
    const QChar lineEnd = !text.contains(QChar(10)) && text.contains(QChar(13)) ? QChar(13) : QChar(10);
    QStringList lines;
    QString line;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == lineEnd) {
            lines << line;
            line.clear();
            open = false;
        } else if (ch == QChar(13)) {
            open = true; // dropped, whether a LF follows or not
        } else {
            line += ch;
            open = true;
        }
    }
    if (open)
        lines << line;
    return lines;
}

// Repeatedly the text up to the next separator, then the text after the last one if it is not empty.
QStringList referenceFields(QString line, QChar separator) {
    QStringList fields;
    for (qsizetype at = line.indexOf(separator); at >= 0; at = line.indexOf(separator)) {
        fields << line.left(at);
        line.remove(0, at + 1);
    }
    if (!line.isEmpty())
        fields << line;
    return fields;
}

// A field that, after its leading apostrophes, begins with "=", "+", "-", "@", a tab or a CR loses one apostrophe.
QString referenceUnguarded(const QString& field) {
    qsizetype first = 0;
    while (first < field.size() && field[first] == QLatin1Char('\''))
        ++first;
    const bool formula = first < field.size() && QStringLiteral("=+-@\t\r").contains(field[first]);
    return first > 0 && formula ? field.mid(1) : field;
}

QList<QStringList> referenceRows(const QString& text, bool skipHeader, QChar separator) {
    QStringList lines = referenceLines(text);
    if (skipHeader && !text.isEmpty() && !lines.isEmpty())
        lines.removeFirst();
    QList<QStringList> rows;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        QStringList cells;
        for (const QString& field : referenceFields(line, separator))
            cells << referenceUnguarded(referenceDecodeenters(field));
        while (cells.size() < 7)
            cells << QString();
        rows << cells.mid(0, 7);
    }
    return rows;
}

// The characters of Windows-1252 bytes, apart from 0x80..0x9F, are those of Latin-1.
void checkWindows1252(const QByteArray& bytes, const QString& text) {
    TW_FUZZ_CHECK(text.size() == bytes.size(), QStringLiteral("one character per byte"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || b > 0x9F)
            TW_FUZZ_CHECK(text[i].unicode() == b, QStringLiteral("byte %1 at %2").arg(b).arg(i));
        else
            TW_FUZZ_CHECK(text[i].unicode() >= 0x80, QStringLiteral("byte %1 at %2").arg(b).arg(i));
    }
}

bool startsUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

void checkDecoding(const QByteArray& bytes, const QString& text) {
    if (startsUtf16(bytes)) {
        // Each pair of bytes after the mark is one code unit; an odd last byte is U+FFFD.
        QString utf16;
        for (qsizetype at = 2; at + 1 < bytes.size(); at += 2) {
            const auto first = static_cast<unsigned char>(bytes[at]);
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            utf16 += QChar(bytes[0] == '\xFF' ? first | second << 8 : first << 8 | second);
        }
        if (bytes.size() % 2 != 0)
            utf16 += QChar(QChar::ReplacementCharacter);
        TW_FUZZ_CHECK(text == utf16, QStringLiteral("UTF-16 not read as such: ") + shown(text));
        return;
    }
    QByteArray ohneBom = bytes;
    if (ohneBom.startsWith("\xEF\xBB\xBF"))
        ohneBom.remove(0, 3);
    // Valid UTF-8 is exactly what converts to UTF-16 and back unchanged (invalid sequences become U+FFFD). A second
    // byte-order mark is a character of the text.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString utf8 = decoder.decode(ohneBom);
    if (utf8.toUtf8() == ohneBom)
        TW_FUZZ_CHECK(text == utf8, QStringLiteral("valid UTF-8 not read as such: ") + shown(text));
    else
        checkWindows1252(bytes, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = tw::decodeCsvBytes(bytes);
    checkDecoding(bytes, text);

    static const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedStates)};
    const QStringList lines = referenceLines(text);
    const QChar separator = startsUtf16(bytes) && !lines.isEmpty() && lines[0].contains(QLatin1Char('\t'))
                                ? QLatin1Char('\t')
                                : QLatin1Char(';');
    TW_FUZZ_CHECK(tw::csvSeparator(bytes) == separator, QStringLiteral("separator %1").arg(tw::csvSeparator(bytes)));
    for (const bool skipHeader : {true, false}) {
        const QList<QStringList> rows = tw::csvZutatZeilen(text, skipHeader, separator);
        const QList<QStringList> expected = referenceRows(text, skipHeader, separator);
        TW_FUZZ_CHECK(rows.size() == expected.size(),
                      QStringLiteral("%1 rows, the reference gives %2").arg(rows.size()).arg(expected.size()));
        for (qsizetype r = 0; r < rows.size(); ++r)
            TW_FUZZ_CHECK(rows[r] == expected[r],
                          QStringLiteral("row %1: %2, the reference gives %3")
                              .arg(r)
                              .arg(shown(rows[r].join(QLatin1Char('|'))), shown(expected[r].join(QLatin1Char('|')))));

        for (const QLocale& locale : locales) {
            tw::Datenbestand daten;
            tw::TZutatRec* vorhanden = daten.zutats.Add();
            vorhanden->name = QStringLiteral("vorhanden");
            vorhanden->preis = 1.5;

            const int appended = tw::importZutaten(daten, bytes, skipHeader, locale);
            TW_FUZZ_CHECK(appended == rows.size(),
                          QStringLiteral("%1 appended of %2 rows").arg(appended).arg(rows.size()));
            TW_FUZZ_CHECK(daten.zutats.count() == static_cast<std::uint32_t>(rows.size()) + 1,
                          QStringLiteral("catalogue of %1").arg(daten.zutats.count()));
            TW_FUZZ_CHECK(daten.zutats[0].name == QStringLiteral("vorhanden") && daten.zutats[0].preis == 1.5,
                          QStringLiteral("the existing ingredient changed"));
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QStringList& cells = rows[r];
                const tw::TZutatRec& z = daten.zutats[static_cast<std::uint32_t>(r) + 1];
                TW_FUZZ_CHECK(z.name == cells[0] && z.lieferant == cells[1] && z.gruppe == cells[2] &&
                                  z.preisjeeinheit == cells[3] && z.einheit == cells[6],
                              QStringLiteral("texts of row %1").arg(r));
                TW_FUZZ_CHECK(z.preis == tw::csvNumber(cells[4], locale).value_or(0),
                              QStringLiteral("price of row %1 from %2").arg(r).arg(shown(cells[4])));
                TW_FUZZ_CHECK(z.menge == tw::csvNumber(cells[5], locale).value_or(0),
                              QStringLiteral("amount of row %1 from %2").arg(r).arg(shown(cells[5])));
            }
        }
    }
    return 0;
}
