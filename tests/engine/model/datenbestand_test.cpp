// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/datenbestand.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;

// Two ingredients and two recipes, each recipe with a line and a sale.
void fillSmall(Datenbestand& daten, const QString& tag) {
    // The tag starts each name, so after a swap a record still shows which set it came from.
    addZutat(daten, tag + QStringLiteral(" Mehl"), 1, 1000, QStringLiteral("g"));
    addZutat(daten, tag + QStringLiteral(" Milch"), 2, 1, QStringLiteral("l"));
    for (int r = 0; r < 2; ++r) {
        addRezept(daten, tag + QStringLiteral(" Rezept %1").arg(r), 4, 9.5, r);
        // The line of recipe r uses ingredient r, so both ingredients are in use and a mix-up of
        // the two recipes would show.
        addZeile(daten, r, r, 100);
        addVerkauf(daten, r, 2024, 3, 5 + r);
    }
}

TEST(Datenbestand, RecipeArraysPublishIntoTheCurrentLineAndSale) {
    Datenbestand daten;
    // 150 recipes need more than one block of 100, so the recipes move in memory while their line
    // and sale arrays are already tied to the current-record variables.
    for (int i = 0; i < 150; ++i) {
        addRezept(daten, QStringLiteral("R"), 1, 0, 0);
        addZeile(daten, i, i, 1);
        addVerkauf(daten, i, 2024, 1, 1, i);
    }
    TRezeptRec& rezept = daten.rezepte[120];
    rezept.zeilen.First();
    rezept.verkaeufe.First();
    // First on a recipe's own arrays sets the variables of the Datenbestand. azutat is the current
    // recipe line; the current ingredient of the catalogue is azutats.
    ASSERT_NE(daten.azutat, nullptr);
    ASSERT_NE(daten.averkauf, nullptr);
    EXPECT_EQ(daten.azutat->zutatnr, 120);
    EXPECT_EQ(daten.averkauf->portionen, 120);
    daten.rezepte[3].zeilen.First();
    EXPECT_EQ(daten.azutat->zutatnr, 3) << "the recipes' line arrays moved with their records";
}

TEST(Datenbestand, FreeCurrentRecordReleasesItsTextsAndArrays) {
    Datenbestand daten;
    fillSmall(daten, QStringLiteral("A"));
    TZutatRec& zutat = daten.zutats[1];
    zutat.lieferant = QStringLiteral("Hof");
    zutat.gruppe = QStringLiteral("Milchprodukte");
    zutat.preisjeeinheit = QStringLiteral("2,00");
    // FreeAZutats takes no index and works on the current record, so the ingredient has to be made
    // current first.
    daten.zutats.GetObject(1);
    daten.FreeAZutats();
    for (const QString* text : {&zutat.name, &zutat.lieferant, &zutat.gruppe, &zutat.preisjeeinheit, &zutat.einheit})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(daten.zutats[0].name, QStringLiteral("A Mehl"));
    EXPECT_EQ(zutat.preis, 2) << "only texts are released";

    TRezeptRec& rezept = daten.rezepte[0];
    rezept.bilddatei = QStringLiteral("bild.png");
    rezept.beschreibung = QStringLiteral("Rühren.");
    daten.rezepte.GetObject(0);
    daten.FreeARezept();
    EXPECT_TRUE(rezept.name.isEmpty());
    EXPECT_TRUE(rezept.bilddatei.isEmpty());
    EXPECT_TRUE(rezept.beschreibung.isEmpty());
    // The recipe stays in the list, but its lines and sales are emptied; recipe 1 keeps its own.
    EXPECT_EQ(rezept.zeilen.count(), 0u);
    EXPECT_EQ(rezept.verkaeufe.count(), 0u);
    EXPECT_EQ(daten.rezepte[1].zeilen.count(), 1u);

    // Delete leaves no current record, so the two calls below must find nothing to release and
    // leave the remaining records alone.
    daten.zutats.Delete(0);
    daten.rezepte.Delete(0);
    daten.FreeAZutats();
    daten.FreeARezept();
    EXPECT_EQ(daten.rezepte[0].name, QStringLiteral("A Rezept 1")) << "released without a current record";
    EXPECT_EQ(daten.rezepte[0].zeilen.count(), 1u);
}

TEST(Datenbestand, FreeAllEmptiesBothListsAndLeavesNoCurrentRecord) {
    Datenbestand daten;
    fillSmall(daten, QStringLiteral("A"));
    // Unlike FreeAZutats and FreeARezept, these remove the records themselves and need no current
    // one.
    daten.FreeZutats();
    daten.FreeRezepte();
    EXPECT_EQ(daten.zutats.count(), 0u);
    EXPECT_EQ(daten.rezepte.count(), 0u);
    EXPECT_EQ(daten.azutats, nullptr);
    EXPECT_EQ(daten.arezept, nullptr);

    // Freeing lists that are already empty is allowed.
    daten.FreeZutats();
    daten.FreeRezepte();
    EXPECT_EQ(daten.rezepte.count(), 0u);
}

TEST(Datenbestand, SwapExchangesAllDataAndRebindsTheRecipeArrays) {
    Datenbestand mine;
    Datenbestand other;
    fillSmall(mine, QStringLiteral("A"));
    fillSmall(other, QStringLiteral("B"));
    addZutat(other, QStringLiteral("B Zucker"), 1, 1);
    other.gruppen.SetGruppe(0, QStringLiteral("Eintöpfe"));
    // Both lists get a current record before the swap, so the null pointers checked below are the
    // work of swapWith. A pointer kept across it would lead to a record that now belongs to the
    // other set.
    mine.zutats.First();
    mine.rezepte.First();

    mine.swapWith(other);

    // Three ingredients, because only the second set was given "B Zucker".
    EXPECT_EQ(mine.zutats.count(), 3u);
    EXPECT_EQ(mine.rezepte[0].name, QStringLiteral("B Rezept 0"));
    EXPECT_EQ(mine.gruppen.GetGruppe(0), QStringLiteral("Eintöpfe"));
    EXPECT_EQ(other.zutats.count(), 2u);
    EXPECT_EQ(other.rezepte[1].name, QStringLiteral("A Rezept 1"));
    EXPECT_EQ(other.gruppen.GetGruppe(0), QStringLiteral("Suppen"));
    for (Datenbestand* d : {&mine, &other}) {
        EXPECT_EQ(d->azutats, nullptr);
        EXPECT_EQ(d->arezept, nullptr);
        EXPECT_EQ(d->azutat, nullptr);
        EXPECT_EQ(d->averkauf, nullptr);
    }

    // The recipes came over from the other set with their arrays. These must now publish into the
    // variables of their new owner and leave those of the old one null.
    mine.rezepte[1].zeilen.First();
    mine.rezepte[1].verkaeufe.First();
    EXPECT_EQ(mine.azutat, &mine.rezepte[1].zeilen[0]);
    EXPECT_EQ(mine.averkauf, &mine.rezepte[1].verkaeufe[0]);
    EXPECT_EQ(other.azutat, nullptr);
    EXPECT_EQ(other.averkauf, nullptr);

    other.rezepte[0].zeilen.First();
    EXPECT_EQ(other.azutat, &other.rezepte[0].zeilen[0]);
    // Moving in one set does not disturb the current line of the other.
    EXPECT_EQ(mine.azutat, &mine.rezepte[1].zeilen[0]);
}

TEST(Datenbestand, LineFindsItsIngredientOnlyWithinTheCatalogue) {
    Datenbestand daten;
    fillSmall(daten, QStringLiteral("A"));
    // With two ingredients 0 and 1 are found, 2 is the first index past the end, and -1 must be
    // refused before it is turned into an unsigned index.
    for (auto [zutatnr, found] : {std::pair{0, true}, {1, true}, {2, false}, {-1, false}}) {
        TRezeptZeileRec zeile;
        zeile.zutatnr = zutatnr;
        const TZutatRec* zutat = daten.zutatFuerZeile(zeile);
        EXPECT_EQ(zutat != nullptr, found) << zutatnr;
        if (zutat) {
            // The result points at the catalogue's own record, not at a copy.
            EXPECT_EQ(zutat, &daten.zutats[static_cast<std::uint32_t>(zutatnr)]);
        }
    }
}

} // namespace
} // namespace tw
