/*
 * Carries a recipe between its stored form and the texts of the editor, in both directions.
 * Numbers travel as texts written and read with a locale, so filling and storing need the same
 * one. Lines travel as table rows whose cells are found by the editor's column positions.
 * Appending creates the record first and then fills it through the same storing function that
 * serves existing recipes.
 */
#include "engine/catalogue/recipevalues.h"

#include "engine/core/numbertext.h"
#include "engine/costing/editorfill.h"

#include <cstdint>
#include <utility>

namespace tw {

RezeptWerte neueRezeptWerte(const QLocale& locale) {
    RezeptWerte werte;
    werte.portionen = numbertext::fixed(1, 4, locale);
    werte.vkBrutto = numbertext::fixed(0, 4, locale);
    // The columns are set even without rows, so an empty line list already has its layout.
    werte.zeilen.columns = editorLineColumns();
    return werte;
}

RezeptWerte rezeptWerte(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale) {
    EditorFill fill = fillEditor(daten, rezept, locale);
    // The order must match the fields of RezeptWerte, as the values are assigned by position.
    // Texts of the local `fill` are moved; those of the recipe are copied, since it stays in the
    // data.
    return {std::move(fill.name), std::move(fill.portionen), std::move(fill.vkBrutto), fill.gruppe,
            rezept.beschreibung,  rezept.bilddatei,          rezept.zutatenrezeptur,   std::move(fill.lines)};
}

void speichereRezept(const RezeptWerte& werte, TRezeptRec& rezept, const QLocale& locale) {
    rezept.name = werte.name;
    rezept.bilddatei = werte.bilddatei;
    rezept.beschreibung = werte.beschreibung;
    rezept.portionen = numbertext::readOr(werte.portionen, locale);
    rezept.vkbrutto = numbertext::readOr(werte.vkBrutto, locale);
    rezept.gruppe = werte.gruppe;
    rezept.zutatenrezeptur = werte.zutatenrezeptur;
    rezept.zeilen.Clear();
    for (const QStringList& row : werte.zeilen.rows) {
        TRezeptZeileRec* zeile = rezept.zeilen.Add();
        if (!zeile)
            return;
        // QStringList::value gives an empty text for a missing cell, so a short row is read
        // without going out of range.
        zeile->zutatnr = numbertext::readInt32(row.value(EditorZeileSpalte::Nr)).value_or(0);
        zeile->menge = numbertext::readOr(row.value(EditorZeileSpalte::Menge), locale);
        zeile->gewichtsverlust = numbertext::readOr(row.value(EditorZeileSpalte::Gewichtsverlust), locale);
    }
}

bool fuegeRezeptAn(Datenbestand& daten, const RezeptWerte& werte, const QLocale& locale) {
    TRezeptRec* rezept = daten.AddRezept();
    if (!rezept)
        return false;
    speichereRezept(werte, *rezept, locale);
    return true;
}

void loescheRezept(Datenbestand& daten, int nr) {
    // The record array destroys the recipe with its texts, lines and sales; when it cannot shrink, the recipe stays
    // whole.
    daten.rezepte.Delete(nr);
}

} // namespace tw
