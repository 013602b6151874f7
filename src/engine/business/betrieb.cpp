#include "engine/business/betrieb.h"

#include "engine/csv/csvimport.h"
#include "engine/sales/saleslist.h"
#include "engine/sales/salesrecording.h"

#include <functional>

namespace tw {

namespace {

const QString noIngredient = QStringLiteral("Diese Zutat gibt es nicht.");
const QString noRecipe = QStringLiteral("Dieses Rezept gibt es nicht.");
const QString noGroup = QStringLiteral("Diese Rezeptgruppe gibt es nicht.");

bool isGroup(int nr) {
    return nr >= 0 && nr < Gruppentabelle::anzahl;
}

// Runs `step`, taking a memory error of a record array as its refusal.
Change guarded(const std::function<Change()>& step) {
    QString memoryError;
    Change change;
    {
        const MemoryErrorScope reportedHere([&memoryError](const QString& message) {
            if (memoryError.isEmpty())
                memoryError = message;
        });
        change = step();
    }
    if (memoryError.isEmpty())
        return change;
    Change refused = Change::refusedBecause(memoryError);
    refused.outOfMemory = true;
    return refused;
}

} // namespace

bool Betrieb::isIngredient(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten_.zutats.count();
}

bool Betrieb::isRecipe(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten_.rezepte.count();
}

Change Betrieb::addIngredient(const IngredientValues& values, const QLocale& locale) {
    return guarded([&] {
        TZutatRec* zutat = daten_.zutats.Add();
        if (!zutat)
            return Change{};
        tw::storeIngredient(*zutat, values, locale);
        return Change::of(Change::Catalogue);
    });
}

Change Betrieb::storeIngredient(int nr, const IngredientValues& values, const QLocale& locale) {
    if (!isIngredient(nr))
        return Change::refusedBecause(noIngredient);
    tw::storeIngredient(daten_.zutats[static_cast<std::uint32_t>(nr)], values, locale);
    return Change::of(Change::Catalogue);
}

Change Betrieb::deleteIngredient(int nr) {
    if (!isIngredient(nr))
        return Change::refusedBecause(noIngredient);
    if (const QString inUse = ingredientInUseRefusal(daten_, nr); !inUse.isEmpty())
        return Change::refusedBecause(inUse);
    // The recipes' lines are renumbered, so they change too.
    return guarded(
        [&] { return tw::deleteIngredient(daten_, nr) ? Change::of(Change::Catalogue | Change::Recipes) : Change{}; });
}

Change Betrieb::importIngredients(QByteArrayView csv, bool skipHeader, const QLocale& locale) {
    return guarded([&] {
        importZutaten(daten_, csv, skipHeader, locale);
        return Change::of(Change::Catalogue);
    });
}

Change Betrieb::addRecipe(const RezeptEntwurf& entwurf) {
    return guarded([&] {
        if (!fuegeRezeptAn(daten_, entwurf))
            return Change{};
        return Change::of(Change::Recipes, static_cast<int>(daten_.rezepte.count()) - 1);
    });
}

Change Betrieb::storeRecipe(int nr, const RezeptEntwurf& entwurf) {
    if (!isRecipe(nr))
        return Change::refusedBecause(noRecipe);
    return guarded([&] {
        speichereRezept(entwurf, daten_.rezepte[static_cast<std::uint32_t>(nr)]);
        return Change::of(Change::Recipes, nr);
    });
}

Change Betrieb::deleteRecipe(int nr) {
    if (!isRecipe(nr))
        return Change::refusedBecause(noRecipe);
    return guarded([&] {
        loescheRezept(daten_, nr);
        return Change::of(Change::Recipes | Change::Sales);
    });
}

Change Betrieb::recordSale(int recipe, QDate day, int portions) {
    if (!isRecipe(recipe))
        return Change::refusedBecause(noRecipe);
    return guarded([&] {
        const RecordedSale sale = tw::recordSale(daten_, recipe, day, portions);
        if (!sale.record)
            return Change::refusedBecause(saleRefusalText(sale.refusal));
        return Change::of(Change::Sales, recipe);
    });
}

Change Betrieb::deleteSales(int recipe, const QList<int>& positions) {
    if (!isRecipe(recipe))
        return Change::refusedBecause(noRecipe);
    TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(recipe)];
    auto left = static_cast<int>(rezept.verkaeufe.count());
    for (const int position : positions) {
        if (position < 0 || position >= left--)
            return Change::refusedBecause(QStringLiteral("Diesen Abverkauf gibt es nicht."));
    }
    for (const int position : positions)
        loescheVerkauf(rezept, position);
    return Change::of(Change::Sales, recipe);
}

Change Betrieb::setGroupName(int nr, const QString& name) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    daten_.gruppen.SetGruppe(nr, name);
    return Change::of(Change::Groups);
}

Change Betrieb::setGroupVat(int nr, double rate) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    daten_.gruppen.SetGruppeMwst(nr, rate);
    return Change::of(Change::Groups);
}

Change Betrieb::setGroupTarget(int nr, double ratio) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    daten_.gruppen.SetGruppeWE(nr, ratio);
    return Change::of(Change::Groups);
}

Change Betrieb::clear() {
    daten_.FreeRezepte();
    daten_.FreeZutats();
    return Change::of(Change::Catalogue | Change::Recipes | Change::Sales);
}

Change Betrieb::replaceWith(Datenbestand& gelesen) {
    daten_.swapWith(gelesen);
    return Change::of(Change::everything);
}

} // namespace tw
