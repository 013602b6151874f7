// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/largebusiness.h"

#include <QDate>

#include <random>

namespace tw::bench {

// Fills a data set with repeatable pseudo-random ingredients, recipes and sales, and can then link
// recipes to each other as base recipes. Lines refer to ingredients and recipes by index, so
// buildLargeBusiness has to run on an empty data set and before addBaseRecipes, which indexes the
// first 200 recipes without checking that they exist. Adding, removing or reordering a draw shifts
// all later values of the same generator, and timings are then no longer comparable with earlier
// runs.
void buildLargeBusiness(Datenbestand& daten, int salesFactor) {
    // The sales draw from a sequence of their own, so that their number changes nothing else.
    std::mt19937 random(20261215);
    std::mt19937 salesRandom(20240229);
    // Modulo on mt19937 gives the same values with every standard library, which
    // std::uniform_int_distribution does not promise. n must be positive.
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto salesBelow = [&](int n) { return static_cast<int>(salesRandom() % static_cast<unsigned>(n)); };
    static const char* const einheiten[] = {"kg", "g", "l", "ml", "Stück", "Bund"};
    static const char* const lieferanten[] = {"Metro", "Müller Großhandel", "Bäckerei Hofmann", "Fisch Krause",
                                              "Getränke Lang"};

    constexpr int zutaten = 5000;
    for (int i = 0; i < zutaten; ++i) {
        TZutatRec* z = daten.zutats.Add();
        z->name = QStringLiteral("Zutat %1 %2").arg(below(100000)).arg(i);
        z->lieferant = QString::fromUtf8(lieferanten[below(5)]);
        z->gruppe = QStringLiteral("Gruppe %1").arg(below(30));
        z->einheit = QString::fromUtf8(einheiten[below(6)]);
        z->preis = below(100000) / 100.0;
        z->menge = 1 + below(50);
        z->preisjeeinheit = QString::number(z->preis / z->menge, 'g', 15);
    }

    constexpr int rezepte = 2000;
    const int verkaeufeJeRezept = 165 * salesFactor; // 330,000 in all at factor 1
    const QDate erster(2022, 1, 1);
    // Both end days count: they lie 1095 days apart, so there are 1096 days and offsets 0 to 1095
    // reach 31 December 2024.
    const int tage = static_cast<int>(erster.daysTo(QDate(2024, 12, 31))) + 1;
    for (int r = 0; r < rezepte; ++r) {
        TRezeptRec* rezept = daten.AddRezept();
        rezept->name = QStringLiteral("Gericht %1 Nr. %2").arg(below(100000)).arg(r);
        rezept->portionen = 1 + below(20);
        rezept->vkbrutto = (200 + below(3000)) / 100.0;
        rezept->gruppe = below(40);
        rezept->beschreibung = QStringLiteral("Zubereitung\nSchritt zwei");
        for (int l = 0; l < 10; ++l) {
            TRezeptZeileRec* zeile = rezept->zeilen.Add();
            zeile->zutatnr = below(zutaten);
            zeile->menge = 1 + below(500) / 10.0;
            zeile->gewichtsverlust = below(4) * 5;
        }
        rezept->verkaeufe.Reserve(static_cast<std::uint32_t>(verkaeufeJeRezept));
        for (int v = 0; v < verkaeufeJeRezept; ++v) {
            const QDate tag = erster.addDays(salesBelow(tage));
            TVerkaufRec* verkauf = rezept->verkaeufe.Add();
            verkauf->jahr = static_cast<std::uint16_t>(tag.year());
            verkauf->monat = static_cast<std::uint16_t>(tag.month());
            verkauf->tag = static_cast<std::uint16_t>(tag.day());
            verkauf->portionen = 1 + salesBelow(30);
            verkauf->umsatzbrutto = verkauf->portionen * rezept->vkbrutto;
            // Net at a fixed 19 %: a gross of 11.90 gives 10.00, of which 3.00 is cost and 7.00
            // remains as db, in line with the constant wequote of 30.
            verkauf->umsatznetto = verkauf->umsatzbrutto * 100 / 119;
            verkauf->wareneinsatz = verkauf->umsatznetto * 0.3;
            verkauf->wequote = 30;
            verkauf->db = verkauf->umsatznetto - verkauf->wareneinsatz;
        }
    }
}

void addBaseRecipes(Datenbestand& daten) {
    constexpr int firstLevel = 100;
    constexpr int secondLevel = 170;
    constexpr int baseRecipes = 200;
    const auto uses = [&daten](int nr, int base, double menge) {
        TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(nr)];
        // Positions number both kinds of line together, so a recipe with 10 ingredient lines gets
        // its base lines at 10 and 11. The count is taken before the append.
        const auto position = static_cast<std::uint32_t>(rezept.zeilen.count() + rezept.grundzeilen.size());
        rezept.grundzeilen.append({base, menge, 5, position});
    };
    for (int nr = 0; nr < baseRecipes; ++nr) {
        TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(nr)];
        rezept.zutatenrezeptur = true;
        rezept.ertrag = 5;
        rezept.ertragEinheit = QStringLiteral("l");
        if (nr >= secondLevel) {
            // The targets lie in 100 to 169, below nr, so no cycle can arise: recipe 171 uses 131
            // and 107.
            uses(nr, firstLevel + nr % (secondLevel - firstLevel), 0.5);
            uses(nr, firstLevel + (nr * 7) % (secondLevel - firstLevel), 0.25);
        } else if (nr >= firstLevel) {
            // Here the targets lie in 0 to 99, the recipes that get no base lines: recipe 101 uses
            // 1 and 3.
            uses(nr, nr % firstLevel, 0.5);
            uses(nr, (nr * 3) % firstLevel, 0.25);
        }
    }
    for (int nr = baseRecipes; nr < static_cast<int>(daten.rezepte.count()); ++nr) {
        // Recipe 200 uses 170 + 200 % 30 = 190 from the third level and 0 from the first.
        uses(nr, secondLevel + nr % (baseRecipes - secondLevel), 0.2);
        uses(nr, nr % firstLevel, 0.1);
    }
}

} // namespace tw::bench
