// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "support/testdata.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw::testing {
namespace {

// Two recipes; the soup has sold 2 portions on 5 March.
class CliImportSales : public ::testing::Test {
protected:
    // The order of the calls fixes the indices used below: the soup is recipe 0 and the schnitzel
    // recipe 1, without sales so far.
    void SetUp() override {
        Datenbestand daten;
        addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
        addVerkauf(daten, 0, 2024, 3, 5, 2);
        addRezept(daten, QStringLiteral("Schnitzel"), 1, 11.9, 0);
        path = writeDataFile(daten, dir);
    }

    // Writes a sales file and returns its path. The local file object closes on return, so the
    // bytes are on disk before a command starts. Calls with the same name overwrite each other, so
    // files needed at the same time must have different names. EXPECT is used because ASSERT works
    // only in functions that return nothing.
    QString salesFile(const QByteArray& bytes, const QString& name = QStringLiteral("verkaeufe.csv")) const {
        const QString file = dir.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(CliImportSales, RecordsEveryLineAndMergesTheDays) {
    // The lines mix both accepted date forms, and "suppe" in lower case has to find the recipe
    // "Suppe".
    const CliResult result = runTool({QStringLiteral("import-sales"), path,
                                      salesFile("Datum;Rezept;Portionen\r\n05.03.2024;suppe;3\r\n"
                                                "2024-03-06;Schnitzel;1\r\n06.03.2024;Schnitzel;4\r\n")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.isEmpty());
    Datenbestand daten;
    readDataFile(daten, path);
    ASSERT_EQ(daten.rezepte[0].verkaeufe.count(), 1u);
    // The 3 imported portions join the 2 already sold on that day, so there is still one entry,
    // now with 5.
    EXPECT_EQ(daten.rezepte[0].verkaeufe[0].portionen, 5);
    // Both date forms mean 6 March, so the two lines with 1 and 4 portions end up in one entry.
    ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 1u);
    EXPECT_EQ(daten.rezepte[1].verkaeufe[0].tag, 6);
    EXPECT_EQ(daten.rezepte[1].verkaeufe[0].portionen, 5);
    // Five portions at 11.90 each. The comparison allows for tiny rounding differences, as the sum
    // may be built from several additions.
    EXPECT_DOUBLE_EQ(daten.rezepte[1].verkaeufe[0].umsatzbrutto, 59.5);
}

// A file with a line that cannot be recorded, or none that can be read, leaves every byte of the data file.
TEST_F(CliImportSales, ARefusedFileChangesNothing) {
    const QByteArray before = fileBytes(path);
    const struct {
        QString salesPath;
        QString message;
    } cases[] = {
        {salesFile("05.03.2024;Suppe;3\n31.02.2024;Pizza;1\n05.03.2024;Suppe;x\n05.03.2024;Pasta;1\n"),
         QStringLiteral("tellerwerk-cli: Die Verkäufe wurden nicht importiert, denn 3 Zeilen können nicht erfasst "
                        "werden: Zeile 2: Das Datum „31.02.2024“ ist kein Tag von 01.01.1900 bis 31.12.2199 in der "
                        "Form TT.MM.JJJJ oder JJJJ-MM-TT. Das Rezept „Pizza“ gibt es nicht. Zeile 3: Die Portionen "
                        "„x“ sind keine ganze Zahl von 1 bis 100000000. Zeile 4: Das Rezept „Pasta“ gibt es nicht. "
                        "Unbekannte Rezepte: „Pizza“, „Pasta“\n")},
        {dir.filePath(QStringLiteral("fehlt.csv")), QStringLiteral("tellerwerk-cli: Konnte die Datei nicht öffnen.\n")},
    };
    for (const auto& c : cases) {
        const CliResult result = runTool({QStringLiteral("import-sales"), path, c.salesPath});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, c.message);
        EXPECT_TRUE(result.out.isEmpty());
        // Checked after each case, so the failure label of the loop's message comparison and this
        // one together show which refusal wrote something.
        EXPECT_EQ(fileBytes(path), before);
    }
}

// --skip-bad-lines records the good lines and names each line left out with why; a file of bad lines alone still
// leaves every byte of the data file.
TEST_F(CliImportSales, SkipBadLinesRecordsTheGoodLinesAndNamesTheOthers) {
    const QString option = QStringLiteral("--skip-bad-lines");
    const CliResult result = runTool({QStringLiteral("import-sales"), path,
                                      salesFile("05.03.2024;Suppe;3\n31.02.2024;Pizza;1\n06.03.2024;Schnitzel;2\n"
                                                "05.03.2024;Suppe;x\n"),
                                      option});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out,
              QStringLiteral("2 Zeilen übernommen.\nNicht übernommen:\nZeile 2: Das Datum „31.02.2024“ ist kein Tag "
                             "von 01.01.1900 bis 31.12.2199 in der Form TT.MM.JJJJ oder JJJJ-MM-TT. Das Rezept "
                             "„Pizza“ gibt es nicht.\nZeile 4: Die Portionen „x“ sind keine ganze Zahl von 1 bis "
                             "100000000.\n"));
    EXPECT_TRUE(result.err.isEmpty());
    Datenbestand daten;
    readDataFile(daten, path);
    ASSERT_EQ(daten.rezepte[0].verkaeufe.count(), 1u);
    EXPECT_EQ(daten.rezepte[0].verkaeufe[0].portionen, 5);
    ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 1u);
    EXPECT_EQ(daten.rezepte[1].verkaeufe[0].portionen, 2);

    // Taken anew, since the import above has changed the data file.
    const QByteArray before = fileBytes(path);
    // With no good line left, the option does not turn the refusal into a success: the status is 2
    // and the message is the one given without the option, here in the singular.
    const CliResult none = runTool({QStringLiteral("import-sales"), path, salesFile("05.03.2024;Pizza;1\n"), option});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, QStringLiteral("tellerwerk-cli: Die Verkäufe wurden nicht importiert, denn eine Zeile kann "
                                       "nicht erfasst werden: Zeile 1: Das Rezept „Pizza“ gibt es nicht. Unbekannte "
                                       "Rezepte: „Pizza“\n"));
    EXPECT_EQ(fileBytes(path), before);

    // With the option, even an import without bad lines reports how many it took over, while the
    // plain import in the first test stays silent. The part about lines left out is missing here.
    const CliResult good = runTool({QStringLiteral("import-sales"), path, salesFile("06.03.2024;Suppe;1\n"), option});
    ASSERT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_EQ(good.out, QStringLiteral("1 Zeile übernommen.\n"));
}

// The file's lock is held from reading to writing, so imports run at the same time all land.
TEST_F(CliImportSales, ImportsAtTheSameTimeAllLand) {
    constexpr int runs = 4;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < runs; ++i) {
        // Each run needs a file of its own, as the processes read them while the loop is still
        // writing the next. Run i sells 1 << i portions: 1, 2, 4 and 8.
        const QString file = salesFile("05.03.2024;Schnitzel;" + QByteArray::number(1 << i) + "\n",
                                       QStringLiteral("kasse%1.csv").arg(i));
        processes.push_back(std::make_unique<QProcess>());
        // start does not wait for the end of the import, so the processes compete for the data
        // file.
        processes.back()->start(QStringLiteral(TW_CLI_PATH), {QStringLiteral("import-sales"), path, file});
    }
    for (const auto& process : processes) {
        // A run that waits for the lock for more than two minutes fails the test here.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    Datenbestand daten;
    readDataFile(daten, path);
    ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 1u);
    // The sum is 15 when nothing is lost. Since each run adds its own power of two, 13 would mean
    // that the 2 portions of run 1 were overwritten.
    EXPECT_EQ(daten.rezepte[1].verkaeufe[0].portionen, (1 << runs) - 1);
}

} // namespace
} // namespace tw::testing
