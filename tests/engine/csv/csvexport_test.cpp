// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/csvexport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Checks how a text table becomes CSV: csvText builds the bytes from the header and from the rows
// named by a list of row indices, and writeCsvFile puts the same bytes into a file. The sample
// table holds the awkward cases: quotes in a caption and in a cell, a separator and a line break
// within a cell, an empty cell and a row shorter than the header.
TextTable beispiel() {
    TextTable t;
    t.columns = {{QStringLiteral("Name"), 150}, {QStringLiteral("Preis \"netto\""), 75}, {QStringLiteral("Nr"), 0}};
    t.rows = {{QStringLiteral("Müller \"Hof\""), QStringLiteral("1,50"), QStringLiteral("0")},
              {QStringLiteral("a;b\r\nc\\d"), QString(), QStringLiteral("1")},
              {QStringLiteral("kurz")}};
    return t;
}

TEST(CsvExport, QuotesEveryFieldAndEscapesLineBreaks) {
    // Row 2 comes first because the order names it first, and its single cell is filled up to
    // three fields. Quotes are doubled, the line break in the cell becomes the characters \r\n,
    // and a plain backslash stays single.
    const QByteArray erwartet = "\xEF\xBB\xBF"
                                "\"Name\";\"Preis \"\"netto\"\"\";\"Nr\"\r\n"
                                "\"kurz\";\"\";\"\"\r\n"
                                "\"M\xC3\xBCller \"\"Hof\"\"\";\"1,50\";\"0\"\r\n"
                                "\"a;b\\r\\nc\\d\";\"\";\"1\"\r\n";
    EXPECT_EQ(csvText(beispiel(), {2, 0, 1}), erwartet);
}

TEST(CsvExport, WritesOnlyTheRowsOfTheGivenOrder) {
    EXPECT_EQ(csvText(beispiel(), {}), QByteArray("\xEF\xBB\xBF\"Name\";\"Preis \"\"netto\"\"\";\"Nr\"\r\n"));
    // The table has rows 0 to 2, so −1 and 3 are passed over and only row 2 is written.
    EXPECT_EQ(csvText(beispiel(), {-1, 3, 2}), csvText(beispiel(), {2}));
}

// A cell that a spreadsheet would read as a formula gets an apostrophe; a number of a number column does not.
TEST(CsvExport, FormulasInTextCellsGetAnApostrophe) {
    TextTable t;
    t.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text}, {QStringLiteral("Preis"), 75, ColumnKind::Number}};
    // In the number column the sign alone decides nothing: "-5,00" stays as it is, while "=1+1"
    // and "-cmd…" are no numbers and get the apostrophe. A cell that already has an apostrophe
    // before a formula character gets a second one, so that the import can take off exactly one;
    // "'Text" needs none.
    const struct {
        QString text;
        QString number;
        const char* line;
    } cases[] = {
        {QStringLiteral("=HYPERLINK(\"http://x\";\"klick\")"), QStringLiteral("-5,00"),
         R"~("'=HYPERLINK(""http://x"";""klick"")";"-5,00")~"},
        {QStringLiteral("+49 30 1234"), QStringLiteral("+1.234,50"), R"~("'+49 30 1234";"+1.234,50")~"},
        {QStringLiteral("-Mehl"), QStringLiteral("=1+1"), R"~("'-Mehl";"'=1+1")~"},
        {QStringLiteral("@SUMME(A1)"), QStringLiteral("-1,5e3"), R"~("'@SUMME(A1)";"-1,5e3")~"},
        {QStringLiteral("\tTab"), QStringLiteral("\u22123"),
         "\"'\tTab\";\"\xE2\x88\x92"
         "3\""},
        {QStringLiteral("\rx"), QStringLiteral("-cmd|' /C calc'!A0"), R"~("'\rx";"'-cmd|' /C calc'!A0")~"},
        {QStringLiteral("'=schon"), QStringLiteral("'-5"), R"~("''=schon";"''-5")~"},
        {QStringLiteral("Mehl"), QStringLiteral("8,00"), R"("Mehl";"8,00")"},
        {QStringLiteral("a=b"), QStringLiteral(""), R"~("a=b";"")~"},
        {QStringLiteral("'Text"), QStringLiteral("'"), R"~("'Text";"'")~"},
    };
    for (const auto& c : cases) {
        t.rows = {{c.text, c.number}};
        EXPECT_EQ(csvText(t, {0}), QByteArray("\xEF\xBB\xBF\"Name\";\"Preis\"\r\n") + c.line + "\r\n") << c.line;
    }
}

TEST(CsvExport, FileReplacesAnOldOneAndReportsFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fname = dir.filePath(QStringLiteral("liste.csv"));
    {
        // The old content is far longer than the new one, so any rest of it left in place would
        // show in the comparison. The block closes this file before the export writes to the same
        // path.
        QFile alt(fname);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(5000, 'x'));
    }
    EXPECT_TRUE(writeCsvFile(fname, beispiel(), {0, 1, 2}).ok());
    QFile geschrieben(fname);
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    EXPECT_EQ(geschrieben.readAll(), csvText(beispiel(), {0, 1, 2}));

    // The directory does not exist, so the file cannot be created. The result carries the failure
    // and a message for the user.
    const FileResult fehler = writeCsvFile(dir.filePath(QStringLiteral("fehlt/liste.csv")), beispiel(), {0});
    EXPECT_EQ(fehler.status, FileResult::Status::Failed);
    EXPECT_TRUE(fehler.message.contains(QStringLiteral("konnte nicht geschrieben werden")))
        << fehler.message.toStdString();
}

} // namespace
} // namespace tw
