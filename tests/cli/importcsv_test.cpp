// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "support/testdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Ingredients whose texts need the CSV format's quoting and escapes, in the order the list shows them.
void fillCatalogue(Datenbestand& daten) {
    // Each row has its own difficulty: letters outside ASCII, quotation marks inside a name, an
    // ampersand, a line break inside a name with empty fields after it, and a price with four
    // decimals. The price per unit is text and keeps its comma, while price and amount are
    // numbers.
    const struct {
        const char* name;
        const char* lieferant;
        const char* gruppe;
        const char* preisjeeinheit;
        double preis;
        double menge;
        const char* einheit;
    } zutaten[] = {
        {"Äpfel", "Obsthof Süd", "Obst", "2,50", 5.00, 2, "kg"},
        {"Sahne \"extra\"", "Molkerei", "Milch", "", 2.49, 0.5, "l"},
        {"Weizenmehl", "Müller & Söhne", "Backwaren", "0,8", 8.00, 10, "kg"},
        {"Zwei\nZeilen", "", "", "", 0.1234, 1000, "g"},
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
}

// Price and amount are compared exactly, so a number written to CSV and read back has to give the
// same double. EXPECT lets the comparison go on, so one run shows all the fields that differ.
void expectSameIngredient(const TZutatRec& actual, const TZutatRec& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.lieferant, expected.lieferant);
    EXPECT_EQ(actual.gruppe, expected.gruppe);
    EXPECT_EQ(actual.preisjeeinheit, expected.preisjeeinheit);
    EXPECT_EQ(actual.preis, expected.preis);
    EXPECT_EQ(actual.menge, expected.menge);
    EXPECT_EQ(actual.einheit, expected.einheit);
}

// Works with two data files: source holds the catalogue to export, and target holds a single
// ingredient and receives the imports.
class CliImportCsv : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand original;
        fillCatalogue(original);
        source = writeDataFile(original, dir, QStringLiteral("quelle.zat"));
        Datenbestand leer;
        // An ingredient that is there before the import shows that new ones are appended and do
        // not replace the list.
        addZutat(leer, QStringLiteral("Salz"), 1, 1);
        target = writeDataFile(leer, dir, QStringLiteral("ziel.zat"));
    }

    // Imports into target with a fixed German locale, so the results do not depend on the settings
    // of the machine. Further options go at the end, after the locale.
    CliResult importInto(const QString& csvFile, const QStringList& options = {}) {
        return runTool(QStringList{QStringLiteral("import-csv"), target, csvFile, QStringLiteral("--locale"),
                                   QStringLiteral("de_DE")} +
                       options);
    }

    QTemporaryDir dir;
    QString source;
    QString target;
    // The initializer uses dir, so this member has to stay declared after it: members are
    // initialized in the order of their declaration.
    QString csv = dir.filePath(QStringLiteral("zutaten.csv"));
};

TEST_F(CliImportCsv, AnExportedIngredientListImportsBackFieldForField) {
    // Export and import use the same locale, so decimal commas written by the one are understood
    // by the other.
    const CliResult exported = runTool({QStringLiteral("export"), QStringLiteral("ingredients"), source, csv,
                                        QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    const CliResult imported = importInto(csv);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // A complete import is silent. Output on success is reserved for cells that were imported as
    // 0.
    EXPECT_TRUE(imported.out.isEmpty());
    EXPECT_TRUE(imported.err.isEmpty());

    // The expected values are built anew and not read from source, so a fault in writing or
    // reading data files cannot hide on both sides of the comparison.
    Datenbestand original;
    fillCatalogue(original);
    Datenbestand daten;
    readDataFile(daten, target);
    // Salt keeps index 0 and the four imported ingredients follow in the order of the list, which
    // is why the loop compares index i + 1 with index i.
    ASSERT_EQ(daten.zutats.count(), 1 + original.zutats.count());
    EXPECT_EQ(daten.zutats[0].name, QStringLiteral("Salz"));
    for (std::uint32_t i = 0; i < original.zutats.count(); ++i)
        expectSameIngredient(daten.zutats[i + 1], original.zutats[i]);
}

TEST_F(CliImportCsv, KeepHeaderImportsTheFirstLineAsAnIngredient) {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two lines end differently, one with CR LF and one with LF, and both must be accepted.
    // The escapes are the UTF-8 bytes of ü; they end where they should because the next letter is
    // not a hexadecimal digit.
    file.write(
        "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nMehl;M\xc3\xbcller;Backwaren;0,8;8;10;kg\n");
    file.close();

    // Kept as data, the heading has words in its two number columns, so the import would be
    // refused without the second option.
    const CliResult result = importInto(csv, {QStringLiteral("--keep-header"), QStringLiteral("--allow-unreadable")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The heading's Preis/Einheit cell is not reported, as that column is taken over as text.
    EXPECT_EQ(result.out, QStringLiteral("Als 0 importiert:\nZeile 1, Gesamtpreis: „Gesamtpreis“ ist keine Zahl.\n"
                                         "Zeile 1, Menge: „Menge“ ist keine Zahl.\n"));
    Datenbestand daten;
    readDataFile(daten, target);
    // Salt, the heading as an ingredient, and the flour.
    ASSERT_EQ(daten.zutats.count(), 3u);
    EXPECT_EQ(daten.zutats[1].name, QStringLiteral("Name"));
    EXPECT_EQ(daten.zutats[1].preis, 0);
    TZutatRec mehl;
    mehl.name = QStringLiteral("Mehl");
    mehl.lieferant = QStringLiteral("Müller");
    mehl.gruppe = QStringLiteral("Backwaren");
    mehl.preisjeeinheit = QStringLiteral("0,8");
    mehl.preis = 8;
    mehl.menge = 10;
    mehl.einheit = QStringLiteral("kg");
    expectSameIngredient(daten.zutats[2], mehl);
}

// The reported fault: "0.89" in a German locale became 0 and the tool ended with status 0.
TEST_F(CliImportCsv, APriceWithAPointIsReadAsTheNumber) {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // There is no heading here, so --keep-header is needed for the single line to count as an
    // ingredient.
    file.write("Petersilie;Hof Sommer;Kr\xc3\xa4uter;0.89;0.89;1;Bund\n");
    file.close();

    const CliResult result = importInto(csv, {QStringLiteral("--keep-header")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    Datenbestand daten;
    readDataFile(daten, target);
    ASSERT_EQ(daten.zutats.count(), 2u);
    // Neither 0 nor 89 will do: in German the point usually separates thousands, so dropping it
    // would give 89.
    EXPECT_EQ(daten.zutats[1].preis, 0.89);
    // The price per unit stays as it was typed, with its point, and is not rewritten with a comma.
    EXPECT_EQ(daten.zutats[1].preisjeeinheit, QStringLiteral("0.89"));
}

// A Gesamtpreis or Menge that is no number leaves every byte of the data file and names each such cell, unless
// --allow-unreadable imports them as 0; an empty cell is 0 without a word.
TEST_F(CliImportCsv, CellsThatAreNoNumberRefuseTheImportUnlessAllowed) {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\n"
               "Mehl;;;;8;10;kg\n"
               "Salz;;;;;;kg\n"
               "Zucker;;;;acht;1;kg\n"
               "Essig;;;;3;x;l\n");
    file.close();
    const QByteArray before = fileBytes(target);

    // Both faulty cells are named in one run, so the user can correct them together.
    const CliResult refused = importInto(csv);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err, QStringLiteral("tellerwerk-cli: Die Zutaten wurden nicht importiert, denn 2 Felder sind "
                                          "keine Zahl: Zeile 4, Gesamtpreis: „acht“ ist keine Zahl. Zeile 5, Menge: "
                                          "„x“ ist keine Zahl.\n"));
    EXPECT_EQ(fileBytes(target), before);

    // The same file again, on a target the refused run left untouched; otherwise the count below
    // would be higher than 5.
    const CliResult allowed = importInto(csv, {QStringLiteral("--allow-unreadable")});
    ASSERT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
    EXPECT_EQ(allowed.out, QStringLiteral("Als 0 importiert:\nZeile 4, Gesamtpreis: „acht“ ist keine Zahl.\n"
                                          "Zeile 5, Menge: „x“ ist keine Zahl.\n"));
    Datenbestand daten;
    readDataFile(daten, target);
    ASSERT_EQ(daten.zutats.count(), 5u);
    // Pairs of price and amount, starting with the salt from SetUp. Just the unreadable cell
    // becomes 0 and its neighbour keeps its value: sugar gets 0 and 1, vinegar 3 and 0.
    const double zahlen[][2] = {{1, 1}, {8, 10}, {0, 0}, {0, 1}, {3, 0}};
    for (std::uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(daten.zutats[i].preis, zahlen[i][0]) << i;
        EXPECT_EQ(daten.zutats[i].menge, zahlen[i][1]) << i;
    }
}

} // namespace
} // namespace tw::testing
