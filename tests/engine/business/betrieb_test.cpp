// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <limits>

namespace tw::testing {
namespace {

// Fails every block a record array asks for, as when memory runs out.
class NoMemory final : public BlockAllocator {
public:
    // Being noexcept, the function can report failure only by the null pointer; a thrown bad_alloc
    // would end the program.
    void* allocate(std::size_t) noexcept override {
        // Sets errno as malloc does on POSIX when it finds no memory, so code that looks at errno
        // sees the usual reason.
        errno = ENOMEM;
        return nullptr;
    }
};

// Two ingredients, of which the soup uses the first; the soup has one sale.
void fillBusiness(Betrieb& betrieb) {
    // The indexes follow the order of these calls: Mehl is ingredient 0, Salz 1 and Suppe recipe
    // 0. The cases below count on this, so ingredient 2 and recipe 1 are the first indexes that do
    // not exist.
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
    addZutat(daten, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    // This line ties ingredient 0 to the soup, which is why deleting ingredient 0 is refused and
    // deleting 1 is not.
    addZeile(daten, 0, 0, 0.25);
    // The sale lies on the same day that the sales cases record on.
    addVerkauf(daten, 0, 2024, 3, 5, 2);
    betrieb.replaceWith(daten);
}

// The draft is named Eintopf, not Suppe, so storing it over recipe 0 changes the serialized data,
// as an accepted operation must.
RezeptEntwurf suppe() {
    // Static, so that the table outlives every draft returned, whatever a draft keeps of it.
    static const Gruppentabelle gruppen;
    RezeptEntwurf entwurf(gruppen, german());
    entwurf.setName(QStringLiteral("Eintopf"));
    return entwurf;
}

// One row of a test table, filled by position: a row that sets noMemory has to give the parts and
// the refusal before it.
struct Case {
    const char* what;
    std::function<Change(Betrieb&)> operation;
    // The Change bits expected, joined with |. It is compared for equality, so a bit too many
    // fails just as a missing one does.
    unsigned parts = 0;
    // Left empty for an operation that must go through, since expectCases compares the text in
    // either case.
    QString refusal = {};
    // Runs the operation on an empty business whose allocator gives no block.
    bool noMemory = false;
};

const QString noIngredient = QStringLiteral("Diese Zutat gibt es nicht.");
const QString noRecipe = QStringLiteral("Dieses Rezept gibt es nicht.");
// The place marker takes the bytes of the first block an empty array asks for, which the cases
// expect to be room for 100 records.
const QString memory = QStringLiteral("Error 1 while trying to allocate %1 bytes of RAM. Not enough memory.");

// Each operation reports what it changed; a refused one names why and leaves every byte of the data as it was.
void expectCases(const QList<Case>& cases) {
    // Each case gets a business of its own, so the cases do not depend on their order and one that
    // fails does not disturb the next.
    for (const Case& c : cases) {
        // Declared before the business and therefore destroyed after it, so the allocator is still
        // there while the business is torn down.
        NoMemory noMemory;
        Betrieb betrieb(c.noMemory ? static_cast<BlockAllocator&>(noMemory) : BlockAllocator::system());
        // Filling needs blocks too, so a business without memory stays empty and its operation is
        // the first to ask for one.
        if (!c.noMemory)
            fillBusiness(betrieb);
        // Comparing the serialized form covers the whole data set without naming its fields.
        const QByteArray before = serializeDatenbestand(betrieb.daten());
        const Change change = c.operation(betrieb);
        EXPECT_EQ(change.parts, c.parts) << c.what;
        EXPECT_EQ(change.refusal, c.refusal) << c.what;
        // The check works both ways: a refusal must leave the bytes alone, and an accepted
        // operation must alter them. A new case that is meant to succeed therefore needs values
        // that differ from those of fillBusiness.
        if (change.refused())
            EXPECT_EQ(serializeDatenbestand(betrieb.daten()), before) << c.what;
        else
            EXPECT_NE(serializeDatenbestand(betrieb.daten()), before) << c.what;
    }
}

// Deleting an ingredient reports the recipes as well as the catalogue, even when no recipe uses
// it; the other accepted operations here report the catalogue alone.
TEST(Betrieb, CatalogueOperations) {
    const IngredientValues zucker{QStringLiteral("Zucker"), {}, {}, QStringLiteral("kg"), 1, 2};
    expectCases({
        {"add",
         [&](Betrieb& b) {
             return b.run(AddIngredient{zucker, german()});
         },
         Change::Catalogue},
        {"store",
         [&](Betrieb& b) {
             // Index 1 is Salz, the last valid one, and becomes Zucker.
             return b.run(StoreIngredient{1, zucker, german()});
         },
         Change::Catalogue},
        {"store an amount that is no number",
         [&](Betrieb& b) {
             // A copy, because the other cases share zucker by reference.
             IngredientValues endless = zucker;
             endless.menge = std::numeric_limits<double>::infinity();
             return b.run(StoreIngredient{1, endless, german()});
         },
         0, QStringLiteral("Die Zutat wurde nicht gespeichert: Menge und Preis müssen Zahlen sein.")},
        {"store beyond the catalogue",
         [&](Betrieb& b) {
             // Two ingredients have the indexes 0 and 1, so 2 is just past the end.
             return b.run(StoreIngredient{2, zucker, german()});
         },
         0, noIngredient},
        {"delete one no recipe uses", [](Betrieb& b) { return b.run(DeleteIngredient{1}); },
         Change::Catalogue | Change::Recipes},
        {"delete one a recipe uses", [](Betrieb& b) { return b.run(DeleteIngredient{0}); }, 0,
         QStringLiteral("Diese Zutat kann nicht gelöscht werden, da sie in „Suppe“ verwendet wird.")},
        {"delete below the catalogue", [](Betrieb& b) { return b.run(DeleteIngredient{-1}); }, 0, noIngredient},
        {"import",
         [](Betrieb& b) {
             // With the flag false the first line counts as data, so this single line becomes an
             // ingredient.
             return b.run(ImportIngredients{"Zucker;;;;2;1;kg\n", false, german()});
         },
         Change::Catalogue},
        {"apply prices",
         [](Betrieb& b) {
             return b.run(ApplyPrices{{{1, 0.6, 1}, {0, 1.3, 1}}, german()});
         },
         Change::Catalogue},
        {"apply a price beyond the catalogue",
         [](Betrieb& b) {
             // The first update is valid and the second is not. The unchanged bytes show that the
             // valid one is not kept either.
             return b.run(ApplyPrices{{{1, 0.6, 1}, {2, 1, 1}}, german()});
         },
         0, noIngredient},
        {"apply a price that is no number",
         [](Betrieb& b) {
             return b.run(ApplyPrices{{{1, std::numeric_limits<double>::infinity(), 1}}, german()});
         },
         0, QStringLiteral("Die Preisliste wurde nicht übernommen: Preis und Menge müssen Zahlen sein.")},
        {"add without memory",
         [&](Betrieb& b) {
             // The array is empty, so adding one ingredient already needs a block. The refusal
             // gives its size, 100 records.
             return b.run(AddIngredient{zucker, german()});
         },
         0, memory.arg(100 * sizeof(TZutatRec)), true},
        {"import without memory",
         [](Betrieb& b) {
             return b.run(ImportIngredients{"Zucker;;;;2;1;kg\n", false, german()});
         },
         0, memory.arg(100 * sizeof(TZutatRec)), true},
    });
}

// Deleting a recipe reports the sales too, because they belong to the recipe and go with it.
TEST(Betrieb, RecipeOperations) {
    expectCases({
        {"add", [](Betrieb& b) { return b.run(AddRecipe{suppe()}); }, Change::Recipes},
        {"store",
         [](Betrieb& b) {
             return b.run(StoreRecipe{0, suppe()});
         },
         Change::Recipes},
        {"store beyond the recipes",
         [](Betrieb& b) {
             // The soup is recipe 0 and the only one, so 1 is just past the end.
             return b.run(StoreRecipe{1, suppe()});
         },
         0, noRecipe},
        {"delete", [](Betrieb& b) { return b.run(DeleteRecipe{0}); }, Change::Recipes | Change::Sales},
        {"delete below the recipes", [](Betrieb& b) { return b.run(DeleteRecipe{-1}); }, 0, noRecipe},
        {"add without memory", [](Betrieb& b) { return b.run(AddRecipe{suppe()}); }, 0,
         memory.arg(100 * sizeof(TRezeptRec)), true},
    });
}

TEST(Betrieb, SalesOperations) {
    const QDate day(2024, 3, 5);
    // One text serves both ends of the range: the cases try 0 below it and 2147483647 above it.
    const QString portionsRefusal =
        QStringLiteral("Der Abverkauf wurde nicht erfasst: Die Portionen sind keine ganze Zahl von 1 bis 100000000.");
    expectCases({
        {"record",
         [&](Betrieb& b) {
             // The soup already has 2 portions on this day, so the record grows from 2 to 5.
             return b.run(RecordSale{0, day, 3});
         },
         Change::Sales},
        {"record for no recipe",
         [&](Betrieb& b) {
             return b.run(RecordSale{1, day, 3});
         },
         0, noRecipe},
        {"record more portions than the field takes",
         [&](Betrieb& b) {
             // The largest int is refused for the limit on a single sale, before the sum of the
             // day matters.
             return b.run(RecordSale{0, day, 2147483647});
         },
         0, portionsRefusal},
        {"record no portions",
         [&](Betrieb& b) {
             return b.run(RecordSale{0, day, 0});
         },
         0, portionsRefusal},
        {"record after the program's days",
         [&](Betrieb& b) {
             // The date is a valid QDate and one portion is allowed, so only the day can cause the
             // refusal.
             return b.run(RecordSale{0, QDate(2200, 1, 1), 1});
         },
         0,
         QStringLiteral("Der Abverkauf wurde nicht erfasst: Für diesen Tag kann kein Abverkauf gespeichert werden.")},
        {"delete",
         [](Betrieb& b) {
             return b.run(DeleteSales{0, {0}});
         },
         Change::Sales},
        {"delete one sale twice",
         [](Betrieb& b) {
             // Naming sale 0 a second time refuses the whole deletion; the first mention does not
             // remove it.
             return b.run(DeleteSales{0, {0, 0}});
         },
         0, QStringLiteral("Diesen Abverkauf gibt es nicht.")},
        {"delete for no recipe",
         [](Betrieb& b) {
             // The list of sales is empty, so nothing but the recipe index can be refused.
             return b.run(DeleteSales{1, {}});
         },
         0, noRecipe},
    });
}

// A day's record holds at most 2147483647 portions, however many sales make them up.
TEST(Betrieb, ASaleBeyondTheDaysPortionsIsRefused) {
    Datenbestand daten;
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    // Put straight into the data, the sale may exceed the 100000000 portions that RecordSale takes
    // at once; this brings the day close to its limit in one step.
    addVerkauf(daten, 0, 2024, 3, 5, 2147483600);
    Betrieb betrieb;
    betrieb.replaceWith(daten);
    // 2147483600 + 100 = 2147483700, which is more than 2147483647, although 100 portions alone
    // are within the range.
    EXPECT_EQ(betrieb.run(RecordSale{0, QDate(2024, 3, 5), 100}).refusal,
              QStringLiteral("Der Abverkauf wurde nicht erfasst: Mehr als 2147483647 Portionen an einem Tag können "
                             "nicht gespeichert werden."));
    // 2147483600 + 47 = 2147483647, exactly the limit, so it is taken. This also shows that the
    // refused 100 were not added, as there would be no room left.
    EXPECT_FALSE(betrieb.run(RecordSale{0, QDate(2024, 3, 5), 47}).refused());
}

// Valid groups run from 0 to 39. The cases use 39 as the last one accepted, and 40 and -1 as the
// nearest ones refused.
TEST(Betrieb, GroupAndWholeOperations) {
    const QString noGroup = QStringLiteral("Diese Rezeptgruppe gibt es nicht.");
    expectCases({
        {"name",
         [](Betrieb& b) {
             return b.run(SetGroupName{3, QStringLiteral("Suppen")});
         },
         Change::Groups},
        {"VAT",
         [](Betrieb& b) {
             return b.run(SetGroupVat{21, 7});
         },
         Change::Groups},
        {"target",
         [](Betrieb& b) {
             return b.run(SetGroupTarget{39, 27.5});
         },
         Change::Groups},
        {"name beyond the groups",
         [](Betrieb& b) {
             return b.run(SetGroupName{40, {}});
         },
         0, noGroup},
        {"rate below the groups",
         [](Betrieb& b) {
             return b.run(SetGroupVat{-1, 7});
         },
         0, noGroup},
        {"VAT that is no number",
         [](Betrieb& b) {
             // Group 21 exists, so the refusal comes from the rate alone.
             return b.run(SetGroupVat{21, std::numeric_limits<double>::quiet_NaN()});
         },
         0, QStringLiteral("Der MwSt-Satz muss eine Zahl sein.")},
        {"clear", [](Betrieb& b) { return b.clear(); }, Change::Catalogue | Change::Recipes | Change::Sales},
        {"replace",
         [](Betrieb& b) {
             // An empty data set replaces everything, the groups included, whereas clear reports
             // no change to the groups.
             Datenbestand other;
             return b.replaceWith(other);
         },
         Change::everything},
    });
}

} // namespace
} // namespace tw::testing
