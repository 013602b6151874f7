// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/ingredientedits.h"

#include "engine/catalogue/lists.h"
#include "support/memoryerrors.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tw::testing {
namespace {

// Checks the edits to the ingredient catalogue: the choices offered from texts already in it, the
// price per unit derived on storing, and deletion, which renumbers the recipe lines behind the
// entry or leaves everything as it was. The deletion tests share a small catalogue and compare the
// names, the ingredient numbers in the lines and the recipe figures before and after. An allocator
// that fails on request lets them reach the case in which the catalogue cannot shrink.
TZutatRec zutat(const QString& lieferant, const QString& gruppe, const QString& einheit) {
    TZutatRec z;
    z.lieferant = lieferant;
    z.gruppe = gruppe;
    z.einheit = einheit;
    return z;
}

// An empty text counts as a choice like any other, and neither case nor blanks are evened out:
// "Metro" and "METRO" are two suppliers, and "Backwaren" with a blank at its end is a group of its
// own.
TEST(IngredientChoices, EachTextOnceInOrderOfFirstAppearanceComparedExactly) {
    Datenbestand daten;
    EXPECT_EQ(ingredientChoices(daten), IngredientChoices{});

    for (const TZutatRec& z :
         {zutat("Metro", "Backwaren", "kg"), zutat("METRO", "", "kg"), zutat("Metro", "Backwaren ", "Liter"),
          zutat("", "Backwaren", "kg"), zutat("Metro", "", "")})
        *daten.zutats.Add() = z;
    const IngredientChoices expected{{"Metro", "METRO", ""}, {"Backwaren", "", "Backwaren "}, {"kg", "Liter", ""}};
    EXPECT_EQ(ingredientChoices(daten), expected);
}

TEST(StoreIngredient, TakesTheValuesAndDerivesThePricePerUnitText) {
    struct Case {
        double preis;
        double menge;
        QLocale locale;
        const char* preisjeeinheit;
    };
    // The text is price ÷ quantity with up to 15 significant digits and no trailing zeros, so 12 ÷
    // 4 gives "3". A quantity of 0 gives "0" instead of a division, and a negative price keeps its
    // sign.
    const Case cases[] = {{2.5, 3, german(), "0,833333333333333"},
                          {2.5, 3, english(), "0.833333333333333"},
                          {12, 4, german(), "3"},
                          {4.99, 0, german(), "0"},
                          {0, 0, german(), "0"},
                          {-3, 2, german(), "-1,5"}};
    for (const Case& c : cases) {
        TZutatRec z;
        // Old texts are put in first, so a field that storing fails to overwrite shows up.
        z.preisjeeinheit = QStringLiteral("alt");
        z.name = QStringLiteral("alt");
        const IngredientValues values{"Safran", "Metro", "Gewürze", "g", c.menge, c.preis};
        storeIngredient(z, values, c.locale);
        EXPECT_EQ(z.preisjeeinheit, c.preisjeeinheit) << c.preis << " / " << c.menge;
        EXPECT_EQ(ingredientValues(z), values);
    }
}

// Hands out blocks through the system allocator until told to fail the next one.
class FailingAllocator final : public BlockAllocator {
public:
    // Works for a single request: the next allocation clears it again.
    bool failNext = false;
    // Being noexcept, it reports failure as malloc does on POSIX systems, through a null pointer
    // and errno.
    void* allocate(std::size_t bytes) noexcept override {
        if (failNext) {
            failNext = false;
            errno = ENOMEM;
            return nullptr;
        }
        return BlockAllocator::allocate(bytes);
    }
};

// Five ingredients; recipe 0 uses 0 and 3, recipe 1 (a drink) uses 4.
class DeleteIngredient : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D", "E"})
            addZutat(daten, QString::fromLatin1(name), 2, 1);
        // D and E get prices unlike the others, so a line that ends up on the wrong ingredient
        // changes the recipe figures.
        daten.zutats[3].preis = 7;
        daten.zutats[4].preis = 11;
        addRezept(daten, QStringLiteral("Suppe"), 2, 9, 0);
        // Group 22 is among the drinks, which start at 20, so a check limited to the food groups
        // would miss this use of E.
        addRezept(daten, QStringLiteral("Bowle"), 1, 5, 22);
        addZeile(daten, 0, 0, 1);
        addZeile(daten, 0, 3, 2, 10);
        addZeile(daten, 1, 4, 3);
    }

    // Runs through the recipes in order and gives one flat list, which for the fixture is 0, 3, 4.
    QList<int> lineNumbers() const {
        QList<int> numbers;
        for (const TRezeptRec& rezept : daten.rezepte) {
            for (const TRezeptZeileRec& zeile : rezept.zeilen)
                numbers.append(zeile.zutatnr);
        }
        return numbers;
    }
    QStringList names() const {
        QStringList found;
        for (const TZutatRec& z : daten.zutats)
            found.append(z.name);
        return found;
    }

    FailingAllocator allocator; // outlives the catalogue that may use it
    Datenbestand daten;
};

TEST_F(DeleteIngredient, LinesBehindTheEntryMoveDownAndTheFiguresStay) {
    // Taken before the deletion, because the same rows must come out once the lines carry new
    // numbers.
    const TextTable figures = rezepteTabelle(daten, 0, german());
    ASSERT_FALSE(ingredientInUse(daten, 2));

    EXPECT_TRUE(deleteIngredient(daten, 2));
    EXPECT_EQ(names(), QStringList({"A", "B", "D", "E"}));
    // Entry 2 goes, so the line on 0 stays while 3 becomes 2 and 4 becomes 3.
    EXPECT_EQ(lineNumbers(), QList<int>({0, 2, 3}));
    EXPECT_EQ(rezepteTabelle(daten, 0, german()).rows, figures.rows);
}

TEST_F(DeleteIngredient, RefusesEntriesInUseOrMissingAndChangesNothing) {
    for (const int nr : {0, 3, 4})
        EXPECT_TRUE(ingredientInUse(daten, nr)) << nr << " (also in a recipe of another group)";
    // Besides the entries in use, -1 and 5 lie just outside the five entries and must be refused
    // too.
    for (const int nr : {0, 3, 4, -1, 5})
        EXPECT_FALSE(deleteIngredient(daten, nr)) << nr;
    EXPECT_EQ(names(), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(lineNumbers(), QList<int>({0, 3, 4}));
}

TEST(IngredientInUse, TheRefusalNamesUpToFiveRecipes) {
    const QString start = QStringLiteral("Diese Zutat kann nicht gelöscht werden, da sie in ");
    const struct {
        int recipes;
        QString where;
    } cases[] = {{0, {}},
                 {1, "„R1“"},
                 {2, "„R1“ und „R2“"},
                 {5, "„R1“, „R2“, „R3“, „R4“ und „R5“"},
                 {8, "„R1“, „R2“, „R3“, „R4“, „R5“ und 3 weiteren Rezepten"}};
    // The number of recipes using the salt decides the wording: from the sixth on they are
    // counted, so 8 gives five names and "3 weiteren".
    for (const auto& c : cases) {
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Salz"), 1, 1);
        addZutat(daten, QStringLiteral("Mehl"), 1, 1);
        // This recipe uses the flour alone, so its name must not turn up in any of the texts.
        addRezept(daten, QStringLiteral("Brot"), 1, 1, 0);
        addZeile(daten, 0, 1, 1);
        for (int i = 1; i <= c.recipes; ++i) {
            const int rezept = addRezept(daten, QStringLiteral("R%1").arg(i), 1, 1, 0);
            addZeile(daten, rezept, 0, 1);
            // A second line with the same ingredient checks that a recipe is still named once.
            addZeile(daten, rezept, 0, 2);
        }
        // An empty text means that no recipe uses the ingredient.
        EXPECT_EQ(ingredientInUseRefusal(daten, 0),
                  c.where.isEmpty() ? QString() : start + c.where + " verwendet wird.")
            << c.recipes;
    }
}

TEST_F(DeleteIngredient, ACatalogueThatCannotShrinkKeepsEveryLineOnItsIngredient) {
    TDynaArray<TZutatRec> entries(nullptr, allocator);
    daten.zutats.swapRecords(entries); // the catalogue now grows and shrinks through `allocator`
    // After the swap the five original entries are in the local array and the catalogue is empty,
    // so they are copied back.
    for (const TZutatRec& z : entries)
        *daten.zutats.Add() = z;
    for (int i = 0; i < 96; ++i)
        addZutat(daten, QStringLiteral("F%1").arg(i), 1, 1);
    ASSERT_EQ(daten.zutats.count(), 101u);
    // Puts a line on the last entry, number 100, so the renumbering has to reach the very end.
    addZeile(daten, 0, 100, 1);
    const QList<int> before = lineNumbers();

    MemoryErrorCollector memoryErrors;
    allocator.failNext = true; // 101 → 100 entries needs a smaller block
    EXPECT_FALSE(deleteIngredient(daten, 2));
    EXPECT_EQ(memoryErrors.messages.size(), 1);
    // The lines may move down only once the array has really shrunk. Otherwise they would point
    // one entry too low in a catalogue that still holds all 101.
    EXPECT_EQ(daten.zutats.count(), 101u);
    EXPECT_EQ(daten.zutats[2].name, "C");
    EXPECT_EQ(lineNumbers(), before);

    // The allocator's failure has used itself up, so the same deletion now succeeds and moves 3,
    // 100 and 4 to 2, 99 and 3.
    EXPECT_TRUE(deleteIngredient(daten, 2));
    EXPECT_EQ(lineNumbers(), QList<int>({0, 2, 99, 3}));
}

} // namespace
} // namespace tw::testing
