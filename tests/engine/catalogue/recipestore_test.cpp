// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/recipestore.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// A cake of two lines with a sale, in group 7.
struct Kuchen {
    // The 9.87654 portions have more decimals than a field shows, so a copy made through the texts
    // can be told from a direct one. The sale lets the tests see whether sales are copied or kept.
    Kuchen() {
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        const int r = addRezept(daten, QStringLiteral("Kuchen"), 9.87654, 3.5, 7);
        addZeile(daten, r, 0, 0.5);
        addZeile(daten, r, 1, 0.25, 12.5);
        addVerkauf(daten, r, 2024, 3, 5, 4);
        daten.rezepte[0].beschreibung = QStringLiteral("Rühren,\nbacken.");
        daten.rezepte[0].bilddatei = QStringLiteral("/bilder/kuchen.png");
        daten.rezepte[0].zutatenrezeptur = true;
    }
    Datenbestand daten;
};

TEST(RecipeStore, ADraftOfAStoredRecipeStoresTheNumbersItShows) {
    Kuchen k;
    // The stored recipe goes through the draft's texts and back: 9.87654 is shown with four
    // decimals and returns as 9.8765, while values that fit, such as 12.5, come back unchanged.
    ASSERT_TRUE(fuegeRezeptAn(k.daten, rezeptEntwurf(k.daten, k.daten.rezepte[0], german())));
    const TRezeptRec& kopie = k.daten.rezepte[1];
    EXPECT_EQ(kopie.name, "Kuchen");
    EXPECT_DOUBLE_EQ(kopie.portionen, 9.8765) << "the number read back from the field's text";
    EXPECT_DOUBLE_EQ(kopie.vkbrutto, 3.5);
    EXPECT_EQ(kopie.gruppe, 7);
    EXPECT_EQ(kopie.beschreibung, "Rühren,\nbacken.");
    EXPECT_EQ(kopie.bilddatei, "/bilder/kuchen.png");
    EXPECT_TRUE(kopie.zutatenrezeptur);
    ASSERT_EQ(kopie.zeilen.count(), 2u);
    EXPECT_EQ(kopie.zeilen[1].zutatnr, 1);
    EXPECT_DOUBLE_EQ(kopie.zeilen[1].menge, 0.25);
    EXPECT_DOUBLE_EQ(kopie.zeilen[1].gewichtsverlust, 12.5);
    EXPECT_EQ(kopie.verkaeufe.count(), 0u) << "a new recipe starts without sales";
    EXPECT_NE(&kopie.zeilen[0], &k.daten.rezepte[0].zeilen[0]) << "the copy has lines of its own";
}

TEST(RecipeStore, EachLineTextIsReadOnItsOwnAndEditingKeepsTheSales) {
    Kuchen k;
    RezeptEntwurf entwurf(k.daten.gruppen, german());
    // The amount "x" is no number and becomes 0, but the loss of 5 beside it is still read.
    // Ingredient 1 is butter in the catalogue, although the text says "Mehl"; the number is what
    // gets stored.
    entwurf.insertLine(0, {1, "Mehl", "kg", "x", "5", "0,60"});
    // The reverse case: the amount 2.5 is kept and the unreadable loss becomes 0.
    entwurf.insertLine(1, {0, "Butter", "kg", "2,5", "y", "?"});
    entwurf.setPortionen(QStringLiteral("viele"));
    // Overwrites recipe 0 in place. The draft was built from the groups alone, so the sale found
    // afterwards can only be the one the recipe already had.
    speichereRezept(entwurf, k.daten.rezepte[0]);

    const TRezeptRec& r = k.daten.rezepte[0];
    EXPECT_DOUBLE_EQ(r.portionen, 0);
    ASSERT_EQ(r.zeilen.count(), 2u);
    EXPECT_EQ(r.zeilen[0].zutatnr, 1);
    EXPECT_DOUBLE_EQ(r.zeilen[0].menge, 0);
    EXPECT_DOUBLE_EQ(r.zeilen[0].gewichtsverlust, 5);
    EXPECT_EQ(r.zeilen[1].zutatnr, 0);
    EXPECT_DOUBLE_EQ(r.zeilen[1].menge, 2.5);
    EXPECT_DOUBLE_EQ(r.zeilen[1].gewichtsverlust, 0);
    EXPECT_EQ(r.verkaeufe.count(), 1u);
}

TEST(RecipeStore, DeletingARecipeTakesItsSalesAndMovesTheOthersUp) {
    Kuchen k;
    addRezept(k.daten, QStringLiteral("Bier"), 1, 3.9, 21);
    // The beer moves from place 1 to 0, so recipe numbers held from before a deletion no longer
    // fit.
    loescheRezept(k.daten, 0);
    ASSERT_EQ(k.daten.rezepte.count(), 1u);
    EXPECT_EQ(k.daten.rezepte[0].name, "Bier");
    loescheRezept(k.daten, 5);
    EXPECT_EQ(k.daten.rezepte.count(), 1u) << "a number without a recipe changes nothing";
}

} // namespace
} // namespace tw::testing
