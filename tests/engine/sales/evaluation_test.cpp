// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/evaluation.h"

#include "engine/costing/listfigures.h"
#include "engine/sales/salesrecording.h"
#include "engine/text/numbertext.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;
using testing::german;

// Checks the evaluation table, which has a row per group selector, a column per month and in each
// cell one key figure over the sales of that month. Tests fill a Datenbestand, build the table
// through tabelle and compare cells as text or, through zahl, as numbers. The figures come from
// the amounts stored with each sale or, in simulation, from today's price, VAT rate and portion
// cost. The last test works out each cell a second time with zelleEinzeln. The enumerators are
// passed as plain key figure numbers, so their order must match the engine's.
enum { UmsatzNetto, UmsatzBrutto, Wareneinsatz, Wareneinsatzquote, Deckungsbeitrag };
// Row numbers of the table: three sum rows come first, so group g is in row ErsteGruppe + g and
// the last group, 39, in row 42.
enum { Alle, AlleSpeisen, AlleGetraenke, ErsteGruppe };

QStringList captions(const TextTable& t) {
    QStringList result;
    for (const TableColumn& c : t.columns)
        result << c.caption;
    return result;
}

// Expects a table and records a failure if there is none. ASSERT_TRUE cannot be used here because
// it returns without a value, so an empty table is handed back instead.
TextTable tabelle(const Datenbestand& daten, QDate start, QDate ende, int kennzahl, bool simulation = false) {
    const std::optional<TextTable> t = auswertungsTabelle(daten, start, ende, kennzahl, simulation, german());
    EXPECT_TRUE(t.has_value());
    return t.value_or(TextTable{});
}

// Reads a cell back with the locale it was written in. Text that is no number becomes NaN, which
// equals nothing, so an EXPECT_EQ on it fails instead of passing as zero.
double zahl(const QString& zelle) {
    return numbertext::read(zelle, german()).value_or(std::nan(""));
}

TEST(Evaluation, MonthColumnsCoverWholeMonthsOfTheRange) {
    Datenbestand daten;
    const int r = addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
    // The sales of 1000 lie just outside the range, on the day before, the day after and in the
    // same month of another year. One of them leaking in would dwarf the 1 and 2 that belong
    // there.
    addVerkauf(daten, r, 2024, 2, 29).umsatzbrutto = 1000;
    addVerkauf(daten, r, 2024, 3, 1).umsatzbrutto = 1;
    addVerkauf(daten, r, 2024, 4, 30).umsatzbrutto = 2;
    addVerkauf(daten, r, 2024, 5, 1).umsatzbrutto = 1000;
    addVerkauf(daten, r, 2023, 3, 10).umsatzbrutto = 1000;

    // The range starts on 15 March and ends on 2 April, yet the sales of 1 March and 30 April
    // count because both months are taken whole.
    const TextTable t = tabelle(daten, QDate(2024, 3, 15), QDate(2024, 4, 2), UmsatzBrutto);
    EXPECT_EQ(captions(t), (QStringList{"Name", "März", "April"}));
    EXPECT_EQ(t.columns[0].width, 150);
    EXPECT_EQ(t.columns[1].width, 50);
    EXPECT_EQ(t.columns[2].width, 50);
    EXPECT_EQ(t.rows[Alle], (QStringList{"Alle", "1,00", "2,00"}));
}

TEST(Evaluation, RangesAcrossTheYearEnd) {
    Datenbestand daten;
    const int r = addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
    addVerkauf(daten, r, 2023, 1, 20).umsatzbrutto = 1;
    addVerkauf(daten, r, 2024, 1, 20).umsatzbrutto = 2;

    EXPECT_EQ(captions(tabelle(daten, QDate(2023, 12, 10), QDate(2024, 2, 5), UmsatzBrutto)),
              (QStringList{"Name", "Dez.", "Jan.", "Feb."}));

    const TextTable lang = tabelle(daten, QDate(2023, 1, 1), QDate(2024, 2, 1), UmsatzBrutto);
    // More than twelve months would repeat month names, so every month carries its year.
    EXPECT_EQ(captions(lang),
              (QStringList{"Name", "Jan. 23", "Feb. 23", "März 23", "April 23", "Mai 23", "Juni 23", "Juli 23",
                           "Aug. 23", "Sep. 23", "Okt. 23", "Nov. 23", "Dez. 23", "Jan. 24", "Feb. 24"}));
    // March 2023 is column 1, so the twelfth and last month, February 2024, is column 12. At
    // exactly twelve months the captions still go without a year.
    EXPECT_EQ(captions(tabelle(daten, QDate(2023, 3, 1), QDate(2024, 2, 29), UmsatzBrutto)).value(12), "Feb.")
        << "twelve months name no month twice";
    // The two Januaries must stay apart: 2023 is in column 1, 2024 twelve columns later.
    EXPECT_EQ(lang.rows[Alle][1], "1,00");
    EXPECT_EQ(lang.rows[Alle][13], "2,00");

    EXPECT_EQ(captions(tabelle(daten, QDate(2024, 1, 31), QDate(2024, 1, 31), UmsatzBrutto)),
              (QStringList{"Name", "Jan."}));
}

TEST(Evaluation, DescriptionNamesKeyFigureWholeMonthsAndMode) {
    EXPECT_EQ(auswertungsBeschreibung(0, QDate(2024, 1, 15), QDate(2024, 12, 3), false, german()),
              u"Umsatz netto · 01.01.2024–31.12.2024 · Originaldaten");
    // The description accepts a start after the end within one month: both dates widen to the
    // whole month, which in the leap year 2024 ends on the 29th.
    EXPECT_EQ(auswertungsBeschreibung(3, QDate(2024, 2, 29), QDate(2024, 2, 1), true, german()),
              u"Wareneinsatzquote · 01.02.2024–29.02.2024 · aktuelle Einstellungen");
    EXPECT_EQ(kennzahlEinheit(3), u"%");
    EXPECT_EQ(kennzahlEinheit(4), u"€");
}

TEST(Evaluation, StartAfterEndGivesNoTable) {
    Datenbestand daten;
    // The days themselves are compared, so 15 to 14 March is refused although both lie in the same
    // whole month.
    EXPECT_FALSE(auswertungsTabelle(daten, QDate(2024, 3, 15), QDate(2024, 3, 14), 0, false, german()));
    EXPECT_FALSE(auswertungsTabelle(daten, QDate(), QDate(2024, 3, 14), 0, false, german()));
    // Both dates are valid, but the range would need more than a billion month columns, so it
    // gives no table either.
    EXPECT_FALSE(auswertungsTabelle(daten, QDate(1, 1, 1), QDate(100000000, 1, 1), 0, false, german()));
}

TEST(Evaluation, RowsAreTheGroupSelectorsWithCurrentNames) {
    Datenbestand daten;
    daten.gruppen.SetGruppe(5, QStringLiteral("Pasta"));
    daten.gruppen.SetGruppe(8, QString());
    const TextTable t = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 1, 1), UmsatzNetto);
    // Three sum rows and 40 groups. The check has to stop the test on failure because the lines
    // below index the rows directly.
    ASSERT_EQ(t.rows.size(), 43);
    EXPECT_EQ(t.rows[Alle][0], "Alle");
    EXPECT_EQ(t.rows[AlleSpeisen][0], "Alle Speisen");
    EXPECT_EQ(t.rows[AlleGetraenke][0], "Alle Getränke");
    EXPECT_EQ(t.rows[ErsteGruppe + 5][0], "Pasta");
    EXPECT_EQ(t.rows[ErsteGruppe + 8][0], "Speisen 9");
    EXPECT_EQ(t.rows[ErsteGruppe + 39][0], daten.gruppen.GetGruppe(39));
    // Without any recipe the rows are still there, each with a zero for the single month.
    for (const QStringList& row : t.rows)
        EXPECT_EQ(row.mid(1), QStringList{"0,00"}) << row[0].toStdString();
}

// Recipes in food and drink groups with sales in two months; amounts are whole quarters so sums are exact.
struct EvaluationSums : ::testing::Test {
    Datenbestand daten;
    void SetUp() override {
        // Both ends of the food groups (0 and 19) and of the drink groups (20 and 39) occur, and
        // group 0 occurs twice so that one group row has to add up several recipes.
        const int gruppen[] = {0, 0, 3, 19, 20, 26, 39};
        for (int i = 0; i < 7; ++i) {
            const int r = addRezept(daten, QStringLiteral("R%1").arg(i), 1, 1, gruppen[i]);
            for (int monat = 1; monat <= 2; ++monat) {
                TVerkaufRec& v = addVerkauf(daten, r, 2024, monat, 10 + i);
                v.umsatznetto = 10.25 * (i + 1) * monat;
                v.umsatzbrutto = 12.5 * (i + 1) + monat;
                v.wareneinsatz = 3.75 * (i + 1);
                // Margins also turn negative: for i = 3 in month 2 it is 6.5 - 13.5 = -7, so sums
                // with mixed signs are covered.
                v.db = 6.5 - 2.25 * i * monat;
            }
        }
    }
};

TEST_F(EvaluationSums, FoodAndDrinkRowsAddUpToAll) {
    // The ratio is left out because ratios of groups do not add up. The other figures are
    // multiples of a quarter, which two decimals show in full, so the numbers read back from the
    // cells can be compared exactly.
    for (const int k : {UmsatzNetto, UmsatzBrutto, Wareneinsatz, Deckungsbeitrag}) {
        const TextTable t = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 2, 1), k);
        for (int spalte = 1; spalte <= 2; ++spalte) {
            double gruppenSumme = 0;
            for (int g = 0; g < 20; ++g)
                gruppenSumme += zahl(t.rows[ErsteGruppe + g][spalte]);
            const double speisen = zahl(t.rows[AlleSpeisen][spalte]);
            // Guards against a table of zeros, which would pass the two sums below.
            EXPECT_NE(speisen, 0) << k;
            EXPECT_EQ(gruppenSumme, speisen) << k;
            EXPECT_EQ(speisen + zahl(t.rows[AlleGetraenke][spalte]), zahl(t.rows[Alle][spalte])) << k;
        }
    }
}

TEST_F(EvaluationSums, GroupsOutsideTheTableCountOnlyInTheSums) {
    // Group -1 is below 20 and counts as food, 45 is above and counts as drink, though neither has
    // a row of its own.
    const int negativ = addRezept(daten, QStringLiteral("kaputt"), 1, 1, -1);
    const int zuGross = addRezept(daten, QStringLiteral("kaputt"), 1, 1, 45);
    addVerkauf(daten, negativ, 2024, 1, 1).umsatzbrutto = 1000;
    addVerkauf(daten, zuGross, 2024, 1, 1).umsatzbrutto = 2000;
    // The same table is built with and without the two recipes' sales, so the differences show
    // just what these sales add, apart from the fixture's own amounts.
    const TextTable vorher = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 1, 1), UmsatzBrutto);
    daten.rezepte[static_cast<std::uint32_t>(negativ)].verkaeufe.Clear();
    daten.rezepte[static_cast<std::uint32_t>(zuGross)].verkaeufe.Clear();
    const TextTable ohne = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 1, 1), UmsatzBrutto);

    EXPECT_EQ(zahl(vorher.rows[Alle][1]) - zahl(ohne.rows[Alle][1]), 3000);
    EXPECT_EQ(zahl(vorher.rows[AlleSpeisen][1]) - zahl(ohne.rows[AlleSpeisen][1]), 1000);
    EXPECT_EQ(zahl(vorher.rows[AlleGetraenke][1]) - zahl(ohne.rows[AlleGetraenke][1]), 2000);
    EXPECT_EQ(vorher.rows.mid(ErsteGruppe), ohne.rows.mid(ErsteGruppe));
}

TEST(Evaluation, RatioIsTheRatioOfTheMonthsTotals) {
    Datenbestand daten;
    const int r = addRezept(daten, QStringLiteral("Suppe"), 1, 5, 4);
    // March has 50 cost on 400 net, so 12.50 %. The mean of the two stored quotas would be 15,
    // which tells the two ways of calculating apart.
    TVerkaufRec& a = addVerkauf(daten, r, 2024, 3, 1);
    a.umsatznetto = 100;
    a.wareneinsatz = 20;
    a.wequote = 20;
    TVerkaufRec& b = addVerkauf(daten, r, 2024, 3, 2);
    b.umsatznetto = 300;
    b.wareneinsatz = 30;
    b.wequote = 10;
    // April has a cost but no net sales; the ratio is then 0 rather than a division by zero.
    TVerkaufRec& ohneUmsatz = addVerkauf(daten, r, 2024, 4, 2);
    ohneUmsatz.wareneinsatz = 30;

    const TextTable t = tabelle(daten, QDate(2024, 2, 1), QDate(2024, 4, 1), Wareneinsatzquote);
    EXPECT_EQ(t.rows[Alle], (QStringList{"Alle", "0,00", "12,50", "0,00"}));
    EXPECT_EQ(t.rows[ErsteGruppe + 4].mid(1), (QStringList{"0,00", "12,50", "0,00"}));
    EXPECT_EQ(t.rows[AlleGetraenke].mid(1), (QStringList{"0,00", "0,00", "0,00"}));
}

TEST(Evaluation, UnknownKeyFigureGivesZeroEverywhere) {
    Datenbestand daten;
    const int r = addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
    addVerkauf(daten, r, 2024, 3, 1).umsatznetto = 100;
    for (const bool simulation : {false, true}) {
        // The values next to the valid key figures 0 to 4, tried in both modes.
        for (const int k : {-1, 5}) {
            const TextTable t = tabelle(daten, QDate(2024, 3, 1), QDate(2024, 3, 1), k, simulation);
            for (const QStringList& row : t.rows)
                EXPECT_EQ(row[1], "0,00") << k;
        }
    }
}

// Sales recorded through the program in three months, of recipes with weight loss and several recordings a day.
struct EvaluationModes : ::testing::Test {
    Datenbestand daten;
    int suppe = 0;
    int bier = 0;
    void SetUp() override {
        const int mehl = addZutat(daten, QStringLiteral("Mehl"), 1.29, 1);
        const int malz = addZutat(daten, QStringLiteral("Malz"), 0.83, 0.5);
        suppe = addRezept(daten, QStringLiteral("Suppe"), 4, 6.90, 0);
        addZeile(daten, suppe, mehl, 0.7, 12);
        bier = addRezept(daten, QStringLiteral("Bier"), 1, 3.85, 21);
        addZeile(daten, bier, malz, 0.2);
        // The rate has to be set before the sales below, since recordSale stores amounts worked
        // out from the settings of that moment.
        daten.gruppen.SetGruppeMwst(21, 7);
        for (int i = 0; i < 12; ++i) {
            // The days run from 3 January to 22 March 2024, so all lie in the quarter the tests
            // ask for. The shift for beer can cross a month end: for i = 4 the soup is sold on 31
            // January and the beer on 1 February.
            const QDate tag = QDate(2024, 1, 3).addDays(i * 7);
            recordSale(daten, suppe, tag, 3 + i);
            recordSale(daten, suppe, tag, 2);
            recordSale(daten, bier, tag.addDays(i % 3), 7 * i + 1);
        }
    }
};

TEST_F(EvaluationModes, SimulationWithUnchangedSettingsEqualsOriginal) {
    for (int k = UmsatzNetto; k <= Deckungsbeitrag; ++k) {
        const TextTable original = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 3, 31), k, false);
        EXPECT_EQ(tabelle(daten, QDate(2024, 1, 1), QDate(2024, 3, 31), k, true).rows, original.rows) << k;
        // Equal tables prove little if both are empty, so each key figure must have a value in
        // January.
        EXPECT_NE(original.rows[Alle][1], "0,00") << k;
    }
}

TEST_F(EvaluationModes, SimulationAppliesTodaysPriceToPastSales) {
    const TextTable vorher = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 3, 31), UmsatzBrutto, false);
    daten.rezepte[static_cast<std::uint32_t>(suppe)].vkbrutto = 2 * 6.90;

    // Amounts stored with a sale do not follow the recipe's price, so the table of original data
    // stays the same.
    EXPECT_EQ(tabelle(daten, QDate(2024, 1, 1), QDate(2024, 3, 31), UmsatzBrutto, false).rows, vorher.rows);
    const TextTable simuliert = tabelle(daten, QDate(2024, 1, 1), QDate(2024, 3, 31), UmsatzBrutto, true);
    for (int spalte = 1; spalte <= 3; ++spalte) {
        // Portions times 6.90 has at most two decimals, so the cells lose nothing by rounding and
        // doubling the price doubles them.
        EXPECT_DOUBLE_EQ(zahl(simuliert.rows[ErsteGruppe][spalte]), 2 * zahl(vorher.rows[ErsteGruppe][spalte]));
        EXPECT_EQ(simuliert.rows[AlleGetraenke][spalte], vorher.rows[AlleGetraenke][spalte]);
    }
}

TEST_F(EvaluationModes, SimulationWithVatOfMinusHundredKeepsOnlyGrossAndCost) {
    // Net is gross * 100 / (rate + 100), which has no value at -100. The figures built on net then
    // show zero, while gross and cost do not need the rate and remain.
    daten.gruppen.SetGruppeMwst(0, -100);
    daten.rezepte[static_cast<std::uint32_t>(bier)].gruppe = 1;
    const auto zelle = [&](int k) {
        return tabelle(daten, QDate(2024, 2, 1), QDate(2024, 2, 1), k, true).rows[ErsteGruppe][1];
    };
    EXPECT_EQ(zelle(UmsatzNetto), "0,00");
    EXPECT_EQ(zelle(Wareneinsatzquote), "0,00");
    EXPECT_EQ(zelle(Deckungsbeitrag), "0,00");
    EXPECT_NE(zelle(UmsatzBrutto), "0,00");
    EXPECT_NE(zelle(Wareneinsatz), "0,00");
    // A recipe moved to another group counts there with all its past sales.
    EXPECT_NE(tabelle(daten, QDate(2024, 2, 1), QDate(2024, 2, 1), UmsatzBrutto).rows[ErsteGruppe + 1][1], "0,00");
    EXPECT_EQ(tabelle(daten, QDate(2024, 2, 1), QDate(2024, 2, 1), UmsatzBrutto).rows[AlleGetraenke][1], "0,00");
}

// The figure of one cell summed by walking every recipe and every sales record for that cell alone.
double zelleEinzeln(const Datenbestand& daten, int zeile, int jahr, int monat, int k, bool simulation) {
    double s = 0;
    double w = 0;
    for (const TRezeptRec& r : daten.rezepte) {
        const int g = r.gruppe;
        // A group outside the table, such as -2 or 41, matches the sum rows but no group row that
        // is asked for.
        if (!(zeile == Alle || (zeile == AlleSpeisen && g < 20) || (zeile == AlleGetraenke && g >= 20) ||
              (zeile >= ErsteGruppe && g == zeile - ErsteGruppe)))
            continue;
        for (const TVerkaufRec& v : r.verkaeufe) {
            if (v.jahr != jahr || v.monat != monat)
                continue;
            const double p = v.portionen;
            const double mwst = daten.gruppen.GetGruppeMwst(g);
            const double c = portionswareneinsatz(daten, r);
            // At a rate of -100 this divides by zero, which for doubles gives infinity or NaN; the
            // condition on geht below keeps that value out of the sum.
            const double netto = (p * r.vkbrutto * 100) / (mwst + 100);
            const bool geht = mwst + 100 != 0;
            // The first index is the mode, the second the key figure. In the ratio's place stands
            // net, because for the ratio s collects the denominator and w the cost.
            const double werte[2][5] = {{v.umsatznetto, v.umsatzbrutto, v.wareneinsatz, v.umsatznetto, v.db},
                                        {netto, p * r.vkbrutto, p * c, netto, netto - p * c}};
            if (!simulation || geht || k == UmsatzBrutto || k == Wareneinsatz)
                s += werte[simulation][k];
            // Unlike net, the cost is added even at a rate of -100, so in a sum row such sales
            // raise the ratio.
            if (k == Wareneinsatzquote)
                w += simulation ? p * c : v.wareneinsatz;
        }
    }
    if (k == Wareneinsatzquote)
        return s == 0 ? 0 : 100 * w / s;
    return s;
}

TEST(Evaluation, EveryCellEqualsItsOwnWalkOverAllSales) {
    Datenbestand daten;
    // A fixed seed and unsigned arithmetic, which wraps around by definition, give the same
    // sequence on each run. The lowest bits of such a generator repeat quickly, so they are
    // shifted out.
    std::uint32_t zufall = 12345;
    const auto naechste = [&zufall](std::uint32_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 8) % n;
    };
    for (int z = 0; z < 5; ++z)
        addZutat(daten, QStringLiteral("Z%1").arg(z), 0.37 * (z + 1), z == 4 ? 0 : 1.5);
    daten.gruppen.SetGruppeMwst(7, -100);
    for (int i = 0; i < 30; ++i) {
        // Recipes 0, 7, 14, 21 and 28 go to group 7 with its rate of -100. The others get -2 to
        // 41, which includes groups outside the table on both sides.
        const int gruppe = i % 7 == 0 ? 7 : static_cast<int>(naechste(44)) - 2;
        const int r = addRezept(daten, QStringLiteral("R%1").arg(i), naechste(4), 0.7 * naechste(30), gruppe);
        for (int l = 0; l < 3; ++l)
            addZeile(daten, r, static_cast<int>(naechste(6)), 0.3 * naechste(5), 10);
        for (int s = 0; s < 40; ++s) {
            // Months run from 0 to 13, so some records carry a month that does not exist and must
            // not show up in any column.
            TVerkaufRec& v = addVerkauf(daten, r, 2023 + static_cast<int>(naechste(2)), static_cast<int>(naechste(14)),
                                        1, static_cast<int>(naechste(9)));
            v.umsatznetto = 1.1 * naechste(100);
            v.umsatzbrutto = 1.3 * naechste(100);
            v.wareneinsatz = 0.9 * naechste(50);
            v.db = 1.7 * naechste(100) - 50;
        }
    }
    const QDate start(2023, 11, 20);
    const QDate ende(2024, 3, 2);
    for (const bool simulation : {false, true}) {
        for (int k = UmsatzNetto; k <= Deckungsbeitrag; ++k) {
            const TextTable t = tabelle(daten, start, ende, k, simulation);
            for (int zeile = 0; zeile < 43; ++zeile) {
                int spalte = 1;
                // Steps from the first of each month. Stepping from 20 November would reach 20
                // March, after the end on 2 March, and lose the March column.
                for (QDate m(start.year(), start.month(), 1); m <= ende; m = m.addMonths(1), ++spalte) {
                    const double erwartet = zelleEinzeln(daten, zeile, m.year(), m.month(), k, simulation);
                    EXPECT_EQ(t.rows[zeile][spalte].toStdString(),
                              numbertext::fixed(erwartet, 2, german()).toStdString())
                        << simulation << " k " << k << " row " << zeile << " month " << spalte;
                }
            }
        }
    }
}

} // namespace
} // namespace tw
