// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/csvimport.h"

#include "engine/catalogue/lists.h"
#include "engine/csv/csvexport.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>

namespace tw {

// Checks the way of an ingredient file from bytes to catalogue. The bytes are decoded as UTF-8,
// Windows-1252 or marked UTF-16, split into lines and at the separator, each field is freed of
// quotes and escapes, and the fields become ingredients appended to a Datenbestand. Cells that
// should be numbers but are not become 0 and are listed with their line. Further tests compare the
// import with the step-by-step functions, with an exported list and on random bytes. PrintTo must
// stand outside the unnamed namespace, where googletest finds it by argument-dependent lookup.
void PrintTo(const UnreadableNumber& cell, std::ostream* out) {
    *out << cell.message().toStdString();
}

namespace {

using testing::german;

// The text as UTF-16 with its byte-order mark, as Excel's "Unicode-Text" writes it.
QByteArray utf16(const QString& text, bool littleEndian) {
    // The byte-order mark U+FEFF, in the byte order of the text that follows.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar ch : text) {
        // Works on UTF-16 code units: "€" (U+20AC) gives 20 and AC, written as AC 20 in little
        // endian. A character beyond U+FFFF is already two QChars and needs no special case.
        const auto high = static_cast<char>(ch.unicode() >> 8);
        const auto low = static_cast<char>(ch.unicode() & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// Quotes: the four in a""""b read like an opening quote, a doubled one and a closing one, which
// leaves a"b. An unclosed quote is simply dropped. Escapes: just lower-case \n and \r become line
// breaks and a doubled backslash becomes one; any other backslash stays, so C:\Daten\x survives. A
// backslash does not protect the quote after it.
TEST(CsvImport, DecodeentersRemovesQuotesAndReadsEscapes) {
    const struct {
        const char* feld;
        const char* text;
    } cases[] = {
        {R"("Müller ""Hof""")", R"(Müller "Hof")"},
        {R"(Zwei\nWorte)", "Zwei\nWorte"},
        {R"(a\rb)", "a\rb"},
        {R"(C:\Daten\x)", R"(C:\Daten\x)"},
        {R"(\N\R)", R"(\N\R)"},
        {R"(\\b)", R"(\b)"},
        {R"(\\n)", "\n"},
        {R"(ende\)", R"(ende\)"},
        {R"("a\")", R"(a\)"},
        {R"(a""""b)", R"(a"b)"},
        {R"(")", ""},
        {R"("")", ""},
        {R"(""")", R"(")"},
        {"", ""},
        {"  ", "  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeenters(QString::fromUtf8(c.feld)), QString::fromUtf8(c.text)) << c.feld;
}

// The choice holds for the whole input: if any part is not valid UTF-8, everything is read as
// Windows-1252, and then even the UTF-8 mark turns into "ï»¿". Overlong forms (C0 AF), encoded
// surrogates (ED A0 80) and a sequence cut off at the end (C3) count as invalid. One byte-order
// mark is removed and a second stays as text. The five bytes that Windows-1252 leaves undefined
// become the code points of the same value.
TEST(CsvImport, BytesAreUtf8OrWindows1252) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xEF\xBB\xBFM\xC3\xBCller", QStringLiteral("Müller")},
        {"M\xC3\xBCller \xE2\x82\xAC", QStringLiteral("Müller €")},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", QStringLiteral("\uFEFFx")},
        {"\xEF\xBB\xBF", QString()},
        {"M\xFCller \x80 \x84\x93\x9F", QStringLiteral("Müller € „“Ÿ")},
        {"\x81\x8D\x8F\x90\x9D", QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
        {"\xEF\xBB\xBF\xFC", QStringLiteral("ï»¿ü")},
        {"\xC0\xAF", QStringLiteral("À¯")},
        {"ab\xC3", QStringLiteral("abÃ")},
        {"\xED\xA0\x80", QStringLiteral("í\u00A0€")},
        {QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString()},
        {utf16(QStringLiteral("Müller € \U0001F96C"), true), QStringLiteral("Müller € \U0001F96C")},
        {utf16(QStringLiteral("Müller € \U0001F96C"), false), QStringLiteral("Müller € \U0001F96C")},
        {utf16(QStringLiteral("\uFEFFx"), true), QStringLiteral("\uFEFFx")},
        {"\xFF\xFE", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeCsvBytes(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// Excel's "Unicode-Text": UTF-16 with a byte-order mark, fields separated by tabs; a UTF-16 file whose first line
// holds no tab is split at ";".
TEST(CsvImport, Utf16FilesAreReadWithTheirSeparator) {
    // The semicolon in "Mehl; fein" must survive, since this file is split at tabs. The last line
    // has two fields only, and the missing ones stay empty.
    const QString excel = QStringLiteral("Name\tLieferant\tGruppe\tPreis/Einheit\tGesamtpreis\tMenge\tEinheit\r\n"
                                         "Mehl; fein\tMüller\tBackwaren\t0,8\t8\t10\tkg\r\n"
                                         "Crème fraîche\tHof\r\n");
    // The reverse case: the tab stands in the second line, and the separator is chosen by the
    // first, so it remains part of the name.
    const QString semikolon = QStringLiteral("Name;Lieferant\nMehl\tfein;Müller\nCrème fraîche;Hof");
    for (const bool littleEndian : {true, false}) {
        for (const QString& text : {excel, semikolon}) {
            Datenbestand daten;
            ASSERT_EQ(importZutaten(daten, utf16(text, littleEndian), true, german()), 2) << text.toStdString();
            // Each text keeps the other text's separator inside the name, which shows that only
            // one of the two splits a file.
            EXPECT_EQ(daten.zutats[0].name, text == excel ? "Mehl; fein" : "Mehl\tfein");
            EXPECT_EQ(daten.zutats[0].lieferant, "Müller");
            EXPECT_EQ(daten.zutats[1].name, "Crème fraîche");
            EXPECT_EQ(daten.zutats[1].lieferant, "Hof");
            if (text == excel) {
                EXPECT_EQ(daten.zutats[0].preis, 8);
                EXPECT_EQ(daten.zutats[0].menge, 10);
                EXPECT_EQ(daten.zutats[0].einheit, "kg");
            }
        }
    }
    EXPECT_EQ(csvSeparator(utf16(excel, true)), QLatin1Char('\t'));
    EXPECT_EQ(csvSeparator(utf16(semikolon, false)), QLatin1Char(';'));
    EXPECT_EQ(csvSeparator(excel.toUtf8()), QLatin1Char(';')) << "tabs separate only in UTF-16";
}

// A file whose lines end in a lone carriage return (no line feed anywhere) has lines all the same; the price list and
// the till's sales read their lines through the same reader.
TEST(CsvImport, LinesEndingInALoneCarriageReturnAreLines) {
    Datenbestand daten;
    // The header is skipped and the empty line between the two carriage returns gives no
    // ingredient, which leaves Mehl and Zucker.
    EXPECT_EQ(importZutaten(daten, "Name;Lieferant\rMehl;M\xFCller\r\rZucker\r", true, german()), 2);
    ASSERT_EQ(daten.zutats.count(), 2u);
    EXPECT_EQ(daten.zutats[0].name, "Mehl");
    EXPECT_EQ(daten.zutats[0].lieferant, "Müller");
    EXPECT_EQ(daten.zutats[1].name, "Zucker");

    QList<int> numbers;
    QList<QStringList> lines;
    forEachCsvLine(utf16(QStringLiteral("a;b\r\rc"), true), [&](int number, const QStringList& fields) {
        numbers << number;
        lines << fields;
    });
    EXPECT_EQ(numbers, QList<int>({1, 3}));
    EXPECT_EQ(lines, QList<QStringList>({{"a", "b"}, {"c"}}));
}

// The apostrophe that an export puts before a formula is taken off again, and only that one.
TEST(CsvImport, TheApostropheBeforeAFormulaIsTakenOff) {
    QList<QStringList> lines;
    // An apostrophe goes only if it is the first character and =, +, -, @, a tab or a carriage
    // return follows. The check works on the decoded text: in "'\rx" the escape has already become
    // a real carriage return. Of ''=y one apostrophe remains, which undoes the doubling by the
    // export.
    forEachCsvLine(R"~("'=HYPERLINK(""x"")";'+1;'-5,00;'@a;"'\rx";''=y;'abc;'';a'=b)~",
                   [&](int, const QStringList& fields) { lines << fields; });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringList({R"~(=HYPERLINK("x"))~", "+1", "-5,00", "@a", "\rx", "'=y", "'abc", "''", "a'=b"}));
}

// A row has exactly seven fields: missing ones are filled with empty texts and those after the
// seventh are dropped. Splitting comes before the quotes are removed, so a semicolon within quotes
// separates too. If the text has a line feed anywhere, only line feeds end lines and carriage
// returns vanish, which makes "M\rehl" one name; without one, each carriage return ends a line. A
// line of blanks is not empty and gives a row.
TEST(CsvImport, LinesSplitAtEverySemicolon) {
    const struct {
        const char* text;
        QList<QStringList> rows;
    } cases[] = {
        {"a;b;c", {{"a", "b", "c", "", "", "", ""}}},
        {"a;;c;", {{"a", "", "c", "", "", "", ""}}},
        {";b", {{"", "b", "", "", "", "", ""}}},
        {";", {{"", "", "", "", "", "", ""}}},
        {"1;2;3;4;5;6;7;8;9", {{"1", "2", "3", "4", "5", "6", "7"}}},
        {"\"Mehl; fein\";x", {{"Mehl", " fein", "x", "", "", "", ""}}},
        {"a\r\nb\nc", {{"a", "", "", "", "", "", ""}, {"b", "", "", "", "", "", ""}, {"c", "", "", "", "", "", ""}}},
        {"M\rehl\r\r\n\n\n  \n", {{"Mehl", "", "", "", "", "", ""}, {"  ", "", "", "", "", "", ""}}},
        {"a;b\rc\r\r", {{"a", "b", "", "", "", "", ""}, {"c", "", "", "", "", "", ""}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvZutatZeilen(QString::fromUtf8(c.text), false), c.rows) << c.text;
}

// Skipping drops the first line without looking at it: "Mehl" is lost when it stands there. An
// empty first line counts as the header too, so "\nZucker" still gives one row.
TEST(CsvImport, HeaderLineIsSkippedWhateverItHolds) {
    const QString kopf =
        QStringLiteral("Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nMehl;Müller\r\n");
    ASSERT_EQ(csvZutatZeilen(kopf, true).size(), 1);
    EXPECT_EQ(csvZutatZeilen(kopf, true)[0][0], "Mehl");
    EXPECT_EQ(csvZutatZeilen(kopf, false).size(), 2);
    EXPECT_EQ(csvZutatZeilen(QStringLiteral("Mehl\nZucker"), true),
              (QList<QStringList>{{"Zucker", "", "", "", "", "", ""}}));
    EXPECT_EQ(csvZutatZeilen(QStringLiteral("\nZucker"), true).size(), 1);
    EXPECT_TRUE(csvZutatZeilen(QString(), true).isEmpty());
}

TEST(CsvImport, FieldsBecomeIngredient) {
    const QLocale de = german();
    // The field order is fixed: name, supplier, group, price per unit, total price, amount, unit.
    // The price per unit is kept as text and not worked out from price and amount.
    const TZutatRec mehl = zutatAusZeile({"Mehl", "Müller", "Backwaren", "0,8", "8", "10", "kg"}, de);
    EXPECT_EQ(mehl.name, "Mehl");
    EXPECT_EQ(mehl.lieferant, "Müller");
    EXPECT_EQ(mehl.gruppe, "Backwaren");
    EXPECT_EQ(mehl.preisjeeinheit, "0,8");
    EXPECT_EQ(mehl.preis, 8);
    EXPECT_EQ(mehl.menge, 10);
    EXPECT_EQ(mehl.einheit, "kg");

    // A field that is no number, or too large for a double like 1e400, gives 0. "1.000" is 1 and
    // not 1000, because the point is a decimal separator even in the German locale.
    const struct {
        const char* feld;
        double wert;
    } zahlen[] = {{"8.00", 8}, {" 8,5 ", 8.5}, {"-1,5e2", -150}, {"1.000", 1}, {"", 0},
                  {"abc", 0},  {"1e400", 0},   {"8,", 8},        {",5", 0.5},  {"1e", 0}};
    for (const auto& z : zahlen) {
        // The same text goes into the total price and the amount, as both are read by the same
        // rules.
        const TZutatRec zutat = zutatAusZeile({"x", "", "", "", z.feld, z.feld, ""}, de);
        EXPECT_EQ(zutat.preis, z.wert) << z.feld;
        EXPECT_EQ(zutat.menge, z.wert) << z.feld;
    }

    // A list shorter than seven fields is allowed here; the fields it lacks give empty texts and
    // zeros.
    const TZutatRec nurName = zutatAusZeile({"Mehl"}, de);
    EXPECT_EQ(nurName.name, "Mehl");
    EXPECT_TRUE(nurName.lieferant.isEmpty() && nurName.preisjeeinheit.isEmpty() && nurName.einheit.isEmpty());
    EXPECT_EQ(nurName.preis, 0);
    EXPECT_EQ(nurName.menge, 0);
}

// Numbers take "." and "," alike as the decimal separator, in any locale; a text with both, or with a thousands
// separator besides the decimal one, is no number.
TEST(CsvImport, NumbersTakeEitherDecimalSeparator) {
    // An empty optional means "no number" and so differs from a number that is 0. Blanks around a
    // number are accepted, blanks inside it are not, and neither are hexadecimal digits or an
    // exponent without digits.
    const struct {
        const char* field;
        std::optional<double> value;
    } cases[] = {
        {"0.89", 0.89}, {"0,89", 0.89}, {" -1.5e2 ", -150}, {"+2,5E-1", 0.25}, {"8.", 8},
        {".5", 0.5},    {"12", 12},     {"1.234,50", {}},   {"1,234.50", {}},  {"1.2.3", {}},
        {"0,89 €", {}}, {"acht", {}},   {"", {}},           {"1e400", {}},     {"1..5", {}},
        {"1,,5", {}},   {"1.5e", {}},   {"- 1", {}},        {"1 000", {}},     {"0x10", {}},
    };
    for (const QLocale& locale : {german(), testing::english()}) {
        for (const auto& c : cases)
            EXPECT_EQ(csvNumber(QString::fromUtf8(c.field), locale), c.value)
                << c.field << " in " << locale.name().toStdString();
    }
}

// The reported fault: a price written with a point in a German locale became 0 without a word.
TEST(CsvImport, APriceWithAPointIsReadInAGermanLocale) {
    Datenbestand daten;
    // A price read as 0.89 must equal the literal exactly, so the point may be neither ignored nor
    // taken as a thousands separator, which would give 89.
    ASSERT_EQ(importZutaten(daten, "Petersilie;Hof Sommer;Kr\xE4uter;0.89;0.89;1;Bund\n", false, german()), 1);
    EXPECT_EQ(daten.zutats[0].preis, 0.89);
    EXPECT_EQ(daten.zutats[0].menge, 1);
    EXPECT_EQ(daten.zutats[0].preisjeeinheit, "0.89") << "the price per unit stays the text as read";
}

// Each number cell that holds a text but no number is named with its line in the file (a skipped header and empty
// lines counted); empty cells, cells of blanks and missing ones are 0 without a word.
TEST(CsvImport, NamesEveryNumberCellThatDoesNotRead) {
    const QByteArray datei = "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n"
                             "Mehl;M\xFCller;Backwaren;0,8;8;10;kg\r\n"
                             "\r\n"
                             "Zucker;;;;acht;1;kg\r\n"
                             "Salz;;;;;  ;kg\r\n"
                             "Pfeffer\r\n"
                             "Essig;;;;1.234,5;x;l\r\n";
    // Without skipping, the header is read as an ingredient, so its own captions turn up as
    // unreadable price and amount. "Preis/Einheit" is not reported, because that column is text.
    const CsvZutaten mitKopf = readCsvZutaten(datei, false, german());
    EXPECT_EQ(mitKopf.unreadable, (QList<UnreadableNumber>{{1, "Gesamtpreis", "Gesamtpreis"},
                                                           {1, "Menge", "Menge"},
                                                           {4, "Gesamtpreis", "acht"},
                                                           {7, "Gesamtpreis", "1.234,5"},
                                                           {7, "Menge", "x"}}));
    const CsvZutaten ohneKopf = readCsvZutaten(datei, true, german());
    // The first two entries belong to the header. The others keep their line numbers whether or
    // not the header is skipped.
    EXPECT_EQ(ohneKopf.unreadable, mitKopf.unreadable.mid(2));
    ASSERT_EQ(ohneKopf.zutaten.size(), 5);
    // The unreadable price becomes 0 while the rest of the line is still imported.
    EXPECT_EQ(ohneKopf.zutaten[1].preis, 0);
    EXPECT_EQ(ohneKopf.zutaten[1].menge, 1);
    EXPECT_EQ(ohneKopf.unreadable[0].message(), "Zeile 4, Gesamtpreis: „acht“ ist keine Zahl.");

    // A UTF-16 file counts its lines the same way.
    const CsvZutaten utf16Datei =
        readCsvZutaten(utf16(QStringLiteral("Kopf\tx\r\n\r\nZucker\t\t\t\tacht\t1\tkg\r\n"), true), true, german());
    EXPECT_EQ(utf16Datei.unreadable, (QList<UnreadableNumber>{{3, "Gesamtpreis", "acht"}}));
    EXPECT_TRUE(readCsvZutaten({}, true, german()).unreadable.isEmpty());
}

// Journals of earlier imports are replayed as they ran: numbers in the locale's separator only.
TEST(CsvImport, TheLocalesSeparatorAloneForEarlierJournals) {
    Datenbestand daten;
    // Under the German locale "1,5" is read and "2.5" is not: it becomes 0 and is reported, where
    // the default setting would give 2.5.
    const QByteArray datei = "Zucker;;;;2.5;1,5;kg\n";
    ASSERT_EQ(importZutaten(daten, datei, false, german(), CsvDecimals::LocaleOnly), 1);
    EXPECT_EQ(daten.zutats[0].preis, 0);
    EXPECT_EQ(daten.zutats[0].menge, 1.5);
    EXPECT_EQ(readCsvZutaten(datei, false, german(), CsvDecimals::LocaleOnly).unreadable,
              (QList<UnreadableNumber>{{1, "Gesamtpreis", "2.5"}}));
}

// Nothing is merged or replaced: importing the same file twice gives Mehl and Zucker twice, after
// the Salz that was there before. The second run does not skip the header, so "Name" becomes an
// ingredient and the count is 3 instead of 2. The eighth field, 17, is dropped.
TEST(CsvImport, AppendsAfterTheCatalogueInFileOrder) {
    Datenbestand daten;
    testing::addZutat(daten, QStringLiteral("Salz"), 1, 1);
    const QByteArray datei = "Name;Lieferant\r\nMehl;M\xFCller;Backwaren;0,8;8;10;kg;17\r\n\r\nZucker\r\n";
    EXPECT_EQ(importZutaten(daten, datei, true, german()), 2);
    EXPECT_EQ(importZutaten(daten, datei, false, german()), 3);
    ASSERT_EQ(daten.zutats.count(), 6u);
    const char* namen[] = {"Salz", "Mehl", "Zucker", "Name", "Mehl", "Zucker"};
    for (std::uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(daten.zutats[i].name, QString::fromUtf8(namen[i])) << i;
    EXPECT_EQ(daten.zutats[1].lieferant, "Müller");
    EXPECT_EQ(daten.zutats[1].einheit, "kg");
    EXPECT_EQ(daten.zutats[3].lieferant, "Lieferant");
    EXPECT_EQ(daten.zutats[3].preis, 0);
    // Empty input imports nothing, even when a header is to be skipped.
    EXPECT_EQ(importZutaten(daten, {}, true, german()), 0);
}

// The import decodes and splits the file line by line; its ingredients are the rows of the whole text.
TEST(CsvImport, ImportLineByLineGivesTheRowsOfTheWholeText) {
    // The inputs aim at decisions that one line alone cannot settle. A single invalid byte in a
    // late line makes all lines Windows-1252, a byte-order mark counts only at the very start, C3
    // and A4 parted by a line feed are no "ä", and a carriage return ends lines only if no line
    // feed exists. The last two UTF-16 texts end in half a code unit. Inputs with zero bytes need
    // an explicit length.
    const QByteArray cases[] = {
        "",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBFName\r\nMehl;M\xC3\xBCller\r\n",
        "\xEF\xBB\xBFName\r\nMehl;M\xFCller\r\n",
        "Kopf\n\xEF\xBB\xBFMehl;\"a\"\"b\";\\n\r\n",
        "\n\nMehl",
        "\r\r\nMehl\r;\r8\r\n\r\n;\n",
        "Kopf\nM\xC3\xBCller\nM\xFCller\n",
        // Split so that the "c" is not read as part of the escape before it.
        "a\nb\xC3\n\xA4" // NOLINT(bugprone-suspicious-missing-comma)
        "c",
        QByteArray("\0;\0\n\0", 5),
        "Kopf\rM\xFCller;\"a\"\r\rZucker",
        utf16(QStringLiteral("Kopf\tx\r\nMüller\t\"a\"\"b\"\t\\n\r\n\r\r\n\U0001F96C;\t1"), true),
        utf16(QStringLiteral("Kopf;x\rMüller\t;2\r\r"), false),
        utf16(QStringLiteral("Kopf\nMehl"), true) + "\x41",
        utf16(QStringLiteral("Kopf\n"), false) + "\x41",
    };
    for (const QByteArray& bytes : cases) {
        for (const bool skipHeader : {true, false}) {
            // The reference way: decode everything at once, then split. The separator must be
            // found from the bytes, since the decoded text no longer tells whether it was UTF-16.
            const QList<QStringList> rows = csvZutatZeilen(decodeCsvBytes(bytes), skipHeader, csvSeparator(bytes));
            Datenbestand daten;
            // Stops on a different number of rows, because the loop below uses the row number as
            // an index into the catalogue.
            ASSERT_EQ(importZutaten(daten, bytes, skipHeader, german()), rows.size()) << bytes.toHex().toStdString();
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const TZutatRec& z = daten.zutats[static_cast<std::uint32_t>(r)];
                const TZutatRec expected = zutatAusZeile(rows[r], german());
                EXPECT_EQ(QStringList({z.name, z.lieferant, z.gruppe, z.preisjeeinheit, z.einheit}),
                          QStringList({expected.name, expected.lieferant, expected.gruppe, expected.preisjeeinheit,
                                       expected.einheit}))
                    << bytes.toHex().toStdString() << " row " << r;
                EXPECT_EQ(z.preis, expected.preis);
                EXPECT_EQ(z.menge, expected.menge);
            }
        }
    }
}

TEST(CsvImport, ExportedIngredientListImportsIntoTheSameCatalogue) {
    Datenbestand daten;
    // The values hold what the export has to alter and the import to restore: quotes, line breaks,
    // formula characters and apostrophes. None may hold a semicolon, which would split the field
    // even within quotes, nor a backslash before a lower-case n or r, which would come back as a
    // line break.
    const struct {
        const char* name;
        const char* lieferant;
        const char* gruppe;
        const char* preisjeeinheit;
        double preis;
        double menge;
        const char* einheit;
    } zutaten[] = {
        {"Mehl", "Müller \"Hof\"", "Backwaren", "0,8", 8, 10, "kg"},
        {"Sahne\r\nfrisch", "Café Ærø", "Milch\nprodukte", "", 1.2345, 0.25, "l"},
        {"\"Zitat\"", "C:\\Lieferanten\\x", "Öle", "12,3456 €/l", -3.5, 0, "€"},
        {"", "", "", "", 0, 1e6, ""},
        {"=HYPERLINK(\"http://x\")", "@Lieferant", "-Gruppe", "=1+1", -5, 2, "+kg"},
        {"'=schon", "\tTab", "\rx", "-0,8", 0, 0, "'"},
    };
    for (const auto& z : zutaten) {
        TZutatRec* rec = daten.zutats.Add();
        rec->name = QString::fromUtf8(z.name);
        rec->lieferant = QString::fromUtf8(z.lieferant);
        rec->gruppe = QString::fromUtf8(z.gruppe);
        rec->preisjeeinheit = QString::fromUtf8(z.preisjeeinheit);
        rec->preis = z.preis;
        rec->menge = z.menge;
        rec->einheit = QString::fromUtf8(z.einheit);
    }
    // The allergens are not among the seven fields of an import, so they are not compared below.
    // They are set to show that a filled column after the seventh does no harm.
    daten.zutats[0].allergene = *AllergenSet::fromTexts(u"C", u"");
    const TextTable liste = zutatenTabelle(daten, german());
    // The import reads fields by position and stops after seven, so the two extra columns may only
    // follow the others.
    ASSERT_EQ(liste.columns.size(), 9) << "the seven columns of the import, Nr and Allergene";

    Datenbestand wieder;
    // Written in reverse order, which shows that the import follows the file. The ingredient with
    // empty texts still gives a line, as its quotes and separators are there.
    EXPECT_EQ(importZutaten(wieder, csvText(liste, {5, 4, 3, 2, 1, 0}), true, german()), 6);
    ASSERT_EQ(wieder.zutats.count(), 6u);
    for (std::uint32_t i = 0; i < 6; ++i) {
        // Undoes the reversed order: imported row 0 is the exported row 5.
        const TZutatRec& a = daten.zutats[5 - i];
        const TZutatRec& b = wieder.zutats[i];
        EXPECT_EQ(b.name, a.name) << i;
        EXPECT_EQ(b.lieferant, a.lieferant) << i;
        EXPECT_EQ(b.gruppe, a.gruppe) << i;
        EXPECT_EQ(b.preisjeeinheit, a.preisjeeinheit) << i;
        // An exact comparison: the list has to write a number such as 1.2345 with all its digits,
        // and both directions use the same locale.
        EXPECT_EQ(b.preis, a.preis) << i;
        EXPECT_EQ(b.menge, a.menge) << i;
        EXPECT_EQ(b.einheit, a.einheit) << i;
    }
}

TEST(CsvImport, AnyBytesImportWithoutFault) {
    // The characters with a meaning to the reader, among them C3, BC and 80, which can form valid
    // UTF-8 sequences or stand alone as invalid bytes.
    const char haeufig[] = {';', '"', '\\', '\r', '\n', 'r', 'n', ',', '5', 'e', '-', ' ', '\xC3', '\xBC', '\x80'};
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 zufall(20240305);
    for (int durchlauf = 0; durchlauf < 2000; ++durchlauf) {
        QByteArray bytes;
        const auto laenge = zufall() % 64;
        for (std::uint32_t i = 0; i < laenge; ++i) {
            const auto wahl = zufall();
            // The lowest bit of wahl chooses between the frequent characters and any byte value,
            // and the remaining bits pick the character. The array has no terminating zero, so its
            // sizeof is the number of its characters.
            bytes += wahl % 2 ? haeufig[wahl / 2 % sizeof haeufig] : static_cast<char>(wahl / 2 % 256);
        }
        Datenbestand daten;
        const int anzahl = importZutaten(daten, bytes, durchlauf % 2 == 0, german());
        // The returned count must match what was really added to a catalogue that started empty.
        ASSERT_EQ(static_cast<std::uint32_t>(anzahl), daten.zutats.count()) << bytes.toHex().toStdString();
        // A file has at most one line more than it has line ends. Either character can be the one
        // that ends lines, hence the larger of the two counts.
        ASSERT_LE(anzahl, std::max(bytes.count('\n'), bytes.count('\r')) + 1);
    }
}

} // namespace
} // namespace tw
