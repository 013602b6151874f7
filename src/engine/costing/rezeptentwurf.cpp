// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/rezeptentwurf.h"

#include "engine/costing/baserecipecosts.h"
#include "engine/costing/guardedmath.h"
#include "engine/costing/linecost.h"
#include "engine/costing/listfigures.h"
#include "engine/text/numbertext.h"

#include <algorithm>
#include <cstdint>

namespace tw {

namespace {

// Keeps a recipe draft as texts and brings its figures up to date after the edits that affect
// them. The steps hand values to one another through the texts in figures_, so their order
// matters: actualNetStep settles the net price first and then calls berechnePreis, which reads it
// back. Line edits other than moves enter at berechnePreis. rezeptEntwurf fills the fields of a
// stored recipe directly and runs the whole chain once at the end.
constexpr int feldDezimalen = 4;

// A figure field's text: the value with 4 decimals, or 0 when its evaluation failed.
QString feldText(const GuardedMath& m, double value, const QLocale& locale) {
    return numbertext::fixed(m.failed() ? 0 : value, feldDezimalen, locale);
}

// The line costs as shown, summed in list order; unreadable cells, and cells that would make the sum
// overflow, are left out.
double summeDerZeilenpreise(const QList<EntwurfZeile>& lines, const QLocale& locale) {
    double summe = 0;
    for (const EntwurfZeile& zeile : lines) {
        const auto preis = numbertext::read(zeile.preis, locale);
        if (!preis)
            continue;
        GuardedMath m;
        const double neu = m.add(summe, *preis);
        if (!m.failed())
            summe = neu;
    }
    return summe;
}

} // namespace

// Only a pointer to the group table is kept, so the table must outlive the draft; its rates are
// looked up anew at each calculation.
RezeptEntwurf::RezeptEntwurf(const Gruppentabelle& gruppen, const QLocale& locale)
    : gruppen_(&gruppen), locale_(locale), portionen_(numbertext::fixed(1, feldDezimalen, locale)) {
    // Needs a text before the step below, which reads the gross price back from it.
    figures_[Figure::TatsVkBrutto] = numbertext::fixed(0, feldDezimalen, locale);
    actualNetStep();
}

bool RezeptEntwurf::hasBaseRecipeData() const {
    return !ertragEinheit_.isEmpty() ||
           std::any_of(lines_.begin(), lines_.end(), [](const EntwurfZeile& zeile) { return zeile.grundrezept; });
}

void RezeptEntwurf::setPortionen(const QString& text) {
    portionen_ = text;
    actualNetStep();
}

void RezeptEntwurf::setVkBrutto(const QString& text) {
    figures_[Figure::TatsVkBrutto] = text;
    actualNetStep();
}

void RezeptEntwurf::setGruppe(int position) {
    gruppe_ = position;
    actualNetStep();
}

// The position must name an existing line; it is not checked here, unlike in moveLine.
void RezeptEntwurf::setLine(int position, const EntwurfZeile& zeile) {
    lines_[position] = zeile;
    berechnePreis();
}

void RezeptEntwurf::insertLine(int position, const EntwurfZeile& zeile) {
    lines_.insert(position, zeile);
    berechnePreis();
}

void RezeptEntwurf::removeLine(int position) {
    lines_.removeAt(position);
    berechnePreis();
}

// The figures are left alone, since a move changes no line cost. The line ends up exactly at the
// target: of three lines, moving position 0 by 2 puts it last and returns 2, while moving position
// 2 by 1 returns −1.
int RezeptEntwurf::moveLine(int position, int step) {
    const int target = position + step;
    if (position < 0 || position >= lineCount() || target < 0 || target >= lineCount())
        return -1;
    lines_.move(position, target);
    return target;
}

void RezeptEntwurf::showInPlaceOf(const RezeptEntwurf& before) {
    // Has to come before the step, which overwrites this text only when vknetto yields a value;
    // the other figures then follow from whichever net price is left.
    figures_[Figure::TatsVkNetto] = before.figures_[Figure::TatsVkNetto];
    actualNetStep();
}

// The net price from the gross price and the group's VAT rate; it stays as it was when that fails.
void RezeptEntwurf::actualNetStep() {
    // A gross price of 119 at 19 % VAT gives 119 × 100 ÷ 119 = 100.
    const auto netto = vknetto(numbertext::readOr(vkBrutto(), locale_), gruppen_->GetGruppeMwst(gruppe_));
    if (netto)
        figures_[Figure::TatsVkNetto] = numbertext::fixed(*netto, feldDezimalen, locale_);
    // Runs even when no net price came out, because the portions or the group may have changed and
    // other figures depend on them.
    berechnePreis();
}

// The five computed figures, each step guarded on its own; the net prices are read back from their texts.
void RezeptEntwurf::berechnePreis() {
    const auto lies = [this](const QString& text) { return numbertext::readOr(text, locale_); };
    // A reference into figures_; no step below writes this entry, so they all read the same net
    // price.
    const QString& vkNetto = figures_[Figure::TatsVkNetto];

    const double summe = summeDerZeilenpreise(lines_, locale_);
    // Stays the undivided sum when the division by the portions fails, as it does for 0 portions.
    // Line costs of 12 in total for 4 portions give 3.
    double einkaufspreis = summe;
    {
        GuardedMath m;
        const double jePortion = m.div(summe, lies(portionen_));
        if (!m.failed())
            einkaufspreis = jePortion;
    }
    {
        GuardedMath m;
        // Only the text is rounded; the steps below go on with the unrounded purchase price.
        figures_[Figure::Einkaufspreis] = feldText(m, m.value(einkaufspreis), locale_);
    }
    {
        GuardedMath m;
        figures_[Figure::Deckungsbeitrag] = feldText(m, m.sub(lies(vkNetto), einkaufspreis), locale_);
    }
    {
        GuardedMath m;
        // A purchase price of 3 against a net price of 12 gives 100 × 3 ÷ 12 = 25; a net price of
        // 0 makes the division fail and shows 0.
        figures_[Figure::WeQuote] = feldText(m, m.div(m.mul(100, einkaufspreis), lies(vkNetto)), locale_);
    }
    {
        GuardedMath m;
        figures_[Figure::KalkVkNetto] =
            feldText(m, m.div(m.mul(100, einkaufspreis), gruppen_->GetGruppeWE(gruppe_)), locale_);
    }
    {
        GuardedMath m;
        const double mwst = gruppen_->GetGruppeMwst(gruppe_);
        // Must follow the step above, since it starts from the text just written there, rounded to
        // 4 decimals. A calculated net price of 12 at 19 % VAT gives 12 × 119 ÷ 100 = 14.28.
        figures_[Figure::KalkVkBrutto] =
            feldText(m, m.div(m.mul(lies(figures_[Figure::KalkVkNetto]), m.add(mwst, 100)), 100), locale_);
    }
}

RezeptEntwurf rezeptEntwurf(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale) {
    RezeptEntwurf entwurf(daten.gruppen, locale);
    entwurf.name_ = rezept.name;
    entwurf.portionen_ = numbertext::fixed(rezept.portionen, feldDezimalen, locale);
    // Drops the figures the constructor worked out for an empty draft. Otherwise its net price
    // would remain on show when this recipe's VAT rate yields none.
    entwurf.figures_ = {};
    entwurf.figures_[Figure::TatsVkBrutto] = numbertext::fixed(rezept.vkbrutto, feldDezimalen, locale);
    entwurf.gruppe_ = rezept.gruppe >= 0 && rezept.gruppe < Gruppentabelle::anzahl ? rezept.gruppe : -1;
    entwurf.beschreibung_ = rezept.beschreibung;
    entwurf.bilddatei_ = rezept.bilddatei;
    entwurf.zutatenrezeptur_ = rezept.zutatenrezeptur;
    // A stored amount without a unit is not taken over, as an empty unit is what marks a draft
    // without a yield of its own.
    if (!rezept.ertragEinheit.isEmpty()) {
        entwurf.ertrag_ = numbertext::general(rezept.ertrag, locale);
        entwurf.ertragEinheit_ = rezept.ertragEinheit;
    }
    entwurf.lines_.reserve(rezept.zeilen.count() + rezept.grundzeilen.size());
    for (const TRezeptZeileRec& zeile : rezept.zeilen) {
        const TZutatRec* zutat = daten.zutatFuerZeile(zeile);
        entwurf.lines_.append({zeile.zutatnr, zutat ? zutat->name : QString(), zutat ? zutat->einheit : QString(),
                               numbertext::general(zeile.menge, locale),
                               numbertext::general(zeile.gewichtsverlust, locale),
                               numbertext::fixed(zeilenpreis(daten, zeile).value_or(0), 2, locale)});
    }
    if (!rezept.grundzeilen.isEmpty()) {
        // Shared by all base-recipe lines of this draft, so a base recipe named in several of them
        // is costed once.
        BaseRecipeCosts costs(daten, true);
        for (const TGrundrezeptZeileRec& zeile : rezept.grundzeilen) {
            const bool known =
                zeile.rezeptnr >= 0 && static_cast<std::uint32_t>(zeile.rezeptnr) < daten.rezepte.count();
            const TRezeptRec* base = known ? &daten.rezepte[static_cast<std::uint32_t>(zeile.rezeptnr)] : nullptr;
            // Positions count the base-recipe lines already inserted, so the stored order matters.
            // With ingredients A and B and base recipes X at 0 and Y at 2, the list becomes X, A,
            // B and then X, A, Y, B. A position past the end appends.
            const qsizetype at = std::min<qsizetype>(zeile.position, entwurf.lines_.size());
            entwurf.lines_.insert(
                at, {zeile.rezeptnr, base ? base->name : QString(), base ? ertragseinheit(*base) : QString(),
                     numbertext::general(zeile.menge, locale), numbertext::general(zeile.gewichtsverlust, locale),
                     numbertext::fixed(costs.lineCost(rezept, zeile), 2, locale), true});
        }
    }
    // Comes after all the direct assignments, because it reads the gross price, group, portions
    // and lines.
    entwurf.actualNetStep();
    return entwurf;
}

} // namespace tw
