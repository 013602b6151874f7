#include "engine/business/betrieb.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The soup has sales on 5 March, the beer on 5 March with nearly as many portions as a day can hold.
void fillBusiness(Betrieb& betrieb) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Lauch"), 2.5, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    addZeile(daten, 0, 0, 0.5);
    addVerkauf(daten, 0, 2024, 3, 5, 2).umsatzbrutto = 13;
    addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
    addVerkauf(daten, 1, 2024, 3, 5, 2147483600);
    betrieb.replaceWith(daten);
}

QByteArray bytes(const Betrieb& betrieb) {
    return serializeDatenbestand(betrieb.daten());
}

// The same as recording each line through "Hinzufügen" in the file's order, days merging into one record, and
// one step to undo.
TEST(ImportSales, RecordsEachLineAsHinzufuegenDoesInOneStep) {
    const QByteArray file = "Datum;Rezept;Portionen\n"
                            "2024-03-06;suppe;3\n"
                            "05.03.2024;Suppe;4\n"
                            "06.03.2024;Bier;1\n"
                            "06.03.2024;SUPPE;2\n";
    Betrieb byHand;
    fillBusiness(byHand);
    for (const auto& [recipe, day, portions] : {std::tuple{0, QDate(2024, 3, 6), 3},
                                                {0, QDate(2024, 3, 5), 4},
                                                {1, QDate(2024, 3, 6), 1},
                                                {0, QDate(2024, 3, 6), 2}})
        ASSERT_FALSE(byHand.run(RecordSale{recipe, day, portions}).refused());

    Betrieb betrieb;
    fillBusiness(betrieb);
    const QByteArray before = bytes(betrieb);
    const SalesImport import = readSalesImport(file, betrieb.daten());
    const Change change = betrieb.run(ImportSales{import});
    ASSERT_FALSE(change.refused()) << change.refusal.toStdString();
    EXPECT_EQ(change.parts, Change::Sales);
    EXPECT_EQ(change.recipe, -1);
    EXPECT_EQ(bytes(betrieb), bytes(byHand));
    EXPECT_EQ(betrieb.daten().rezepte[0].verkaeufe.count(), 2u);

    ASSERT_EQ(betrieb.history().size(), 1u);
    EXPECT_EQ(betrieb.history().undoName(), QStringLiteral("Verkäufe importieren (4 Zeilen)"));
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
        const Change change = betrieb.run(ImportSales{readSalesImport(c.file, betrieb.daten())});
        EXPECT_EQ(change.refusal, c.refusal) << c.file;
        EXPECT_EQ(change.parts, 0u) << c.file;
        EXPECT_EQ(bytes(betrieb), before) << c.file;
        EXPECT_FALSE(betrieb.history().canUndo()) << c.file;
    }
}

TEST(ImportSales, AFileWithoutLinesRecordsNoStep) {
    Betrieb betrieb;
    fillBusiness(betrieb);
    const Change change = betrieb.run(ImportSales{readSalesImport("Datum;Rezept;Portionen\n", betrieb.daten())});
    EXPECT_FALSE(change.refused());
    EXPECT_FALSE(betrieb.history().canUndo());
}

} // namespace
} // namespace tw::testing
