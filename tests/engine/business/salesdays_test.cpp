// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/sales/salesrecording.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// The soup has a record for each of 1 to 6 March and a second one of 2 March after them, which sales pass over; the
// beer has one of 5 March. Both have one of 20 March that takes few more portions.
void fillSalesOfMarch(Datenbestand& daten) {
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
    for (int tag = 1; tag <= 6; ++tag)
        addVerkauf(daten, 0, 2024, 3, tag, tag);
    addVerkauf(daten, 0, 2024, 3, 2, 10);
    addVerkauf(daten, 0, 2024, 3, 20, 2147483600);
    addVerkauf(daten, 1, 2024, 3, 5, 7);
    addVerkauf(daten, 1, 2024, 3, 20, 2147483600);
}

// Looks up the days of every recipe often enough for them to be indexed, by sales of 20 March that are refused,
// which change neither the data nor the history.
void lookUpOften(Betrieb& b) {
    for (int recipe = 0; recipe < static_cast<int>(b.daten().rezepte.count()); ++recipe) {
        for (int i = 0; i <= SalesDays::walksBeforeIndex; ++i)
            ASSERT_TRUE(b.run(RecordSale{recipe, QDate(2024, 3, 20), 100}).refused());
    }
}

SalesImportLine line(int number, int recipe, QDate day, int portions) {
    return {number, day.toString(QStringLiteral("dd.MM.yyyy")), day, {}, recipe, QString::number(portions), portions, 0,
            {}};
}

// Whatever changed a recipe's sales after its days were looked up, a sale goes to the day's first record as a walk
// through the sales finds it: each sale after the change gives the bytes the same sale gives on a copy of the data
// recorded without the business.
TEST(SalesDays, ASaleFindsTheDaysFirstRecordWhateverChangedTheSales) {
    const QDate march(2024, 3, 1);
    struct Case {
        const char* name;
        std::function<void(Betrieb&)> change;
    };
    const QList<Case> cases = {
        {"nothing", [](Betrieb&) {}},
        {"a sale on a new day undone",
         [&](Betrieb& b) {
             b.run(RecordSale{0, march.addDays(8), 2});
             lookUpOften(b);
             b.undo();
         }},
        {"a sale on a new day undone and redone",
         [&](Betrieb& b) {
             b.run(RecordSale{0, march.addDays(8), 2});
             b.undo();
             lookUpOften(b);
             b.redo();
         }},
        {"an import refused half way",
         [&](Betrieb& b) {
             SalesImport import;
             import.lines = {line(1, 0, march.addDays(10), 1), line(2, 0, march.addDays(19), 100)};
             EXPECT_TRUE(b.run(ImportSales{import}).refused());
         }},
        {"an import undone",
         [&](Betrieb& b) {
             SalesImport import;
             import.lines = {line(1, 0, march.addDays(11), 1), line(2, 1, march.addDays(11), 2),
                             line(3, 0, march.addDays(1), 1)};
             b.run(ImportSales{import});
             lookUpOften(b);
             b.undo();
         }},
        {"the first record of 2 March deleted",
         [](Betrieb& b) {
             b.run(DeleteSales{0, {1}});
         }},
        {"its deletion undone",
         [](Betrieb& b) {
             b.run(DeleteSales{0, {1}});
             lookUpOften(b);
             b.undo();
         }},
        {"its deletion undone and redone",
         [](Betrieb& b) {
             b.run(DeleteSales{0, {1}});
             b.undo();
             lookUpOften(b);
             b.redo();
         }},
        {"the soup deleted", [](Betrieb& b) { b.run(DeleteRecipe{0}); }},
        {"the soup deleted and put back",
         [](Betrieb& b) {
             b.run(DeleteRecipe{0});
             lookUpOften(b);
             b.undo();
         }},
        {"other data",
         [](Betrieb& b) {
             Datenbestand other;
             fillSalesOfMarch(other);
             other.rezepte[0].verkaeufe.Delete(0);
             b.replaceWith(other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Betrieb b;
        Datenbestand daten;
        fillSalesOfMarch(daten);
        b.replaceWith(daten);
        lookUpOften(b);
        c.change(b);
        Datenbestand walked;
        ASSERT_TRUE(parseDatenbestand(serializeDatenbestand(b.daten()), walked).ok());
        for (const int day : {0, 1, 2, 8, 10, 11, 1}) {
            for (int recipe = 0; recipe < static_cast<int>(walked.rezepte.count()); ++recipe) {
                ASSERT_FALSE(b.run(RecordSale{recipe, march.addDays(day), 1}).refused());
                ASSERT_NE(recordSale(walked, recipe, march.addDays(day), 1).record, nullptr);
                EXPECT_EQ(serializeDatenbestand(b.daten()), serializeDatenbestand(walked))
                    << "recipe " << recipe << ", day " << day + 1;
            }
        }
    }
}

} // namespace
} // namespace tw::testing
