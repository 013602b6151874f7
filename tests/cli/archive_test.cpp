// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Soup and beer with sales.
class CliArchive : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        // The soup becomes recipe 0 and the beer recipe 1, the numbers that the tests give to
        // "--recipe".
        fillSoupAndBeer(daten);
        path = writeDataFile(daten, dir);
        plain = fileBytes(path);
    }

    // Runs a command that takes only the data file and a recipe number. It changes the file in
    // place, so the order of the calls in a test matters.
    CliResult run(const char* command, const char* recipe) {
        return runTool({QLatin1String(command), path, QStringLiteral("--recipe"), QLatin1String(recipe)});
    }
    // The recipe names in the order of the export, without its header row. Here filter "0" gives
    // the recipes in use and "43" the archived ones.
    QStringList recipeNames(const char* filter) {
        const QString out = dir.filePath(QStringLiteral("rezepte.csv"));
        const CliResult result = runTool({QStringLiteral("export"), QStringLiteral("recipes"), path, out,
                                          QStringLiteral("--filter"), QLatin1String(filter)});
        // A failed export is reported here, but the test goes on with whatever rows could be read.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QStringList names;
        for (const QStringList& row : csvRows(out).mid(1))
            names.append(row.value(0));
        return names;
    }

    QTemporaryDir dir;
    QString path;
    QByteArray plain;
};

TEST_F(CliArchive, ArchivesHidesFromTheRecipeListRefusesSalesAndRestores) {
    const CliResult archived = run("archive-recipe", "1");
    ASSERT_EQ(archived.exitCode, 0) << archived.err.toStdString();
    EXPECT_TRUE(archived.out.isEmpty());
    Datenbestand daten;
    readDataFile(daten, path);
    // The archived recipe stays in its place in the data, so number 1 still means the beer in the
    // commands below.
    EXPECT_TRUE(daten.rezepte[1].archiviert);
    EXPECT_EQ(recipeNames("0"), QStringList({"Suppe"}));
    EXPECT_EQ(recipeNames("43"), QStringList({"Bier"}));

    // Taken after the archiving, so that the comparison further down covers both refused commands,
    // the sale and the second archiving, at once.
    const QByteArray archivedFile = fileBytes(path);
    const CliResult sale = runTool({QStringLiteral("record-sale"), path, QStringLiteral("--recipe"),
                                    QStringLiteral("1"), QStringLiteral("--date"), QStringLiteral("2024-03-07"),
                                    QStringLiteral("--portions"), QStringLiteral("1")});
    EXPECT_EQ(sale.exitCode, 2);
    EXPECT_EQ(sale.err, "tellerwerk-cli: Der Abverkauf wurde nicht erfasst: Das Rezept „Bier“ ist archiviert.\n");
    const CliResult twice = run("archive-recipe", "1");
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_EQ(twice.err, "tellerwerk-cli: Das Rezept „Bier“ ist schon archiviert.\n");
    EXPECT_EQ(fileBytes(path), archivedFile);

    const CliResult restored = run("restore-recipe", "1");
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    // Compared with the bytes from before the archiving, so restoring must leave no trace of it in
    // the file.
    EXPECT_EQ(fileBytes(path), plain) << "without an archived recipe the file is as before";
    EXPECT_EQ(recipeNames("0"), QStringList({"Bier", "Suppe"})) << "sorted by name";
}

TEST_F(CliArchive, RestoringARecipeInUseIsRefused) {
    // The soup was never archived, so the command must fail with 2 and leave the file untouched.
    const CliResult restore = run("restore-recipe", "0");
    EXPECT_EQ(restore.exitCode, 2);
    EXPECT_EQ(restore.err, "tellerwerk-cli: Das Rezept „Suppe“ ist nicht archiviert.\n");
    EXPECT_EQ(fileBytes(path), plain);
}

} // namespace
} // namespace tw::testing
