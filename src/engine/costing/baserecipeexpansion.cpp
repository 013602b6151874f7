// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/baserecipeexpansion.h"

#include "engine/costing/baserecipecosts.h"
#include "engine/text/numbertext.h"

#include <QSet>

#include <cmath>
#include <optional>

namespace tw {

namespace {

// The share of a base recipe's yield that `menge` units at `verlust` percent loss take; none where it is no number.
std::optional<double> shareOfYield(const TRezeptRec& grundrezept, double menge, double verlust) {
    const double ertrag = ertragsmenge(grundrezept);
    // At a loss of 100 or a yield of 0 this gives an infinity or NaN, which the test below
    // discards. A loss above 100 would give a finite negative share, so it is tested by itself. 2
    // units at 20 % loss from a yield of 10 take 2 × 100 ÷ 80 ÷ 10 = 0.25.
    const double share = menge * 100 / (100 - verlust) / ertrag;
    if (verlust >= 100 || !(ertrag > 0) || !std::isfinite(share))
        return std::nullopt;
    return share;
}

// Walks base recipes depth first: `expand` and `addBaseLine` call each other, appending to the
// caller's list, while `path_` holds the recipes open between the start and the current one. Data
// and locale are held by reference and must outlive the object.
class Expansion final {
public:
    Expansion(const Datenbestand& daten, const QLocale& locale) : daten_(daten), locale_(locale) {}

    // The lines of base recipe `nr` for `share` of its yield; false when it may not be expanded here (no recipe, or
    // one already being expanded on the way here: a cycle).
    bool expand(int nr, double share, QList<ScalingLine>& into) {
        // Refuses before anything is appended, so the caller can still put the unexpanded line in
        // this place.
        if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten_.rezepte.count() || path_.contains(nr))
            return false;
        path_.insert(nr);
        const TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(nr)];
        // The base-recipe lines stand at their positions among all the lines, the ingredient lines fill the rest.
        qsizetype nextIngredient = 0;
        qsizetype nextBase = 0;
        const qsizetype total = static_cast<qsizetype>(rezept.zeilen.count()) + rezept.grundzeilen.size();
        for (qsizetype position = 0; position < total; ++position) {
            // A base line also comes once the ingredients run out, so a position beyond the end,
            // or one already passed because two lines share it, loses no line. It also keeps the
            // ingredient index below in range.
            if (nextBase < rezept.grundzeilen.size() &&
                (rezept.grundzeilen[nextBase].position == position ||
                 nextIngredient == static_cast<qsizetype>(rezept.zeilen.count())))
                addBaseLine(rezept.grundzeilen[nextBase++], share, into);
            else
                addIngredientLine(rezept.zeilen[static_cast<std::uint32_t>(nextIngredient++)], share, into);
        }
        // Only recipes still open block an expansion; a later line may use this one again.
        path_.remove(nr);
        return true;
    }

    ScalingLine lineOf(const QString& name, double menge, const QString& einheit, double preis, double verlust) const {
        return {name, numbertext::general(menge, locale_), einheit, numbertext::fixed(preis, 2, locale_),
                numbertext::general(verlust, locale_)};
    }

private:
    void addIngredientLine(const TRezeptZeileRec& zeile, double share, QList<ScalingLine>& into) const {
        const TZutatRec* zutat = daten_.zutatFuerZeile(zeile);
        if (!zutat)
            return;
        // The cost for the recipe's full yield; the share comes in last. A price of 4 for 2 units
        // with 3 used gives 6, at 25 % loss 8, and for a share of 0.25 the line shows 2.
        double preis = zutat->menge != 0 ? zutat->preis * zeile.menge / zutat->menge : 0;
        // From 100 % on the factor would divide by zero or turn negative, so the cost stays
        // without it.
        if (zeile.gewichtsverlust < 100)
            preis = preis * 100 / (100 - zeile.gewichtsverlust);
        into.append(lineOf(zutat->name, zeile.menge * share, zutat->einheit, std::isfinite(preis) ? preis * share : 0,
                           zeile.gewichtsverlust));
    }

    void addBaseLine(const TGrundrezeptZeileRec& zeile, double share, QList<ScalingLine>& into) {
        const bool isRecipe =
            zeile.rezeptnr >= 0 && static_cast<std::uint32_t>(zeile.rezeptnr) < daten_.rezepte.count();
        if (!isRecipe)
            return;
        const TRezeptRec& grundrezept = daten_.rezepte[static_cast<std::uint32_t>(zeile.rezeptnr)];
        // Shares multiply on the way down: 0.25 of this yield within 0.5 of the outer one expands
        // 0.125 of it.
        const std::optional<double> part = shareOfYield(grundrezept, zeile.menge, zeile.gewichtsverlust);
        if (part && expand(zeile.rezeptnr, share * *part, into))
            return;
        // Not to be expanded: the line as it is, costing nothing on a cycle.
        into.append(
            lineOf(grundrezept.name, zeile.menge * share, ertragseinheit(grundrezept), 0, zeile.gewichtsverlust));
    }

    const Datenbestand& daten_;
    const QLocale& locale_;
    QSet<int> path_;
};

} // namespace

ScalingInput expandBaseRecipes(const Datenbestand& daten, const RezeptEntwurf& entwurf, const ScalingInput& input) {
    // The copy carries over everything in the input besides its lines.
    ScalingInput expanded = input;
    expanded.lines.clear();
    Expansion expansion(daten, entwurf.locale());
    const QList<EntwurfZeile>& zeilen = entwurf.lines();
    for (qsizetype i = 0; i < input.lines.size(); ++i) {
        const ScalingLine& shown = input.lines[i];
        // Lines pair with the draft's by index; for a base-recipe line `zutatnr` is an index into
        // the recipes.
        if (i < zeilen.size() && zeilen[i].grundrezept) {
            const std::int32_t nr = zeilen[i].zutatnr;
            const bool isRecipe = nr >= 0 && static_cast<std::uint32_t>(nr) < daten.rezepte.count();
            const std::optional<double> share =
                isRecipe ? shareOfYield(daten.rezepte[static_cast<std::uint32_t>(nr)],
                                        numbertext::readOr(shown.menge, entwurf.locale()),
                                        numbertext::readOr(shown.gewichtsverlust, entwurf.locale()))
                         : std::nullopt;
            // A base recipe without lines expands to nothing, and its line disappears from the
            // result.
            if (share && expansion.expand(nr, *share, expanded.lines))
                continue;
        }
        expanded.lines.append(shown);
    }
    return expanded;
}

} // namespace tw
