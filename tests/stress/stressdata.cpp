// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress/stressdata.h"

#include "support/testdata.h"

namespace tw::stress {

namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;

// Ingredients with long enough texts that `count` of them take about 150 bytes each in the file.
void addZutaten(Datenbestand& daten, int count, const QString& satz) {
    for (int i = 0; i < count; ++i) {
        const int nr = addZutat(daten, QStringLiteral("Zutat %1 aus Satz %2").arg(i).arg(satz), 1.25 + i, 1000 + i,
                                QStringLiteral("g"));
        TZutatRec& z = daten.zutats[static_cast<std::uint32_t>(nr)];
        z.lieferant = QStringLiteral("Großhandel %1, Lieferung %2").arg(satz).arg(i % 17);
        z.gruppe = QStringLiteral("Warengruppe %1").arg(i % 11);
        // Zero-padded to four digits, so i = 7 gives "0,0007" and i = 1999 gives "0,1999"; the
        // text keeps its length for i up to 9999.
        z.preisjeeinheit = QStringLiteral("0,%1").arg(i, 4, 10, QLatin1Char('0'));
    }
}

// `recipes` recipes of three lines each and `salesEach` sales on consecutive days of 2023.
void addRezepte(Datenbestand& daten, int recipes, int salesEach, const QString& satz) {
    // The ingredients must already be there: with none, the modulo below would divide by zero.
    const int zutaten = static_cast<int>(daten.zutats.count());
    const QDate start(2023, 1, 1);
    for (int r = 0; r < recipes; ++r) {
        const int nr = addRezept(daten, QStringLiteral("Gericht %1 aus Satz %2").arg(r).arg(satz), 4, 12.5 + r, r % 40);
        daten.rezepte[static_cast<std::uint32_t>(nr)].beschreibung =
            QStringLiteral("Zubereitung von Gericht %1:\r\nAlles mischen und garen.").arg(r);
        // Steps of 7 give a recipe three different ingredients: with 60 of them, recipe 19 takes
        // 19, 26 and 33.
        for (int line = 0; line < 3; ++line)
            addZeile(daten, nr, (r + 7 * line) % zutaten, 100 + line, 5 * line);
        for (int s = 0; s < salesEach; ++s) {
            // More than 365 sales run on into the next year. The 400 of fillBusiness end on 4
            // February 2024; 430 would reach saleDay(), which has to stay free.
            const QDate day = start.addDays(s);
            TVerkaufRec& v = addVerkauf(daten, nr, day.year(), day.month(), day.day(), 1 + s % 9);
            // All amounts scale with the portions, so the quota can be constant: 3.25 / 10.5 is
            // about 30.95 percent, and 10.5 - 3.25 leaves 7.25.
            v.umsatznetto = 10.5 * v.portionen;
            v.umsatzbrutto = 12.495 * v.portionen;
            v.wareneinsatz = 3.25 * v.portionen;
            v.wequote = 30.95;
            v.db = 7.25 * v.portionen;
        }
    }
}

} // namespace

void fillDataSetA(Datenbestand& daten) {
    addZutaten(daten, 2000, QStringLiteral("A"));
    addRezepte(daten, 20, 50, QStringLiteral("A"));
    daten.gruppen.SetGruppe(39, QStringLiteral("Letzte Gruppe von A"));
}

void fillDataSetB(Datenbestand& daten) {
    // Fewer ingredients than A but more recipes and sales (30 * 40 = 1200 against 20 * 50 = 1000),
    // so the sets differ in each part.
    addZutaten(daten, 1700, QStringLiteral("B"));
    addRezepte(daten, 30, 40, QStringLiteral("B"));
    daten.gruppen.SetGruppe(39, QStringLiteral("Letzte Gruppe von B"));
    daten.gruppen.SetGruppeWE(39, 27.5);
}

void fillBusiness(Datenbestand& daten) {
    addZutaten(daten, 60, QStringLiteral("Betrieb"));
    addRezepte(daten, 20, 400, QStringLiteral("Betrieb"));
}

} // namespace tw::stress
