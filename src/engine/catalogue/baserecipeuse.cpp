// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/baserecipeuse.h"

#include "engine/catalogue/ingredientedits.h"
#include "engine/costing/baserecipecosts.h"

#include <algorithm>
#include <cstdint>

namespace tw {

// Decides whether a base recipe may be deleted, used in another recipe or made an ordinary one,
// and words the refusal; an empty text means yes. The draft check applies the line check to the
// lines in turn and then asks baseRecipeUsers whether others depend on the recipe. That search
// sees direct use only, while use through further recipes is left to baseRecipeCycle.
QStringList baseRecipeUsers(const Datenbestand& daten, int nr) {
    QStringList users;
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& rezept = daten.rezepte[i];
        const auto uses = [nr](const TGrundrezeptZeileRec& zeile) { return zeile.rezeptnr == nr; };
        // A recipe is listed once, however many of its lines name `nr`.
        if (static_cast<int>(i) != nr && std::any_of(rezept.grundzeilen.begin(), rezept.grundzeilen.end(), uses))
            users.append(rezept.name);
    }
    return users;
}

QString baseRecipeInUseRefusal(const Datenbestand& daten, int nr) {
    const QStringList users = baseRecipeUsers(daten, nr);
    if (users.isEmpty())
        return {};
    return QStringLiteral("Dieses Grundrezept kann nicht gelöscht werden, da es in %1 verwendet wird.")
        .arg(recipeNamesText(users));
}

QString baseRecipeLineRefusal(const Datenbestand& daten, int nr, const EntwurfZeile& zeile) {
    if (!zeile.grundrezept)
        return {};
    // Must come before the name is read below, as the index may point past the list. The sign is
    // tested first because a negative number would turn into a huge one in the cast.
    if (zeile.zutatnr < 0 || static_cast<std::uint32_t>(zeile.zutatnr) >= daten.rezepte.count())
        return QStringLiteral("Eine Zeile nennt ein Grundrezept, das es nicht mehr gibt.");
    const QString& name = daten.rezepte[static_cast<std::uint32_t>(zeile.zutatnr)].name;
    if (zeile.zutatnr == nr)
        return QStringLiteral("Das Rezept „%1“ kann nicht in sich selbst verwendet werden.").arg(name);
    // Use of itself is answered above, so this finds the longer loops: recipe A may not take B
    // when B already contains A, directly or through others.
    if (const std::optional<QStringList> chain = baseRecipeCycle(daten, nr, zeile.zutatnr))
        return QStringLiteral("Das Grundrezept „%1“ kann hier nicht verwendet werden, da es dieses Rezept selbst "
                              "enthält: %2.")
            .arg(name, chainText(*chain));
    return {};
}

QString baseRecipeDraftRefusal(const Datenbestand& daten, int nr, const RezeptEntwurf& entwurf) {
    const std::uint32_t count = daten.rezepte.count();
    for (const EntwurfZeile& zeile : entwurf.lines()) {
        if (const QString refusal = baseRecipeLineRefusal(daten, nr, zeile); !refusal.isEmpty())
            return refusal;
    }
    // With 4 recipes a new one has `nr` 4, which is not below the count, so the search for users
    // is left out: no stored recipe is there for others to name.
    if (!entwurf.zutatenrezeptur() && static_cast<std::uint32_t>(nr) < count) {
        const QStringList users = baseRecipeUsers(daten, nr);
        if (!users.isEmpty())
            return QStringLiteral("„%1“ bleibt ein Grundrezept, da es in %2 verwendet wird.")
                .arg(entwurf.name(), recipeNamesText(users));
    }
    return {};
}

} // namespace tw
