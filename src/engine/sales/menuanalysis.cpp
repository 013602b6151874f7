// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/menuanalysis.h"

#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/recosting.h"
#include "engine/sales/salesmonths.h"
#include "engine/text/numbertext.h"

namespace tw {

namespace {

// Portions and summed margin of one recipe's sales in the span, in record order as the evaluation adds them.
MenuPosten summiere(const TRezeptRec& rezept, const Monatsspanne& spanne, const Nachkalkulation* heute) {
    MenuPosten posten;
    for (const TVerkaufRec& v : rezept.verkaeufe) {
        if (!spanne.enthaelt(v))
            continue;
        posten.portionen += v.portionen;
        // Without heute the stored margins are summed. Re-costed, a sale that has no net price
        // adds no margin, yet its portions are counted already and so lower the margin per
        // portion.
        if (!heute)
            posten.dbGesamt += v.db;
        else if (heute->nettoGeht())
            posten.dbGesamt += heute->deckungsbeitrag(v.portionen);
    }
    return posten;
}

// Margins compared at ten decimals, so that margins summed from the same cents compare equal.
bool mindestens(double wert, double schwelle) {
    // Both sides are rounded, as binary sums can differ in the last digits: 0.1 + 0.2 is slightly
    // more than 0.3. A recipe exactly at the average must still count as high.
    return numbertext::rounded(wert, 10) >= numbertext::rounded(schwelle, 10);
}

MenuKlasse klasse(bool beliebt, bool hoch) {
    if (beliebt)
        return hoch ? MenuKlasse::Renner : MenuKlasse::Arbeitspferd;
    return hoch ? MenuKlasse::Raetsel : MenuKlasse::Verlierer;
}

} // namespace

QString menuKlassenName(MenuKlasse klasse) {
    switch (klasse) {
    case MenuKlasse::Renner:
        return QStringLiteral("Renner");
    case MenuKlasse::Arbeitspferd:
        return QStringLiteral("Arbeitspferd");
    case MenuKlasse::Raetsel:
        return QStringLiteral("Rätsel");
    case MenuKlasse::Verlierer:
        return QStringLiteral("Verlierer");
    // Leads to the empty name at the end, so recipes of a menu without sales show a blank class.
    case MenuKlasse::Keine:
        break;
    }
    return {};
}

std::optional<MenuAnalyse> menuAnalyse(const Datenbestand& daten, QDate start, QDate ende, int filterIndex,
                                       bool simulation) {
    const std::optional<Monatsspanne> spanne = Monatsspanne::von(start, ende);
    if (!spanne)
        return std::nullopt;
    MenuAnalyse analyse;
    // Runs by index because the position is kept as nr, through which menuTabelle finds the recipe
    // again.
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& rezept = daten.rezepte[i];
        // A recipe that does not pass is left out of the totals as well, so shares and thresholds
        // refer to the filtered menu only.
        if (!passesFilter(filterIndex, rezept.gruppe))
            continue;
        // Needed even without simulation, since a recipe that sold nothing shows today's margin of
        // one portion in both modes.
        const Nachkalkulation heute = Nachkalkulation::heute(daten, rezept);
        MenuPosten posten = summiere(rezept, *spanne, simulation ? &heute : nullptr);
        posten.nr = static_cast<int>(i);
        posten.dbProPortion =
            posten.portionen != 0 ? posten.dbGesamt / static_cast<double>(posten.portionen) : heute.deckungsbeitrag(1);
        analyse.portionen += posten.portionen;
        analyse.dbGesamt += posten.dbGesamt;
        analyse.posten.append(posten);
    }
    // Returns the recipes with class Keine and thresholds of 0. Going on would divide by zero
    // portions.
    if (!analyse.hatVerkaeufe())
        return analyse;

    // Recipes without sales count here too and so lower the equal share.
    const auto anzahl = static_cast<qint64>(analyse.posten.size());
    const auto alle = static_cast<double>(analyse.portionen);
    // With 4 recipes and 200 portions an equal share is 50, so a recipe is popular from 35
    // portions on.
    analyse.beliebtAb = 0.7 * alle / static_cast<double>(anzahl);
    // The average is weighted by portions: a total margin of 600 over 200 portions gives 3,
    // however the single recipes compare.
    analyse.hochAb = analyse.dbGesamt / alle;
    // Takes a second pass because share and class depend on totals that are complete only after
    // the first.
    for (MenuPosten& posten : analyse.posten) {
        posten.anteil = 100 * static_cast<double>(posten.portionen) / alle;
        // Popular at 70 % of an equal share, counted in whole numbers so that equality is exact.
        const bool beliebt = posten.portionen * anzahl * 10 >= analyse.portionen * 7;
        // In the example of 4 recipes and 200 portions, 35 portions give 35 × 4 × 10 = 1400, which
        // meets 200 × 7 = 1400, while 34 give 1360 and miss it. A recipe without sales is never
        // popular, but today's margin can still make it a Raetsel.
        posten.klasse = klasse(beliebt, mindestens(posten.dbProPortion, analyse.hochAb));
    }
    return analyse;
}

TextTable menuTabelle(const Datenbestand& daten, const MenuAnalyse& analyse, const QLocale& locale) {
    TextTable tabelle;
    // The order must match MenuSpalte and the cells appended below.
    tabelle.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                       {QStringLiteral("Gruppe"), 100, ColumnKind::Text},
                       {QStringLiteral("Portionen"), 70, ColumnKind::Number},
                       {QStringLiteral("Anteil (%)"), 70, ColumnKind::Number},
                       {QStringLiteral("DB pro Portion"), 90, ColumnKind::Number},
                       {QStringLiteral("DB gesamt"), 90, ColumnKind::Number},
                       {QStringLiteral("Klasse"), 90, ColumnKind::Text},
                       TableColumn::nr()};
    tabelle.rows.reserve(analyse.posten.size());
    for (const MenuPosten& posten : analyse.posten) {
        // nr is a position in daten.rezepte, so daten must hold the recipes in the same order as
        // when the analysis was made.
        const TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(posten.nr)];
        tabelle.rows.append({rezept.name, daten.gruppen.GetGruppe(rezept.gruppe), QString::number(posten.portionen),
                             numbertext::fixed(posten.anteil, 2, locale),
                             numbertext::fixed(posten.dbProPortion, 2, locale),
                             numbertext::fixed(posten.dbGesamt, 2, locale), menuKlassenName(posten.klasse),
                             QString::number(posten.nr)});
    }
    return tabelle;
}

QString menuBeschreibung(const Datenbestand& daten, QDate start, QDate ende, int filterIndex, bool simulation,
                         const QLocale& locale) {
    // An index outside the filter list leaves its part empty, with the separators around it still
    // in place.
    return QStringList{QStringLiteral("Menü-Analyse"), auswertungsZeitraum(start, ende, locale),
                       filterEntries(daten.gruppen).value(filterIndex), auswertungsModus(simulation)}
        .join(QStringLiteral(" · "));
}

} // namespace tw
