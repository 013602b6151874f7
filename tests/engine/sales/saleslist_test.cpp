// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/saleslist.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The records are added out of date order on purpose: the rows must follow the stored order,
// because deletion takes the position in that list.
TEST(SalesList, ShowsTheRecordsInStoredOrderAndDeletesOne) {
    Datenbestand daten;
    const int r = addRezept(daten, QStringLiteral("Suppe"), 1, 11.9, 0);
    addVerkauf(daten, r, 2024, 3, 5, 3).umsatzbrutto = 35.7;
    addVerkauf(daten, r, 2024, 3, 1, 1).umsatzbrutto = 11.9;
    addVerkauf(daten, r, 2023, 12, 31, 2).umsatzbrutto = 23.8;
    TRezeptRec& suppe = daten.rezepte[0];

    const TextTable table = verkaufslisteTabelle(suppe, german());
    EXPECT_EQ(table.rows, QList<QStringList>({{"Suppe", "05.03.2024", "35,70", "3"},
                                              {"Suppe", "01.03.2024", "11,90", "1"},
                                              {"Suppe", "31.12.2023", "23,80", "2"}}));
    // The same day in the other language, with month first and no leading zeros.
    EXPECT_EQ(verkaufslisteTabelle(suppe, english()).rows.at(0).value(VerkaufslisteSpalte::Datum), "3/5/2024");

    EXPECT_TRUE(loescheVerkauf(suppe, 1));
    EXPECT_EQ(verkaufslisteTabelle(suppe, german()).rows.size(), 2);
    // The record of 2023 has moved up from index 2 to 1, so index 2 is now past the end and is
    // refused below, as is a negative one.
    EXPECT_EQ(suppe.verkaeufe[1].jahr, 2023);
    EXPECT_FALSE(loescheVerkauf(suppe, 2));
    EXPECT_FALSE(loescheVerkauf(suppe, -1));
}

// Zero takes the plural too, and 11 shows that a last digit of 1 does not make a singular.
TEST(SalesList, CountsPortionsInTheSingularForOneOnly) {
    EXPECT_EQ(portionenText(1), "1 Portion");
    for (const qint64 portionen : {0, 2, 11, 100000000})
        EXPECT_EQ(portionenText(portionen), QStringLiteral("%1 Portionen").arg(portionen));
}

} // namespace
} // namespace tw::testing
