/*
 * Checks that ingredients survive the way through a CSV file and are added to a data file that
 * already has an entry. The first test exports a source file, imports the result into the target
 * and compares each ingredient with a freshly built catalogue. The second writes its CSV by hand
 * to show what becomes of a header line that is kept. Both run the import in the German locale and
 * read the target back from disk.
 */
#include "clirunner.h"

#include "support/testdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Ingredients whose texts need the CSV format's quoting and escapes, in the order the list shows them.
void fillCatalogue(Datenbestand& daten) {
    // The rows cover quotation marks, umlauts, an ampersand, a line break inside a name and empty
    // fields. The price per unit is text of its own: it is empty for the cream although 2.49 / 0.5
    // would give 4.98, so an import that calculated it would be noticed.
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

// Prices and amounts are compared exactly, so the CSV text must parse back to the very same
// double, such as 0.1234.
void expectSameIngredient(const TZutatRec& actual, const TZutatRec& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.lieferant, expected.lieferant);
    EXPECT_EQ(actual.gruppe, expected.gruppe);
    EXPECT_EQ(actual.preisjeeinheit, expected.preisjeeinheit);
    EXPECT_EQ(actual.preis, expected.preis);
    EXPECT_EQ(actual.menge, expected.menge);
    EXPECT_EQ(actual.einheit, expected.einheit);
}

class CliImportCsv : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand original;
        fillCatalogue(original);
        source = writeDataFile(original, dir, QStringLiteral("quelle.zat"));
        Datenbestand leer;
        // An entry that is already there shows whether the import appends to the list or replaces
        // it.
        addZutat(leer, QStringLiteral("Salz"), 1, 1);
        target = writeDataFile(leer, dir, QStringLiteral("ziel.zat"));
    }

    CliResult importInto(const QString& csvFile, const QStringList& options = {}) {
        return runTool(QStringList{QStringLiteral("import-csv"), target, csvFile, QStringLiteral("--locale"),
                                   QStringLiteral("de_DE")} +
                       options);
    }

    QTemporaryDir dir;
    QString source;
    QString target;
    // The initializer uses dir, so dir has to be declared before this member.
    QString csv = dir.filePath(QStringLiteral("zutaten.csv"));
};

TEST_F(CliImportCsv, AnExportedIngredientListImportsBackFieldForField) {
    const CliResult exported = runTool({QStringLiteral("export"), QStringLiteral("ingredients"), source, csv,
                                        QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    const CliResult imported = importInto(csv);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.isEmpty());
    EXPECT_TRUE(imported.err.isEmpty());

    Datenbestand original;
    fillCatalogue(original);
    Datenbestand daten;
    readDataFile(daten, target);
    ASSERT_EQ(daten.zutats.count(), 1 + original.zutats.count());
    EXPECT_EQ(daten.zutats[0].name, QStringLiteral("Salz"));
    // Salz keeps index 0, so the four imported ingredients follow at 1 to 4 in the order of the
    // catalogue.
    for (std::uint32_t i = 0; i < original.zutats.count(); ++i)
        expectSameIngredient(daten.zutats[i + 1], original.zutats[i]);
}

TEST_F(CliImportCsv, KeepHeaderImportsTheFirstLineAsAnIngredient) {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line ends in CR LF and the second in LF alone, so both endings must be accepted in
    // one file. The two escaped bytes are the UTF-8 form of ü.
    file.write(
        "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nMehl;M\xc3\xbcller;Backwaren;0,8;8;10;kg\n");
    file.close();

    ASSERT_EQ(importInto(csv, {QStringLiteral("--keep-header")}).exitCode, 0);
    Datenbestand daten;
    readDataFile(daten, target);
    ASSERT_EQ(daten.zutats.count(), 3u);
    EXPECT_EQ(daten.zutats[1].name, QStringLiteral("Name"));
    // The price column of the header holds a word, which is imported as 0 and does not make the
    // command fail.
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

} // namespace
} // namespace tw::testing
