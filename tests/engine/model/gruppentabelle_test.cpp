// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/gruppentabelle.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Checks the group table's starting values, its fallback for empty names, its answers for indexes
// outside 0 to 39 and the rounding of its rates. Each test builds its own table, so no change
// carries over. A name can be read in two ways: storedName gives what is held, even if empty,
// while GetGruppe puts a replacement in place of an empty name. Index 20 divides the table, which
// decides both the starting GetGruppeWE value and the wording of the replacement.
TEST(Gruppentabelle, StartsWithTheBuiltInGroups) {
    const Gruppentabelle gruppen;
    const struct {
        int nr;
        const char* name;
    } named[] = {
        {0, "Suppen"},           {1, "Vorspeisen"},      {2, "Salate"},     {3, "Fleischgerichte"},
        {4, "Fischgerichte"},    {5, "Vegetarisch"},     {6, "Desserts"},   {7, "Kuchen und Torten"},
        {20, "Alkoholfreie G."}, {21, "Biere"},          {22, "Cocktails"}, {23, "Mischgetränke"},
        {24, "Spiritosen"},      {25, "Warme Getränke"}, {26, "Weine"},
    };
    for (const auto& g : named)
        EXPECT_EQ(gruppen.storedName(g.nr), QString::fromUtf8(g.name)) << g.nr;
    for (int nr : {8, 19, 27, 39})
        EXPECT_TRUE(gruppen.storedName(nr).isEmpty()) << nr;
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        EXPECT_EQ(gruppen.GetGruppeMwst(nr), 19) << nr;
        EXPECT_EQ(gruppen.GetGruppeWE(nr), nr < 20 ? 30 : 25) << nr;
    }
}

TEST(Gruppentabelle, OnlyAnEmptyNameReadsAsItsReplacement) {
    Gruppentabelle gruppen;
    gruppen.SetGruppe(3, QString());
    gruppen.SetGruppe(5, QStringLiteral("  "));
    // The replacement counts from one within its half of the table: index 8 gives "Speisen 9",
    // index 27 gives 27 - 20 + 1, so "Getränke 8". Two blanks are a name and stay as set.
    const struct {
        int nr;
        const char* name;
    } cases[] = {
        {0, "Suppen"},      {3, "Speisen 4"},        {5, "  "},          {8, "Speisen 9"},
        {19, "Speisen 20"}, {20, "Alkoholfreie G."}, {27, "Getränke 8"}, {39, "Getränke 20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gruppen.GetGruppe(c.nr), QString::fromUtf8(c.name)) << c.nr;
    EXPECT_TRUE(gruppen.storedName(3).isEmpty());

    // Clearing a built-in name leads to the numbered replacement, not back to the built-in one.
    gruppen.SetGruppe(20, QString());
    EXPECT_EQ(gruppen.GetGruppe(20), QStringLiteral("Getränke 1"));
}

TEST(Gruppentabelle, IndexesOutsideTheTableReadAsNothingAndAreNotStored) {
    Gruppentabelle gruppen;
    for (int nr : {-1, 40, 1000}) {
        gruppen.SetGruppe(nr, QStringLiteral("X"));
        gruppen.SetGruppeMwst(nr, 7);
        gruppen.SetGruppeWE(nr, 8);
        EXPECT_TRUE(gruppen.GetGruppe(nr).isEmpty()) << nr;
        EXPECT_TRUE(gruppen.storedName(nr).isEmpty()) << nr;
        EXPECT_EQ(gruppen.GetGruppeMwst(nr), 0) << nr;
        EXPECT_EQ(gruppen.GetGruppeWE(nr), 0) << nr;
    }
    // Equality with a fresh table also catches a write that landed in another group.
    EXPECT_EQ(gruppen, Gruppentabelle());
}

TEST(Gruppentabelle, RatesAreHeldToTwoDecimals) {
    Gruppentabelle gruppen;
    // Halves round away from zero as written in decimal, although the double for 2.675 lies just
    // below it.
    const struct {
        double set;
        double held;
    } cases[] = {{7.1234, 7.12}, {2.675, 2.68}, {-1.005, -1.01}, {0.004, 0}, {19, 19}};
    for (const auto& c : cases) {
        gruppen.SetGruppeMwst(0, c.set);
        gruppen.SetGruppeWE(39, c.set);
        EXPECT_EQ(gruppen.GetGruppeMwst(0), c.held) << c.set;
        EXPECT_EQ(gruppen.GetGruppeWE(39), c.held) << c.set;
    }
}

} // namespace
} // namespace tw
