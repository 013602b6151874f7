// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/storage/datafile.h"
#include "engine/storage/extensionblock.h"
#include "support/files.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// A data file with a section of a kind this version does not know, as a later version writes it.
class CliExtensionBlock : public ::testing::Test {
protected:
    // The block is serialized from the same extensions before the file is written, so a test can
    // compare the end of the file with it after a command has rewritten the rest.
    void SetUp() override {
        Datenbestand daten;
        fillCostingExample(daten);
        daten.extensions.put(SectionTag("LATR"), "Daten einer späteren Version");
        block = extensionBlock(daten.extensions);
        path = writeDataFile(daten, dir);
    }

    QTemporaryDir dir;
    QString path;
    QByteArray block;
};

TEST_F(CliExtensionBlock, ASaleAndACsvImportWriteTheUnknownSectionBackByteForByte) {
    // The first of two different commands that each load the file and save it again, so the
    // section has to survive two round trips.
    const CliResult sale = runTool({QStringLiteral("record-sale"), path, QStringLiteral("--recipe"),
                                    QStringLiteral("0"), QStringLiteral("--date"), QStringLiteral("2024-03-05"),
                                    QStringLiteral("--portions"), QStringLiteral("2")});
    ASSERT_EQ(sale.exitCode, 0) << sale.err.toStdString();
    const QString csv = dir.filePath(QStringLiteral("zutaten.csv"));
    // The total price uses a decimal comma, which fits the de_DE locale passed to the import
    // below.
    writeFile(csv, "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nSalz;;;;0,5;1;kg\r\n");
    const CliResult import =
        runTool({QStringLiteral("import-csv"), path, csv, QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();

    const QByteArray written = fileBytes(path);
    // The block is the last thing in the file, so a new sale or ingredient before it may change
    // the file's length without changing this tail.
    EXPECT_TRUE(written.endsWith(block));
    Datenbestand daten;
    readDataFile(daten, path);
    EXPECT_EQ(daten.rezepte[0].verkaeufe.count(), 1u);
    // The imported salt is the third ingredient; the heading line of the CSV adds none.
    EXPECT_EQ(daten.zutats.count(), 3u);
    // Reading and serializing again must give the same bytes, which shows that the reader keeps
    // the section too and not just the commands' output.
    EXPECT_EQ(serializeDatenbestand(daten), written);
}

TEST_F(CliExtensionBlock, AFileWithADamagedSectionIsRefusedAndStaysAsItWas) {
    QByteArray damaged = fileBytes(path);
    // The file ends with the extension block, so changing its last byte damages that section and
    // leaves the ingredients and recipes before it intact.
    damaged[damaged.size() - 1] = 'X';
    writeFile(path, damaged);
    const CliResult sale = runTool({QStringLiteral("record-sale"), path, QStringLiteral("--recipe"),
                                    QStringLiteral("0"), QStringLiteral("--date"), QStringLiteral("2024-03-05"),
                                    QStringLiteral("--portions"), QStringLiteral("2")});
    EXPECT_NE(sale.exitCode, 0);
    EXPECT_TRUE(sale.err.contains(QStringLiteral("beschädigt"))) << sale.err.toStdString();
    // The comparison is with the damaged bytes, not with those of SetUp: a refused command must
    // not repair or drop the section either.
    EXPECT_EQ(fileBytes(path), damaged);
}

} // namespace
} // namespace tw::testing
