#include "engine/catalogue/recipestore.h"

#include "engine/core/numbertext.h"

#include <cstdint>

namespace tw {

void speichereRezept(const RezeptEntwurf& entwurf, TRezeptRec& rezept) {
    const QLocale& locale = entwurf.locale();
    rezept.name = entwurf.name();
    rezept.bilddatei = entwurf.bilddatei();
    rezept.beschreibung = entwurf.beschreibung();
    rezept.portionen = numbertext::readOr(entwurf.portionen(), locale);
    rezept.vkbrutto = numbertext::readOr(entwurf.vkBrutto(), locale);
    rezept.gruppe = entwurf.gruppe();
    rezept.zutatenrezeptur = entwurf.zutatenrezeptur();
    rezept.zeilen.Clear();
    for (const EntwurfZeile& line : entwurf.lines()) {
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

void loescheRezept(Datenbestand& daten, int nr) {
    // The record array destroys the recipe with its texts, lines and sales; when it cannot shrink, the recipe stays
    // whole.
    daten.rezepte.Delete(nr);
}

} // namespace tw
