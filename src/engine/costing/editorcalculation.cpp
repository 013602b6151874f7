/*
 * Computes the editor's price figures from the texts it shows and returns them as texts again.
 * actualNetStep first derives the net price from the gross price and then hands over to
 * BerechnePreis, which sums the line costs, divides by the portions and derives the remaining
 * figures. Every figure has its own GuardedMath, so a failed evaluation sets just that field to 0.
 */
#include "engine/costing/editorcalculation.h"

#include "engine/core/guardedmath.h"
#include "engine/core/numbertext.h"
#include "engine/costing/listfigures.h"

namespace tw {

namespace {

constexpr int feldDezimalen = 4;

// A figure field's text: the value with 4 decimals, or 0 when its evaluation failed.
QString feldText(const GuardedMath& m, double value, const QLocale& locale) {
    // `m` is a reference and the caller's value argument is already evaluated here, so failed()
    // covers that calculation.
    return numbertext::fixed(m.failed() ? 0 : value, feldDezimalen, locale);
}

// The line costs as shown, summed in list order; unreadable cells, and cells that would make the sum
// overflow, are left out.
double summeDerZeilenpreise(const QStringList& preisTexte, const QLocale& locale) {
    double summe = 0;
    for (const QString& text : preisTexte) {
        const auto preis = numbertext::read(text, locale);
        if (!preis)
            continue;
        // A new guard per cell keeps one failed addition from spoiling the later ones; `summe`
        // then stays at its last good value.
        GuardedMath m;
        const double neu = m.add(summe, *preis);
        if (!m.failed())
            summe = neu;
    }
    return summe;
}

} // namespace

EditorFigures BerechnePreis(const EditorInputs& inputs, const Gruppentabelle& gruppen, const QLocale& locale) {
    const auto lies = [&locale](const QString& text) { return numbertext::readOr(text, locale); };
    EditorFigures f;
    f.vkNetto = inputs.vkNetto;

    const double summe = summeDerZeilenpreise(inputs.preisTexte, locale);
    // The undivided sum stands in when the division by the portions fails. With a sum of 12 and 4
    // portions this becomes 3, unrounded for the figures below.
    double einkaufspreis = summe;
    {
        GuardedMath m;
        const double jePortion = m.div(summe, lies(inputs.portionen));
        if (!m.failed())
            einkaufspreis = jePortion;
    }
    {
        GuardedMath m;
        f.einkaufspreis = feldText(m, m.value(einkaufspreis), locale);
    }
    {
        GuardedMath m;
        f.deckungsbeitrag = feldText(m, m.sub(lies(inputs.vkNetto), einkaufspreis), locale);
    }
    {
        // With a purchase price of 3 and a net price of 10, the quota is 100 * 3 / 10 = 30.
        GuardedMath m;
        f.wequote = feldText(m, m.div(m.mul(100, einkaufspreis), lies(inputs.vkNetto)), locale);
    }
    {
        GuardedMath m;
        f.vknettokalk = feldText(m, m.div(m.mul(100, einkaufspreis), gruppen.GetGruppeWE(inputs.gruppe)), locale);
    }
    {
        // Reads back the text set just above, so the order matters and the gross price builds on
        // the rounded net price: 12 at 19 % gives 12 * 119 / 100 = 14.28.
        GuardedMath m;
        const double mwst = gruppen.GetGruppeMwst(inputs.gruppe);
        f.vkbruttokalk = feldText(m, m.div(m.mul(lies(f.vknettokalk), m.add(mwst, 100)), 100), locale);
    }
    return f;
}

EditorFigures actualNetStep(const EditorInputs& inputs, const Gruppentabelle& gruppen, const QLocale& locale) {
    EditorInputs mitNetto = inputs;
    const auto netto = vknetto(numbertext::readOr(inputs.vkBrutto, locale), gruppen.GetGruppeMwst(inputs.gruppe));
    if (netto)
        mitNetto.vkNetto = numbertext::fixed(*netto, feldDezimalen, locale);
    return BerechnePreis(mitNetto, gruppen, locale);
}

} // namespace tw
