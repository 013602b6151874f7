// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testdata.h"

namespace tw::testing {

int addZutat(Datenbestand& daten, const QString& name, double preis, double menge, const QString& einheit) {
    TZutatRec* z = daten.zutats.Add();
    z->name = name;
    z->preis = preis;
    z->menge = menge;
    z->einheit = einheit;
    // The new record is the last one, so its index is the count less one.
    return static_cast<int>(daten.zutats.count()) - 1;
}

int addRezept(Datenbestand& daten, const QString& name, double portionen, double vkbrutto, int gruppe) {
    TRezeptRec* r = daten.AddRezept();
    r->name = name;
    r->portionen = portionen;
    r->vkbrutto = vkbrutto;
    r->gruppe = gruppe;
    return static_cast<int>(daten.rezepte.count()) - 1;
}

// `rezept` is an index as addRezept returns it and must exist already; `zutatnr` is the index of
// an ingredient, as addZutat returns it.
void addZeile(Datenbestand& daten, int rezept, int zutatnr, double menge, double gewichtsverlust) {
    TRezeptZeileRec* z = daten.rezepte[static_cast<std::uint32_t>(rezept)].zeilen.Add();
    z->zutatnr = zutatnr;
    z->menge = menge;
    z->gewichtsverlust = gewichtsverlust;
}

// Returns the new record so that the caller can set further fields at once, as fillSoupAndBeer
// does with `umsatzbrutto`. The date parts are narrowed to 16 bits without a check.
TVerkaufRec& addVerkauf(Datenbestand& daten, int rezept, int jahr, int monat, int tag, int portionen) {
    TVerkaufRec* v = daten.rezepte[static_cast<std::uint32_t>(rezept)].verkaeufe.Add();
    v->jahr = static_cast<std::uint16_t>(jahr);
    v->monat = static_cast<std::uint16_t>(monat);
    v->tag = static_cast<std::uint16_t>(tag);
    v->portionen = portionen;
    return *v;
}

// Expects data without ingredients or recipes: the indexes below are written out as numbers and
// would otherwise point at records that were there before.
void fillSoupAndBeer(Datenbestand& daten) {
    addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
    addZutat(daten, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    addZutat(daten, QStringLiteral("Lauch"), 2.5, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Suppe"), 4, 6.5, 0);
    addZeile(daten, 0, 0, 0.25);
    // Ingredient 2 is Lauch, with a weight loss of 10; Salz, at index 1, stays unused by any
    // recipe.
    addZeile(daten, 0, 2, 0.5, 10);
    // The takings match the price of 6.5 a portion: 2 portions give 13, and 3 give 19.5 the next
    // day.
    addVerkauf(daten, 0, 2024, 3, 5, 2).umsatzbrutto = 13;
    addVerkauf(daten, 0, 2024, 3, 6, 3).umsatzbrutto = 19.5;
    addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
    // Sold on the soup's first day; `umsatzbrutto` is left as the new record has it.
    addVerkauf(daten, 1, 2024, 3, 5, 7);
}

} // namespace tw::testing
