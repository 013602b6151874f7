// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "support/testdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Butter from Metro and flour from Müller, both in the soup; the salad uses neither.
class CliPreviewPrices : public ::testing::Test {
protected:
    // The tests rely on the order of these additions: butter is ingredient 0, flour 1 and salad 2.
    // Supplier names are set because the price file names its articles by name and supplier.
    void SetUp() override {
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Butter"), 8, 1, QStringLiteral("kg"));
        daten.zutats[0].lieferant = QStringLiteral("Metro");
        addZutat(daten, QStringLiteral("Mehl"), 6, 10, QStringLiteral("kg"));
        daten.zutats[1].lieferant = QStringLiteral("Müller");
        addZutat(daten, QStringLiteral("Salat"), 1, 1, QStringLiteral("Stück"));
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 4, 9.9, 0);
        addZeile(daten, suppe, 0, 0.1);
        // The 10 is a loss in percent, which raises the quantity needed. Flour costs 0.5 × 6 / 10
        // / 0.9 = 0.3333 and butter 0.1 × 8 = 0.8, together 1.1333, or 0.2833 for each of the four
        // portions: the old cost the tests expect.
        addZeile(daten, suppe, 1, 0.5, 10);
        const int salat = addRezept(daten, QStringLiteral("Salatteller"), 1, 6, 0);
        addZeile(daten, salat, 2, 1);
        path = writeDataFile(daten, dir);
        // The spelling "butter;METRO" checks that case is ignored in both name and supplier. Flour
        // comes in a new pack of 3 kg for 2,5, so quantity and price change together. Yeast is not
        // in the catalogue and must be reported.
        prices = file("preise.csv", "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n"
                                    "butter;METRO;;;12;1;kg\r\nMehl;Müller;;;2,5;3;kg\r\nHefe;Metro;;;1;1;kg\r\n");
        out = dir.filePath(QStringLiteral("vorschau.csv"));
    }

    // Writes the bytes unchanged, so the caller decides on line ends and encoding. The file is
    // closed when f goes out of scope, before the tool opens it. The check is an EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    QString file(const char* name, const QByteArray& bytes) const {
        const QString written = dir.filePath(QString::fromLatin1(name));
        QFile f(written);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return written;
    }

    // Each test has its own fixture object and so its own folder, which is deleted with it; prices
    // applied in one test can't reach another.
    QTemporaryDir dir;
    QString path;
    QString prices;
    QString out;
};

const QString unmatched =
    QStringLiteral("Nicht übernommen:\nZeile 4: „Hefe“ von „Metro“ gibt es nicht im Katalog (neu).\n");

// Without --apply the recipe list of the preview is written and the data file keeps every byte.
TEST_F(CliPreviewPrices, WritesTheRecipesOfThePreview) {
    const QByteArray before = fileBytes(path);
    const CliResult result = runTool(
        {QStringLiteral("preview-prices"), path, prices, out, QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, unmatched);
    EXPECT_EQ(fileBytes(path), before);
    const QList<QStringList> rows = csvRows(out);
    // The header and one recipe. The salad's only ingredient has no new price, so that recipe is
    // left out.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringList({"Name", "EK Preis alt", "EK Preis neu", "Änderung (%)", "WE- Quote alt",
                                    "WE- Quote neu", "DB alt", "DB neu", "Soll-WE-Quote", "Über Soll", "Nr"}));
    // With the new prices butter costs 0.1 × 12 = 1.2 and flour 0.5 × 2.5 / 3 / 0.9 = 0.4630,
    // together 1.6630 or 0.4157 a portion. Against 0.2833 that is 46.73 % more.
    EXPECT_EQ(rows[1].mid(0, 4), QStringList({"Suppe", "0,2833", "0,4157", "46,73"}));
}

// --apply sets the prices as "Übernehmen" does and says what it applied and what not.
TEST_F(CliPreviewPrices, ApplyStoresThePrices) {
    const CliResult result = runTool({QStringLiteral("preview-prices"), path, prices, out, QStringLiteral("--apply"),
                                      QStringLiteral("--locale=de_DE")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("2 Zutaten übernommen.\n") + unmatched);
    Datenbestand daten;
    readDataFile(daten, path);
    EXPECT_EQ(daten.zutats[0].preis, 12);
    EXPECT_EQ(daten.zutats[1].preis, 2.5);
    EXPECT_EQ(daten.zutats[1].menge, 3);
    // The price per unit is kept as text, 2.5 / 3 written with the decimal comma of the chosen
    // locale.
    EXPECT_EQ(daten.zutats[1].preisjeeinheit, QStringLiteral("0,833333333333333"));
    // The preview is written with --apply too, and its old cost is still the one from before the
    // prices were stored.
    EXPECT_EQ(csvRows(out)[1].mid(0, 3), QStringList({"Suppe", "0,2833", "0,4157"}));
}

// --keep-header reads the first line as a row; --locale reads the numbers.
TEST_F(CliPreviewPrices, KeepHeaderAndLocale) {
    // The file has no header, so without --keep-header its only row would be taken for one. The
    // decimal point in 2.5 needs the English locale.
    const QString english = file("english.csv", "Mehl;Müller;;;2.5;3;kg\n");
    const CliResult result =
        runTool({QStringLiteral("preview-prices"), path, english, out, QStringLiteral("--keep-header"),
                 QStringLiteral("--apply"), QStringLiteral("--locale"), QStringLiteral("en_US")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("1 Zutat übernommen.\n"));
    Datenbestand daten;
    readDataFile(daten, path);
    EXPECT_EQ(daten.zutats[1].preis, 2.5);
    // The same quotient as in the German run, now stored with a point: the locale affects the text
    // written as well as the numbers read.
    EXPECT_EQ(daten.zutats[1].preisjeeinheit, QStringLiteral("0.833333333333333"));
}

// A run that fails changes no byte of the data file and applies nothing.
TEST_F(CliPreviewPrices, AFailedRunChangesNothing) {
    const QByteArray before = fileBytes(path);
    // The cases are a price file that doesn't exist, an output path equal to the data file, and a
    // missing output path. All carry --apply, so a tool that stored prices before checking its
    // arguments would change the data file.
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{path, dir.filePath(QStringLiteral("fehlt.csv")), out, QStringLiteral("--apply")},
         QStringLiteral("tellerwerk-cli: Konnte die Datei nicht öffnen.\n")},
        {{path, prices, path, QStringLiteral("--apply")},
         QStringLiteral("tellerwerk-cli: Die Ausgabe „%1“ ist die Datendatei selbst und wird nicht überschrieben.\n")
             .arg(path)},
        {{path, prices, QStringLiteral("--apply")},
         QStringLiteral("tellerwerk-cli: Falsche Anzahl von Argumenten. Aufruf: tellerwerk-cli preview-prices "
                        "DATEN.zat PREISE.csv AUSGABE.csv [--keep-header] [--locale NAME] [--apply]\n")},
    };
    for (const auto& c : cases) {
        const CliResult result = runTool(QStringList{QStringLiteral("preview-prices")} + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, c.message);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(fileBytes(path), before);
    }
    // Here the input is valid and the prices could be applied, but the output lies in a folder
    // that doesn't exist. The preview therefore has to be written before the data file is changed.
    const CliResult unwritable =
        runTool({QStringLiteral("preview-prices"), path, prices, dir.filePath(QStringLiteral("fehlt/vorschau.csv")),
                 QStringLiteral("--apply")});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_TRUE(unwritable.err.startsWith(QStringLiteral("tellerwerk-cli: "))) << unwritable.err.toStdString();
    EXPECT_EQ(fileBytes(path), before) << "the preview could not be written, so nothing is applied";
}

} // namespace
} // namespace tw::testing
