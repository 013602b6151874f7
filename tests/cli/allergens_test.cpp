// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/storage/allergensection.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Soup (flour and leek) and beer, and two hams of one name from different suppliers.
class CliAllergens : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        fillSoupAndBeer(daten);
        addZutat(daten, QStringLiteral("Kochschinken"), 9, 1);
        addZutat(daten, QStringLiteral("Kochschinken"), 11, 1);
        // The soup and beer data bring three ingredients, so index 3 is the first of the two hams;
        // only this one gets a supplier.
        daten.zutats[3].lieferant = QStringLiteral("Metzgerei");
        path = writeDataFile(daten, dir);
        // The bytes before any import, against which the tests compare the file after a refused or
        // undone one.
        plain = fileBytes(path);
    }

    // Imports into the data file itself, so a second call in one test works on the result of the
    // first. The exit code is left to the caller, as some imports are meant to fail.
    CliResult importLines(const QByteArray& lines) {
        const QString csv = dir.filePath(QStringLiteral("allergene.csv"));
        writeFile(csv, lines);
        return runTool({QStringLiteral("import-allergens"), path, csv});
    }
    // The first entry is the list's name and the rest are options, which go behind the two file
    // names: {"allergens", "--filter", "2"} runs "export allergens <path> <out> --filter 2". The
    // list must not be empty, because first() needs an entry. The exit code is checked with
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    QList<QStringList> exported(const QStringList& list) {
        const QString out = dir.filePath(QStringLiteral("out.csv"));
        const CliResult result = runTool(QStringList{QStringLiteral("export"), list.first(), path, out} + list.mid(1));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return csvRows(out);
    }

    QTemporaryDir dir;
    QString path;
    QByteArray plain;
};

TEST_F(CliAllergens, TheImportSetsTheCodesAndTheExportsRollThemUp) {
    // The input is untidy on purpose: "lauch" must find "Lauch" despite its case, and "G,A1" and
    // "2,1" must be stored in order, as "A1,G" and "1,2".
    const CliResult imported = importLines("Name;Allergene;Zusatzstoffe\nMehl;G,A1;\nlauch;L;2,1\n");
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.isEmpty());
    Datenbestand daten;
    // Reads the file again, so the checks below see what the tool saved.
    readDataFile(daten, path);
    EXPECT_EQ(daten.zutats[0].allergene.text(), "A1,G");
    // The semicolon parts allergens from additives; the flour above has no additives and so shows
    // none.
    EXPECT_EQ(daten.zutats[2].allergene.text(), "L; 1,2");

    // The soup gets the codes of both its ingredients. A1 ticks the column of its group, A, beside
    // G and L, while the beer keeps its row with every code empty.
    EXPECT_EQ(exported({QStringLiteral("allergens")}),
              QList<QStringList>({
                  QStringList({"Name", "Gruppe", "Allergene", "Zusatzstoffe", "A", "B", "C", "D", "E", "F", "G", "H",
                               "L", "M", "N", "O", "P", "R"}),
                  QStringList({"Bier", "Biere", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}),
                  QStringList(
                      {"Suppe", "Suppen", "A1,G,L", "1,2", "x", "", "", "", "", "", "x", "", "x", "", "", "", "", ""}),
              }));
    EXPECT_EQ(exported({QStringLiteral("allergens"), QStringLiteral("--filter"), QStringLiteral("2")}).size(), 2)
        << "the drinks: the header and the beer";

    const QList<QStringList> ingredients = exported({QStringLiteral("allergens-ingredients")});
    // The header and five ingredients. The two hams sort first, which puts the leek in row 3 and
    // the flour in row 4.
    ASSERT_EQ(ingredients.size(), 6);
    EXPECT_EQ(ingredients[0].mid(0, 4), QStringList({"Name", "Lieferant", "Allergene", "Zusatzstoffe"}));
    EXPECT_EQ(ingredients[3].mid(0, 4), QStringList({"Lauch", "", "L", "1,2"}));
    EXPECT_EQ(ingredients[4].mid(0, 4), QStringList({"Mehl", "", "A1,G", ""}));
    EXPECT_EQ(ingredients[1].value(0), "Kochschinken") << "name order";
}

// The written record names each dish with a tick per group and the additives' wording, the group letters' names,
// and has lines for the business and the person responsible.
TEST_F(CliAllergens, TheAllergenListIsPrintedWithItsWordingAndLegend) {
    ASSERT_EQ(importLines("Mehl;A1;\nLauch;L;1,12\n").exitCode, 0);
    const QString pdf = dir.filePath(QStringLiteral("allergene.pdf"));
    const CliResult printed =
        runTool({QStringLiteral("print"), QStringLiteral("allergens"), path, QStringLiteral("--pdf"), pdf,
                 QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    QProcess text;
    // "-layout" keeps the words of a printed line together and "-" sends the text to standard
    // output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so the test needs that program installed.
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // "R Weichtiere" is expected although no ingredient here carries R: the legend is not limited
    // to the letters in use.
    for (const char* expected :
         {"Allergen- und Zusatzstoffliste", "Suppe", "Bier", "1 mit Farbstoff", "12 chininhaltig",
          "A Glutenhaltiges Getreide", "R Weichtiere", "Verantwortlich:", "Betrieb:"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected << "\n" << shown.toStdString();

    // Prints over the same PDF, which is possible because the list's text has already been read.
    const CliResult card = runTool({QStringLiteral("print"), QStringLiteral("menu-card"), path, QStringLiteral("--pdf"),
                                    pdf, QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(card.exitCode, 0) << card.err.toStdString();
    QProcess cardText;
    cardText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(cardText.waitForFinished(60000));
    const QString menu = QString::fromUtf8(cardText.readAllStandardOutput());
    // The card puts the soup's combined codes in brackets, allergens before additives, and
    // explains them by their full code: A1 as wheat, where the list above names group A.
    for (const char* expected : {"Speisekarte", "(A1,L; 1,12)", "6,50", "A1 Weizen", "L Sellerie", "12 chininhaltig"})
        EXPECT_TRUE(menu.contains(QString::fromUtf8(expected))) << expected << "\n" << menu.toStdString();
}

// Every bad line is named, the command fails and the file stays as it was.
TEST_F(CliAllergens, OneBadLineRefusesTheWholeFile) {
    const CliResult refused = importLines("Mehl;A1;\nKochschinken;;2,3,8\nSalz;Z;\nZucker;;\n");
    EXPECT_EQ(refused.exitCode, 2);
    // Each bad line has a different fault: a name that fits both hams, an unknown letter, and an
    // ingredient that does not exist, which is refused even though its codes are empty.
    EXPECT_EQ(refused.err, "tellerwerk-cli: Die Allergene wurden nicht importiert, denn 3 Zeilen sind fehlerhaft: "
                           "Zeile 2: Es gibt mehrere Zutaten „Kochschinken“. "
                           "Zeile 3: „Z;“ enthält ein unbekanntes Kennzeichen. "
                           "Zeile 4: Es gibt keine Zutat „Zucker“.\n")
        << "one line on stderr";
    EXPECT_EQ(fileBytes(path), plain);
}

// A file whose lines take every code out again is written as before, without a block.
TEST_F(CliAllergens, CodesTakenOutAgainLeaveTheFileAsBefore) {
    ASSERT_EQ(importLines("Mehl;A1;5\n").exitCode, 0);
    // Shows that the first import did change the file; without this, the equality at the end would
    // also hold if neither import wrote anything.
    EXPECT_NE(fileBytes(path), plain);
    // Two empty fields clear both kinds of code, the additive 5 as well as A1.
    ASSERT_EQ(importLines("Mehl;;\n").exitCode, 0);
    EXPECT_EQ(fileBytes(path), plain);
}

} // namespace
} // namespace tw::testing
