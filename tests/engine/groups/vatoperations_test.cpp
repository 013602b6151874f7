// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/groups/vatrates.h"
#include "engine/sales/evaluation.h"
#include "engine/storage/datafile.h"
#include "engine/storage/vathistorysection.h"
#include "engine/text/numbertext.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tw::testing {
namespace {

// Checks how VAT rates that hold from a certain day reach the stored data, the net revenue of
// sales, the evaluation and the undo history. A test fills a Betrieb with a roast and a beer, runs
// operations through it, and then reads back the group table, the history decoded by vatHistoryOf,
// or the serialized bytes. Equal bytes before and after stand for unchanged data. The two sale
// days lie on either side of 1 January 2026, and today lies after both, so a rate typed today can
// be told apart from the rates of the sale days.
const QDate december2025(2025, 12, 15);
const QDate january2026(2026, 1, 15);
const QDate today(2027, 1, 3);

// A roast in "Fleischgerichte" at 17,85 gross, 15,00 net at 19 % and 16,68 at 7 %, and a beer.
void fillRoastAndBeer(Betrieb& betrieb) {
    Datenbestand daten;
    // The last argument is the group, counted from zero: 3 is the group that the undo name calls
    // "Gruppe 4". The roast has to be added first, because netOf90Roasts sells and reads recipe 0.
    addRezept(daten, QStringLiteral("Schweinebraten"), 1, 17.85, 3);
    addRezept(daten, QStringLiteral("Pils"), 1, 4.30, 21);
    betrieb.replaceWith(daten);
}

VatHistory historyOf(const Betrieb& betrieb) {
    return vatHistoryOf(betrieb.daten());
}

// 90 roasts sold on a day, by hand or from the till's file: the net revenue of that day's record.
QString netOf90Roasts(Betrieb& betrieb, QDate day, bool fromTheTill) {
    // Both ways of selling end in a Change, so one check covers them. The till's line finds the
    // recipe by its name, as in "15.12.2025;Schweinebraten;90", the sale by hand by its index 0.
    const Change change =
        fromTheTill
            ? betrieb.run(ImportSales{readSalesImport(
                  QStringLiteral("%1;Schweinebraten;90\n").arg(day.toString(QStringLiteral("dd.MM.yyyy"))).toUtf8(),
                  betrieb.daten())})
            : betrieb.run(RecordSale{0, day, 90});
    // An ASSERT cannot be used in a function that returns a value, so after a refusal the search
    // below still runs.
    EXPECT_FALSE(change.refused()) << change.refusal.toStdString();
    for (const TVerkaufRec& v : betrieb.daten().rezepte[0].verkaeufe) {
        // The record is looked up by its day because the recipe can hold several: the caller sells
        // in December and then in January on the same Betrieb.
        if (v.jahr == day.year() && v.monat == day.month() && v.tag == day.day())
            return numbertext::fixed(v.umsatznetto, 2, german());
    }
    // Without a record for the day the empty text equals none of the expected amounts, so the
    // caller's comparison fails too.
    return {};
}

// A sale is netted at the rate of its day: December 2025 at 19 %, January 2026 at 7 % once the rates of 2026 are
// set; a rate typed without a history holds for every day, as it always did.
TEST(VatRatesByDay, ASaleIsNettedAtTheRateOfItsDay) {
    // The net amount is taken from the whole revenue: 90 × 17.85 = 1606.50, divided by 1.19 gives
    // 1350.00, divided by 1.07 gives 1501.40. Ninety times the rounded 16.68 would be 1501.20.
    const struct {
        const char* name;
        std::function<void(Betrieb&)> rates;
        QString december;
        QString january;
    } cases[] = {
        {"the rates of 2026", [](Betrieb& b) { b.run(vatRatesOf2026()); }, "1350,00", "1501,40"},
        {"the rates of 2026, and 10 % typed in 2027",
         [](Betrieb& b) {
             b.run(vatRatesOf2026());
             // The 10 % start on 3 January 2027, after both sales, so the amounts stay those of
             // the case above.
             b.run(SetGroupVatFrom{3, 10, today});
         },
         "1350,00", "1501,40"},
        {"7 % typed without a history",
         [](Betrieb& b) {
             b.run(SetGroupVatFrom{3, 7, today});
         },
         "1501,40", "1501,40"},
        {"the table's 19 %", [](Betrieb&) {}, "1350,00", "1350,00"},
    };
    for (const bool fromTheTill : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromTheTill ? ", from the till's file" : ", by hand"));
            // A new Betrieb for each case and way of selling keeps rates and sales of one round
            // out of the next.
            Betrieb betrieb;
            fillRoastAndBeer(betrieb);
            c.rates(betrieb);
            EXPECT_EQ(netOf90Roasts(betrieb, december2025, fromTheTill), c.december);
            EXPECT_EQ(netOf90Roasts(betrieb, january2026, fromTheTill), c.january);
        }
    }
}

// The simulation applies today's rate to every sale, also to those of days with another rate.
TEST(VatRatesByDay, TheSimulationKeepsTodaysRate) {
    Betrieb betrieb;
    fillRoastAndBeer(betrieb);
    betrieb.run(vatRatesOf2026());
    betrieb.run(RecordSale{0, december2025, 90});
    const auto netInDecember = [&](bool simulation) {
        const std::optional<TextTable> table =
            auswertungsTabelle(betrieb.daten(), QDate(2025, 12, 1), QDate(2025, 12, 31), 0, simulation, german());
        // No table gives an empty text, which fails the comparison instead of reading an empty
        // optional.
        return table ? table->rows.at(0).at(AuswertungSpalte::ErsterMonat) : QString();
    };
    EXPECT_EQ(netInDecember(false), "1350,00");
    // The same December sale at today's 7 %: 1606.50 / 1.07.
    EXPECT_EQ(netInDecember(true), "1501,40");
}

TEST(VatRatesOf2026, SetsFoodTo7AndDrinksTo19AndKeepsTheEarlierRates) {
    Betrieb betrieb;
    fillRoastAndBeer(betrieb);
    // Two groups leave the table's 19 % first, so the history below has to take its starting rates
    // from the table and cannot assume 19 for all.
    betrieb.run(SetGroupVatFrom{21, 20, today});
    betrieb.run(SetGroupVatFrom{5, 10, today});
    const QByteArray before = serializeDatenbestand(betrieb.daten());
    ASSERT_TRUE(betrieb.daten().extensions.isEmpty()) << "typed rates make no history before there is one";

    ASSERT_FALSE(betrieb.run(vatRatesOf2026()).refused());
    EXPECT_EQ(betrieb.history().undoName(), "Steuersätze ab 2026");
    const Gruppentabelle& gruppen = betrieb.daten().gruppen;
    // Groups 0 to 19 are food, those from 20 on are drinks.
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        EXPECT_EQ(gruppen.GetGruppeMwst(nr), nr < 20 ? 7 : 19) << nr;
    EXPECT_FALSE(foodGroupsAtStandardRate(gruppen));

    const VatHistory history = historyOf(betrieb);
    const QDate from2026(2026, 1, 1);
    // The first number is the rate before any dated change, the list holds the changes: 19 % up to
    // 31 December 2025, 7 % from the next day.
    EXPECT_EQ(history.of(0), (GroupVatHistory{19, {{from2026, 7}}}));
    EXPECT_EQ(history.of(5), (GroupVatHistory{10, {{from2026, 7}}})) << "its rate until then";
    EXPECT_EQ(history.of(21), (GroupVatHistory{20, {{from2026, 19}}}));
    // Group 20 had 19 % and gets 19 %, so no entry is made for it.
    EXPECT_EQ(history.of(20), std::nullopt) << "a drink at 19 % all along";

    ASSERT_FALSE(betrieb.run(vatRatesOf2026()).refused());
    EXPECT_EQ(historyOf(betrieb), history) << "setting them twice is setting them once";
    // Two steps for the typed rates, which belong to different groups and are not merged, and one
    // for the rates of 2026.
    EXPECT_EQ(betrieb.history().size(), 3u) << "the second time changed nothing";

    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), before) << "undone, the file has no block again";
}

TEST(SetGroupVatFrom, ATypedRateHoldsFromItsDayOnceThereIsAHistory) {
    Betrieb betrieb;
    fillRoastAndBeer(betrieb);
    betrieb.run(vatRatesOf2026());
    const QByteArray after2026 = serializeDatenbestand(betrieb.daten());
    const std::size_t steps = betrieb.history().size();

    // Typed as "1", "10": one step.
    betrieb.run(SetGroupVatFrom{3, 1, today});
    betrieb.run(SetGroupVatFrom{3, 10, today});
    // Rates typed one after the other for the same group and day share a step, so one undo takes
    // back the whole entry.
    EXPECT_EQ(betrieb.history().size(), steps + 1);
    EXPECT_EQ(betrieb.history().undoName(), "MwSt-Satz von Gruppe 4 ändern");
    EXPECT_EQ(betrieb.daten().gruppen.GetGruppeMwst(3), 10);
    const VatHistory history = historyOf(betrieb);
    EXPECT_EQ(history.rateOn(3, QDate(2025, 12, 31)), 19);
    // 2 January 2027 is the last day at 7 %. The 1 % typed in between left no trace, since the 10
    // % start on the same day.
    EXPECT_EQ(history.rateOn(3, today.addDays(-1)), 7);
    EXPECT_EQ(history.rateOn(3, today), 10);

    // Typed back to 7 on the same day: nothing is left to take back.
    betrieb.run(SetGroupVatFrom{3, 7, today});
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), after2026);
    // The merged step ends where it began and is dropped, so there is no undo step without an
    // effect.
    EXPECT_EQ(betrieb.history().size(), steps);

    betrieb.run(SetGroupVatFrom{3, 10, today});
    ASSERT_FALSE(betrieb.undo().refused());
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), after2026);
}

TEST(SetGroupVatFrom, RefusesWhatTheWindowCannotType) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<Change(Betrieb&)> run;
        QString refusal;
    } refusals[] = {
        {"no group",
         [](Betrieb& b) {
             return b.run(SetGroupVatFrom{40, 7, today});
         },
         QStringLiteral("Diese Rezeptgruppe gibt es nicht.")},
        {"no number",
         [nan](Betrieb& b) {
             return b.run(SetGroupVatFrom{3, nan, today});
         },
         QStringLiteral("Der MwSt-Satz muss eine Zahl sein.")},
        {"no day",
         [](Betrieb& b) {
             return b.run(SetGroupVatFrom{3, 7, QDate()});
         },
         QStringLiteral("Der MwSt-Satz braucht einen Tag, ab dem er gilt.")},
        {"a day beyond the program's",
         [](Betrieb& b) {
             // This date is valid for QDate, so the refusal has to come from the program's own
             // limit.
             return b.run(SetVatRatesFrom{QDate(2200, 1, 1), {}});
         },
         QStringLiteral("Die Steuersätze brauchen einen Tag, ab dem sie gelten.")},
        {"rates that are no numbers",
         [nan](Betrieb& b) {
             SetVatRatesFrom op = vatRatesOf2026();
             // Only the last rate is spoilt, so a check that stops at the first ones would miss
             // it.
             op.rates.back() = nan;
             return b.run(op);
         },
         QStringLiteral("Der MwSt-Satz muss eine Zahl sein.")},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        Betrieb betrieb;
        fillRoastAndBeer(betrieb);
        const QByteArray before = serializeDatenbestand(betrieb.daten());
        EXPECT_EQ(r.run(betrieb).refusal, r.refusal);
        // A refused operation leaves neither changed data nor an undo step.
        EXPECT_EQ(serializeDatenbestand(betrieb.daten()), before);
        EXPECT_EQ(betrieb.history().size(), 0u);
    }
}

// "Neu" keeps the groups and the rates they had on earlier days; other sections go.
TEST(VatRatesOf2026, NeuKeepsTheHistoryWithTheGroups) {
    Betrieb betrieb;
    fillRoastAndBeer(betrieb);
    betrieb.run(vatRatesOf2026());
    const VatHistory history = historyOf(betrieb);
    Datenbestand daten;
    // Writing and reading back gives a second set of data, history included, to which another
    // section can be added.
    ASSERT_TRUE(parseDatenbestand(serializeDatenbestand(betrieb.daten()), daten).ok());
    daten.extensions.put(SectionTag("LATR"), "abc");
    betrieb.replaceWith(daten);

    betrieb.clear();
    EXPECT_EQ(historyOf(betrieb), history);
    // The one section left is the VAT history; the "LATR" section is gone.
    EXPECT_EQ(betrieb.daten().extensions.all().size(), 1);
}

} // namespace
} // namespace tw::testing
