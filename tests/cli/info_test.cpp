// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Runs the command-line tool on data files written into a temporary folder and compares its exit
// code, standard output and error output with fixed texts. Each info test builds a data set in
// memory, saves it and passes its path to the tool, so writing, reading and counting are exercised
// together. The help test needs no data file and looks for the commands in the usage text.
TEST(CliInfo, CountsIngredientsRecipesAndTheSalesOfAllRecipes) {
    QTemporaryDir dir;
    Datenbestand daten;
    fillCostingExample(daten);
    addZutat(daten, QStringLiteral("Salz"), 1, 1);
    // Two sales go to recipe 0 and one to recipe 1, so the expected 3 is a sum over the recipes;
    // counting the first recipe alone would give 2.
    addVerkauf(daten, 0, 2024, 3, 5);
    addVerkauf(daten, 0, 2024, 3, 6);
    addVerkauf(daten, 1, 2023, 12, 31);
    const QString path = writeDataFile(daten, dir);

    const CliResult result = runTool({QStringLiteral("info"), path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("ingredients: 3\nrecipes: 2\nsales: 3\n"));
    EXPECT_TRUE(result.err.isEmpty());
}

TEST(CliInfo, AnEmptyDataSetHasNoEntries) {
    QTemporaryDir dir;
    Datenbestand daten;
    const CliResult result = runTool({QStringLiteral("info"), writeDataFile(daten, dir)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("ingredients: 0\nrecipes: 0\nsales: 0\n"));
}

TEST(CliInfo, ListsTheSectionsOfTheExtensionBlockWithTheirSizes) {
    QTemporaryDir dir;
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Salz"), 1, 1);
    // The size counts bytes, not characters: the text has 28 characters, and its ä takes two bytes
    // in UTF-8, which makes 29.
    daten.extensions.put(SectionTag("LATR"), "Daten einer späteren Version");
    // A section without content is still listed, with 0 bytes.
    daten.extensions.put(SectionTag("ZERO"), {});
    const CliResult result = runTool({QStringLiteral("info"), writeDataFile(daten, dir)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("ingredients: 1\nrecipes: 0\nsales: 0\nsection LATR: 29 bytes\n"
                                         "section ZERO: 0 bytes\n"));
}

TEST(CliHelp, ListsEveryCommandInGermanAndWritesNothingElse) {
    // --help after a command's name has to give the same full list as --help alone.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
                                         QStringList{QStringLiteral("export"), QStringLiteral("--help")},
                                         QStringList{QStringLiteral("print"), QStringLiteral("--help")}}) {
        const CliResult result = runTool(arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.isEmpty());
        EXPECT_TRUE(result.out.startsWith(QStringLiteral("Aufruf: tellerwerk-cli BEFEHL"))) << result.out.toStdString();
        for (const char* command :
             {"info DATEN.zat", "export LISTE DATEN.zat AUSGABE.csv", "calc DATEN.zat --recipe NR",
              "record-sale DATEN.zat --recipe NR --date JJJJ-MM-TT --portions P",
              "archive-recipe DATEN.zat --recipe NR", "restore-recipe DATEN.zat --recipe NR",
              "import-csv DATEN.zat EINGABE.csv", "import-sales DATEN.zat VERKAEUFE.csv",
              "print AUSDRUCK DATEN.zat --pdf AUSGABE.pdf"})
            EXPECT_TRUE(result.out.contains(QStringLiteral("\n  ") + QLatin1String(command))) << command;
    }
}

} // namespace
} // namespace tw::testing
