// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/recipestore.h"

#include "engine/text/numbertext.h"

#include <cstdint>
#include <utility>

namespace tw {

// Writes drafts into recipes and adds, removes and reinserts recipes in the data set's array.
// Base-recipe lines name a recipe by its position there, so removing or inserting one must be
// followed by a renumbering pass over the recipes in the array. The removed recipe is outside the
// array during both passes and keeps its old numbers, which fit again once it returns to the same
// position in otherwise unchanged data.
void speichereRezept(const RezeptEntwurf& entwurf, TRezeptRec& rezept) {
    const QLocale& locale = entwurf.locale();
    rezept.name = entwurf.name();
    rezept.bilddatei = entwurf.bilddatei();
    rezept.beschreibung = entwurf.beschreibung();
    rezept.portionen = numbertext::readOr(entwurf.portionen(), locale);
    rezept.vkbrutto = numbertext::readOr(entwurf.vkBrutto(), locale);
    rezept.gruppe = entwurf.gruppe();
    rezept.zutatenrezeptur = entwurf.zutatenrezeptur();
    rezept.ertragEinheit = entwurf.ertragEinheit();
    // The yield counts only together with its unit: without one it is stored as 0, whatever the
    // yield text says.
    rezept.ertrag = rezept.ertragEinheit.isEmpty() ? 0 : numbertext::readOr(entwurf.ertrag(), locale);
    rezept.zeilen.Clear();
    rezept.grundzeilen.clear();
    for (qsizetype at = 0; at < entwurf.lines().size(); ++at) {
        const EntwurfZeile& line = entwurf.lines()[at];
        if (line.grundrezept) {
            // The place counts lines of both kinds. Ingredient, base recipe, ingredient gives two
            // entries in `zeilen` and one here with place 1, from which the mixed order can be
            // rebuilt.
            rezept.grundzeilen.append({line.zutatnr, numbertext::readOr(line.menge, locale),
                                       numbertext::readOr(line.gewichtsverlust, locale),
                                       static_cast<std::uint32_t>(at)});
            continue;
        }
        TRezeptZeileRec* zeile = rezept.zeilen.Add();
        if (!zeile)
            return;
        zeile->zutatnr = line.zutatnr;
        zeile->menge = numbertext::readOr(line.menge, locale);
        zeile->gewichtsverlust = numbertext::readOr(line.gewichtsverlust, locale);
    }
}

bool fuegeRezeptAn(Datenbestand& daten, const RezeptEntwurf& entwurf) {
    TRezeptRec* rezept = daten.AddRezept();
    if (!rezept)
        return false;
    speichereRezept(entwurf, *rezept);
    return true;
}

std::optional<TRezeptRec> loescheRezept(Datenbestand& daten, int nr) {
    if (nr < 0 || static_cast<std::uint32_t>(nr) >= daten.rezepte.count())
        return std::nullopt;
    const auto at = static_cast<std::uint32_t>(nr);
    TRezeptRec rezept = std::move(daten.rezepte[at]);
    const std::uint32_t before = daten.rezepte.count();
    daten.rezepte.Delete(nr);
    // When the array cannot shrink, the recipe goes back whole.
    if (daten.rezepte.count() == before) {
        daten.rezepte[at] = std::move(rezept);
        return std::nullopt;
    }
    // After deleting recipe 3, a line naming 5 names 4 and one naming 2 stays. A line naming 3
    // itself would stay too and then mean the follower, so no other recipe may still use the
    // deleted one.
    renumberBaseLines(daten, nr + 1, -1);
    return rezept;
}

TRezeptRec* fuegeRezeptEin(Datenbestand& daten, int nr, TRezeptRec&& rezept) {
    TRezeptRec* eingefuegt = daten.rezepte.Insert(nr);
    if (!eingefuegt)
        return nullptr;
    // Must run before the move below, while the new slot has no lines: the returning recipe's
    // numbers already count its own place and would otherwise be shifted a second time.
    renumberBaseLines(daten, nr, 1);
    *eingefuegt = std::move(rezept);
    // Set after the move, so that both arrays publish to this data set whatever the moved record
    // brought along.
    eingefuegt->zeilen.setPublishTarget(&daten.azutat);
    eingefuegt->verkaeufe.setPublishTarget(&daten.averkauf);
    return eingefuegt;
}

void renumberBaseLines(TRezeptRec& rezept, int from, int by) {
    for (TGrundrezeptZeileRec& zeile : rezept.grundzeilen) {
        if (zeile.rezeptnr >= from)
            zeile.rezeptnr += by;
    }
}

void renumberBaseLines(Datenbestand& daten, int from, int by) {
    for (TRezeptRec& rezept : daten.rezepte)
        renumberBaseLines(rezept, from, by);
}

} // namespace tw
