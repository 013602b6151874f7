/*
 * Fills a Datenbestand in memory with records for tests, setting just the fields passed in. An
 * ingredient's returned index goes into addZeile as `zutatnr`, and a recipe's into addZeile and
 * addVerkauf as `rezept`, so both must exist first.
 */
#include "support/testdata.h"

namespace tw::testing {

int addZutat(Datenbestand& daten, const QString& name, double preis, double menge, const QString& einheit) {
    TZutatRec* z = daten.zutats.Add();
    z->name = name;
    z->preis = preis;
    z->menge = menge;
    z->einheit = einheit;
    // The new record is the last one, so the first ingredient gives 1 - 1 = 0.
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

void addZeile(Datenbestand& daten, int rezept, int zutatnr, double menge, double gewichtsverlust) {
    TRezeptZeileRec* z = daten.rezepte[static_cast<std::uint32_t>(rezept)].zeilen.Add();
    z->zutatnr = zutatnr;
    z->menge = menge;
    z->gewichtsverlust = gewichtsverlust;
}

TVerkaufRec& addVerkauf(Datenbestand& daten, int rezept, int jahr, int monat, int tag, int portionen) {
    TVerkaufRec* v = daten.rezepte[static_cast<std::uint32_t>(rezept)].verkaeufe.Add();
    // The date parts are narrowed to 16 bits without a range check.
    v->jahr = static_cast<std::uint16_t>(jahr);
    v->monat = static_cast<std::uint16_t>(monat);
    v->tag = static_cast<std::uint16_t>(tag);
    v->portionen = portionen;
    return *v;
}

} // namespace tw::testing
