// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesimport.h"

#include "engine/sales/recipenames.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Recipes whose names differ only in case or are given twice.
void addRecipes(Datenbestand& daten) {
    // The trailing numbers are the indices the tests below expect from a name lookup, so the order
    // of these calls matters: a recipe added in between shifts every later index. The values after
    // the name are the portions per recipe, the gross selling price and the group.
    addRezept(daten, QStringLiteral("Suppe"), 1, 6.5, 0);        // 0
    addRezept(daten, QStringLiteral("suppe"), 1, 7, 0);          // 1
    addRezept(daten, QStringLiteral("Schnitzel"), 1, 14.9, 0);   // 2
    addRezept(daten, QStringLiteral("Kaffee"), 1, 2.5, 20);      // 3
    addRezept(daten, QStringLiteral("Kaffee"), 1, 2.8, 20);      // 4
    addRezept(daten, QStringLiteral("Apfelstrudel"), 1, 4.2, 0); // 5
    addRezept(daten, QStringLiteral("APFELSTRUDEL"), 1, 4.2, 0); // 6
    addRezept(daten, QStringLiteral("Grüner Tee"), 1, 3, 20);    // 7
}

// Every test gets its own fixture and so freshly filled recipes.
struct SalesImportTest : ::testing::Test {
    Datenbestand daten;
    void SetUp() override { addRecipes(daten); }
};

using RecipeNamesTest = SalesImportTest;

// An exact match wins if there is just one, and case is ignored only when no exact match exists.
// "Suppe" and "suppe" therefore each find their own recipe, while "SUPPE" matches both equally and
// is ambiguous. "Kaffee" is ambiguous even when spelled exactly, because two recipes bear that
// name. Blanks count: "Grüner Tee " with one at its end is unknown.
TEST_F(RecipeNamesTest, ExactNameFirstThenTheOnlyOneIgnoringCase) {
    const RecipeNames names(daten);
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"Suppe", 0},
        {"suppe", 1},
        {"SUPPE", RecipeNames::ambiguous},
        {"schnitzel", 2},
        {"Kaffee", RecipeNames::ambiguous},
        {"kaffee", RecipeNames::ambiguous},
        {"Apfelstrudel", 5},
        {"apfelstrudel", RecipeNames::ambiguous},
        {"GRÜNER TEE", 7},
        {"Grüner Tee ", RecipeNames::unknown},
        {"Pizza", RecipeNames::unknown},
        {"", RecipeNames::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.find(QString::fromUtf8(c.name)), c.expected) << c.name;
}

// Day-first dates may drop leading zeros and shorten the year, so 05.03.24 is read as 2024, but
// the form with hyphens needs two digits each for month and day. Blanks around the date are
// ignored. The years 1900 to 2199 are accepted, and the cases just outside both ends fail. An
// empty `{}` stands for an invalid QDate.
TEST_F(SalesImportTest, DateForms) {
    const struct {
        const char* text;
        QDate day;
    } cases[] = {
        {"05.03.2024", {2024, 3, 5}}, {"5.3.2024", {2024, 3, 5}},
        {"05.03.24", {2024, 3, 5}},   {" 2024-03-05 ", {2024, 3, 5}},
        {"1900-01-01", {1900, 1, 1}}, {"31.12.2199", {2199, 12, 31}},
        {"29.02.2023", {}},           {"2024-3-5", {}},
        {"1899-12-31", {}},           {"01.01.2200", {}},
        {"05/03/2024", {}},           {"", {}},
    };
    for (const auto& c : cases) {
        // The date stands in the first line of the file, so these cases also show that an
        // unreadable day alone does not get that line skipped as a header.
        const QByteArray file = QByteArray(c.text) + ";Schnitzel;1\n";
        const SalesImport import = readSalesImport(file, daten);
        ASSERT_EQ(import.lines.size(), 1) << c.text;
        EXPECT_EQ(import.lines[0].day, c.day) << c.text;
        // Recipe and portions are good in each case, which leaves the day alone to decide.
        EXPECT_EQ(import.lines[0].recordable(), c.day.isValid()) << c.text;
    }
}

// Portions that are not a whole number from 1 to 100000000 come back as 0, including a number of
// twenty digits, which must not wrap into a plausible one. A first line whose last field is no
// number is skipped as a header, with empty lines before it allowed. Two sales of one recipe on
// one day stay two lines, and a lone line of only two fields yields none.
TEST_F(SalesImportTest, PortionsAndHeader) {
    const struct {
        const char* file;
        int lines;
        int firstPortions;
    } cases[] = {
        {"Datum;Rezept;Portionen\n05.03.2024;Schnitzel;3\n", 1, 3},
        {"\r\n\nDatum;Rezept;Anzahl\r\n05.03.2024;Schnitzel;3\r\n", 1, 3},
        {"05.03.2024;Schnitzel;3\n05.03.2024;Schnitzel;4\n", 2, 3},
        {"05.03.2024;Schnitzel;0\n", 1, 0},
        {"05.03.2024;Schnitzel;-2\n", 1, 0},
        {"05.03.2024;Schnitzel;100000000\n", 1, 100000000},
        {"05.03.2024;Schnitzel;100000001\n", 1, 0},
        {"05.03.2024;Schnitzel;99999999999999999999\n", 1, 0},
        {"Kopf;Zeile;x\n05.03.2024;Schnitzel;2,5\n", 1, 0},
        {"05.03.2024;Schnitzel\n", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const SalesImport import = readSalesImport(c.file, daten);
        // A wrong size must end the test here, since the next check reads the first element.
        ASSERT_EQ(import.lines.size(), c.lines) << c.file;
        if (c.lines > 0) {
            EXPECT_EQ(import.lines[0].portions, c.firstPortions) << c.file;
        }
    }
}

// Fields are read as the CSV import reads them: quotes, Windows-1252 without valid UTF-8, a byte-order mark.
TEST_F(SalesImportTest, ReadsFieldsLikeTheCsvImport) {
    // The byte FC is "ü" in Windows-1252 but not valid UTF-8, which triggers the fallback. The
    // second literal is split after the byte-order mark because a hex escape takes in all hex
    // digits that follow, here the "05" of the date. The first file also has no line end after its
    // only line.
    for (const QByteArray& file :
         {QByteArray("\"05.03.2024\";\"Gr\xFCner Tee\";\"2\""), QByteArray("\xEF\xBB\xBF"
                                                                           "05.03.2024;Gr\xC3\xBCner Tee;2\r\n")}) {
        const SalesImport import = readSalesImport(file, daten);
        ASSERT_EQ(import.lines.size(), 1);
        // Index 7 is "Grüner Tee", so a wrongly decoded "ü" would fail here.
        EXPECT_EQ(import.lines[0].recipe, 7);
        EXPECT_EQ(import.lines[0].portions, 2);
        // Two portions at 3.00 each.
        EXPECT_DOUBLE_EQ(import.lines[0].gross, 6);
        EXPECT_TRUE(import.recordable());
    }
}

TEST_F(SalesImportTest, NamesEveryBadLineAndTheUnknownNames) {
    const SalesImport import = readSalesImport("Datum;Rezept;Portionen\n"
                                               "05.03.2024;Schnitzel;2\n"
                                               "\n"
                                               "32.03.2024;Pizza;2\n"
                                               "05.03.2024;Kaffee;1\n"
                                               "05.03.2024;Pizza;0\n"
                                               "05.03.2024;Döner;1\n",
                                               daten);
    // The header and the empty line yield no entry, which leaves five of the seven lines.
    ASSERT_EQ(import.lines.size(), 5);
    EXPECT_FALSE(import.recordable());
    // Two portions at 14.90.
    EXPECT_DOUBLE_EQ(import.lines[0].gross, 29.8);
    // Numbers count the lines of the file, with header and empty lines included, so that the user
    // finds the line in an editor.
    EXPECT_EQ(import.lines[1].number, 4);
    // Each unknown name is listed once, in the order of first appearance, though "Pizza" occurs
    // twice. "Kaffee" is missing because it is ambiguous, not unknown.
    EXPECT_EQ(import.unknownNames, QStringList({QStringLiteral("Pizza"), QStringLiteral("Döner")}));
    // One line of the message gathers all faults of one file line, in the order day, recipe,
    // portions, and quotes the text as the file has it. The good Schnitzel line is not mentioned,
    // but it is not imported either.
    EXPECT_EQ(import.refusal(),
              QStringLiteral(
                  "Die Verkäufe wurden nicht importiert, denn 4 Zeilen können nicht erfasst werden:\n"
                  "Zeile 4: Das Datum „32.03.2024“ ist kein Tag von 01.01.1900 bis 31.12.2199 in der Form TT.MM.JJJJ "
                  "oder JJJJ-MM-TT. Das Rezept „Pizza“ gibt es nicht.\n"
                  "Zeile 5: Es gibt mehrere Rezepte „Kaffee“.\n"
                  "Zeile 6: Das Rezept „Pizza“ gibt es nicht. Die Portionen „0“ sind keine ganze Zahl von 1 bis "
                  "100000000.\n"
                  "Zeile 7: Das Rezept „Döner“ gibt es nicht.\n"
                  "Unbekannte Rezepte: „Pizza“, „Döner“"));

    const SalesImport good = readSalesImport("05.03.2024;Schnitzel;2\n", daten);
    EXPECT_TRUE(good.recordable());
    EXPECT_TRUE(good.refusal().isEmpty());
}

// A matched recipe by its own name with the revenue it adds; what cannot be read as the file writes it. A line that
// cannot be recorded adds no revenue, even where its recipe and portions read.
TEST_F(SalesImportTest, PreviewTable) {
    // The "x" for portions stands in the second line here, where it is a bad value and not the
    // sign of a header.
    const SalesImport import =
        readSalesImport("05.03.2024;schnitzel;2\n2024-13-01;Pizza;x\n31.02.2024;Schnitzel;3\n", daten);
    const TextTable table = salesImportTabelle(import, daten, german());
    ASSERT_EQ(table.columns.size(), 5);
    EXPECT_EQ(table.columns[4].caption, QStringLiteral("Umsatz brutto"));
    EXPECT_EQ(table.rows, QList<QStringList>({{"1", "05.03.2024", "Schnitzel", "2", "29,80"},
                                              {"2", "2024-13-01", "Pizza", "x", ""},
                                              {"3", "31.02.2024", "Schnitzel", "3", ""}}));
    EXPECT_EQ(import.lines[2].gross, 0);
    // Only the first line counts: the second fails in every field, the third because February has
    // no 31st.
    EXPECT_EQ(import.recordableLines(), 1);
}

} // namespace
} // namespace tw::testing
