// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The soup has sales on 5 March, the beer on 5 March with nearly as many portions as a day can hold.
void fillBusiness(Betrieb& betrieb) {
    // Suppe becomes recipe 0 and Bier recipe 1; the tuples and the expected counts below rely on
    // this order.
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Lauch"), 2.5, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    addZeile(daten, 0, 0, 0.5);
    // The revenue is set through the reference returned: 2 portions at 6.5 make 13.
    addVerkauf(daten, 0, 2024, 3, 5, 2).umsatzbrutto = 13;
    addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
    // Leaves room for 47 more portions on this day, so a further sale of 100 does not fit.
    addVerkauf(daten, 1, 2024, 3, 5, 2147483600);
    betrieb.replaceWith(daten);
}

// Two businesses count as equal here when their data serialize to the same bytes; the undo history
// is not part of that.
QByteArray bytes(const Betrieb& betrieb) {
    return serializeDatenbestand(betrieb.daten());
}

// The same as recording each line through "Hinzufügen" in the file's order, days merging into one record, and
// one step to undo.
TEST(ImportSales, RecordsEachLineAsHinzufuegenDoesInOneStep) {
    // The file mixes both date forms and spells the soup in three ways, yet its soup lines must
    // all reach recipe 0.
    const QByteArray file = "Datum;Rezept;Portionen\n"
                            "2024-03-06;suppe;3\n"
                            "05.03.2024;Suppe;4\n"
                            "06.03.2024;Bier;1\n"
                            "06.03.2024;SUPPE;2\n";
    // The reference result, made with one RecordSale for each line.
    Betrieb byHand;
    fillBusiness(byHand);
    // Only the first element names the tuple type; the others are converted to it. The values
    // repeat the four lines in the order of the file.
    for (const auto& [recipe, day, portions] : {std::tuple{0, QDate(2024, 3, 6), 3},
                                                {0, QDate(2024, 3, 5), 4},
                                                {1, QDate(2024, 3, 6), 1},
                                                {0, QDate(2024, 3, 6), 2}})
        ASSERT_FALSE(byHand.run(RecordSale{recipe, day, portions}).refused());

    Betrieb betrieb;
    fillBusiness(betrieb);
    const QByteArray before = bytes(betrieb);
    // Reading needs the data to turn recipe names into indexes, so the import belongs to the
    // business it was read for.
    const SalesImport import = readSalesImport(file, betrieb.daten());
    const Change change = betrieb.run(ImportSales{import});
    ASSERT_FALSE(change.refused()) << change.refusal.toStdString();
    EXPECT_EQ(change.parts, Change::Sales);
    // The lines touch both the soup and the beer, so there is no single recipe to name and the
    // change gives -1.
    EXPECT_EQ(change.recipe, -1);
    EXPECT_EQ(bytes(betrieb), bytes(byHand));
    // The soup had 2 portions on 5 March and gains 4, making 6; on 6 March its two lines make 3 +
    // 2 = 5. Three lines and the old sale end up in two records.
    EXPECT_EQ(betrieb.daten().rezepte[0].verkaeufe.count(), 2u);

    // Filling through replaceWith leaves no step behind, so the one step is the import, whatever
    // its number of lines.
    ASSERT_EQ(betrieb.history().size(), 1u);
    EXPECT_EQ(betrieb.history().undoName(), QStringLiteral("Verkäufe importieren (4 Zeilen)"));
    // Undo has to take back all four lines at once, and redo has to bring back the same bytes, not
    // just the same totals.
    EXPECT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(bytes(betrieb), before);
    EXPECT_FALSE(betrieb.redo().refused());
    EXPECT_EQ(bytes(betrieb), bytes(byHand));
}

// A bad line, or a sale "Hinzufügen" would refuse, refuses the whole file: nothing recorded, no step.
TEST(ImportSales, RefusesTheWholeFile) {
    const struct {
        const char* file;
        QString refusal;
    } cases[] = {
        {"06.03.2024;Suppe;1\n06.03.2024;Pizza;1\n",
         QStringLiteral("Die Verkäufe wurden nicht importiert, denn eine Zeile kann nicht erfasst werden:\n"
                        "Zeile 2: Das Rezept „Pizza“ gibt es nicht.\nUnbekannte Rezepte: „Pizza“")},
        {"06.03.2024;Suppe;1\n05.03.2024;Bier;1\n05.03.2024;Bier;100\n",
         QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile 3: Der Abverkauf wurde nicht erfasst: Mehr als "
                        "2147483647 Portionen an einem Tag können nicht gespeichert werden.")},
    };
    for (const auto& c : cases) {
        Betrieb betrieb;
        fillBusiness(betrieb);
        const QByteArray before = bytes(betrieb);
        // Reading returns an import even for a bad file; the refusal comes from run.
        const Change change = betrieb.run(ImportSales{readSalesImport(c.file, betrieb.daten())});
        EXPECT_EQ(change.refusal, c.refusal) << c.file;
        EXPECT_EQ(change.parts, 0u) << c.file;
        // Both files begin with a line that could be recorded, so unchanged bytes prove that
        // nothing was kept from it.
        EXPECT_EQ(bytes(betrieb), before) << c.file;
        EXPECT_FALSE(betrieb.history().canUndo()) << c.file;
    }
}

// "Nur fehlerfreie Zeilen übernehmen": the lines that can be recorded are recorded as "Hinzufügen" records them, the
// others left out, as one step; without a bad line it records what ImportSales records.
TEST(ImportSales, TheRecordableLinesAloneAreRecordedInOneStep) {
    const QByteArray file = "Datum;Rezept;Portionen\n"
                            "2024-03-06;suppe;3\n"
                            "31.02.2024;Suppe;4\n"
                            "06.03.2024;Pizza;1\n"
                            "06.03.2024;Bier;x\n"
                            "06.03.2024;SUPPE;2\n";
    Betrieb byHand;
    fillBusiness(byHand);
    // The two good lines fall on the same day, so by hand they merge into one record of 5
    // portions.
    ASSERT_FALSE(byHand.run(RecordSale{0, QDate(2024, 3, 6), 3}).refused());
    ASSERT_FALSE(byHand.run(RecordSale{0, QDate(2024, 3, 6), 2}).refused());

    Betrieb betrieb;
    fillBusiness(betrieb);
    const QByteArray before = bytes(betrieb);
    const Change change = betrieb.run(ImportRecordableSales{readSalesImport(file, betrieb.daten())});
    ASSERT_FALSE(change.refused()) << change.refusal.toStdString();
    // Both recorded lines are for the soup, so the change names recipe 0; the skipped beer line
    // does not count.
    EXPECT_EQ(change.recipe, 0);
    EXPECT_EQ(bytes(betrieb), bytes(byHand));
    ASSERT_EQ(betrieb.history().size(), 1u);
    // The name gives the lines recorded and the lines read, the heading not included.
    EXPECT_EQ(betrieb.history().undoName(), QStringLiteral("Verkäufe importieren (2 von 5 Zeilen)"));
    EXPECT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(bytes(betrieb), before);

    // Without a heading or a bad line, both kinds of import must agree byte for byte.
    const QByteArray good = "06.03.2024;Suppe;3\n06.03.2024;Bier;2\n";
    Betrieb all;
    fillBusiness(all);
    ASSERT_FALSE(all.run(ImportSales{readSalesImport(good, all.daten())}).refused());
    Betrieb recordable;
    fillBusiness(recordable);
    ASSERT_FALSE(recordable.run(ImportRecordableSales{readSalesImport(good, recordable.daten())}).refused());
    EXPECT_EQ(bytes(recordable), bytes(all));
}

// A heading alone is no error for either kind of import, but an empty step would give the user an
// undo that does nothing.
TEST(ImportSales, AFileWithoutLinesRecordsNoStep) {
    for (const bool recordableOnly : {false, true}) {
        Betrieb betrieb;
        fillBusiness(betrieb);
        const SalesImport import = readSalesImport("Datum;Rezept;Portionen\n", betrieb.daten());
        const Change change =
            recordableOnly ? betrieb.run(ImportRecordableSales{import}) : betrieb.run(ImportSales{import});
        EXPECT_FALSE(change.refused()) << recordableOnly;
        // An import that records nothing must still leave undo unavailable.
        EXPECT_FALSE(betrieb.history().canUndo()) << recordableOnly;
    }
}

} // namespace
} // namespace tw::testing
