// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/catalogue/lists.h"
#include "engine/csv/csvexport.h"
#include "engine/sales/marginvariance.h"
#include "engine/sales/menuanalysis.h"
#include "engine/tables/sorting.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

namespace tw::testing {
namespace {

// Checks the CSV files written by the tool's export command, list by list. The fixtures fill a
// Datenbestand in memory, add sales where needed and write it to a data file; exportList runs the
// tool on it, and the tests read the result back through csvRows. Some tests also build the same
// table with the engine and compare the bytes, which ties the command to the engine's own export,
// while literal names and figures pin the order and the sums.
QStringList column(const QList<QStringList>& rows, int index) {
    QStringList cells;
    // Row 0 holds the captions. value() gives an empty string where a row is too short, so a
    // malformed file shows up as a mismatch and not as an access out of range.
    for (qsizetype i = 1; i < rows.size(); ++i)
        cells.append(rows[i].value(index));
    return cells;
}

class CliExport : public ::testing::Test {
protected:
    // `path` must be set before the call, by SetUp or by the test itself. Successful runs write to
    // the same `out`, so read a result before exporting the next one. The fixed locale keeps the
    // decimal comma independent of the machine.
    CliResult exportList(const QString& list, const QStringList& options) {
        return runTool(QStringList{QStringLiteral("export"), list, path, out, QStringLiteral("--locale"),
                                   QStringLiteral("de_DE")} +
                       options);
    }
    QTemporaryDir dir;
    QString path;
    // Uses `dir` in its initializer, so `dir` has to stay declared above it.
    QString out = dir.filePath(QStringLiteral("liste.csv"));
};

class CliExportIngredients : public CliExport {
protected:
    void SetUp() override {
        // Total price and price per kg order the three differently: the totals are 8, 1 and 3, the
        // prices per kg 8 / 10 = 0.80, 1 / 1 = 1.00 and 3 / 0.25 = 12.00. A sort by the wrong
        // column is therefore noticed.
        addZutat(daten, QStringLiteral("Mehl"), 8.00, 10, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Zucker"), 1.00, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 3.00, 0.25, QStringLiteral("kg"));
        path = writeDataFile(daten, dir);
    }
    Datenbestand daten;
};

TEST_F(CliExportIngredients, WritesTheEngineCsvOfTheListInItsStartOrder) {
    const CliResult result = exportList(QStringLiteral("ingredients"), {});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.isEmpty());
    const TextTable table = zutatenTabelle(daten, german());
    EXPECT_EQ(fileBytes(out), csvText(table, sortedOrder(table, SortState{}, german())));
    // The names are spelled out because the comparison above takes its order from the engine and
    // would not notice a change there.
    EXPECT_EQ(column(csvRows(out), 0), (QStringList{"Butter", "Mehl", "Zucker"}));
}

TEST_F(CliExportIngredients, SortIsOneHeaderClickAndReverseASecondOne) {
    struct Case {
        QStringList options;
        QStringList names;
    };
    // The first click on a new column sorts downwards: column 4 gives the totals 8, 3, 1 and
    // column 7 the prices per kg 12, 1, 0.80. Column 0 is already sorted upwards at the start, so
    // its first click turns the names around and --reverse brings the start order back.
    const Case cases[] = {
        {{QStringLiteral("--sort"), QStringLiteral("4")}, {"Mehl", "Butter", "Zucker"}},
        {{QStringLiteral("--sort"), QStringLiteral("4"), QStringLiteral("--reverse")}, {"Zucker", "Butter", "Mehl"}},
        {{QStringLiteral("--sort"), QStringLiteral("0")}, {"Zucker", "Mehl", "Butter"}},
        {{QStringLiteral("--sort"), QStringLiteral("0"), QStringLiteral("--reverse")}, {"Butter", "Mehl", "Zucker"}},
        {{QStringLiteral("--sort"), QStringLiteral("7")}, {"Butter", "Zucker", "Mehl"}},
    };
    for (const Case& c : cases) {
        const CliResult result = exportList(QStringLiteral("ingredients"), c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(column(csvRows(out), 0), c.names) << c.options.join(' ').toStdString();
    }
}

class CliExportRecipes : public CliExport {
protected:
    void SetUp() override {
        fillCostingExample(daten);
        // Recipe 0 sells 3 portions on the day under test, 2 later in the same month and 7 on the
        // same day a year earlier, so the sums for day, month and year can be told apart from a
        // sum over everything.
        addVerkauf(daten, 0, 2024, 3, 5, 3).umsatzbrutto = 29.70;
        addVerkauf(daten, 0, 2024, 3, 20, 2);
        addVerkauf(daten, 0, 2023, 3, 5, 7);
        addVerkauf(daten, 1, today.year(), today.month(), today.day(), 4);
        path = writeDataFile(daten, dir);
    }
    Datenbestand daten;
    QDate today = QDate::currentDate();
};

TEST_F(CliExportRecipes, TheFilterChoosesTheRecipesOfBothLists) {
    struct Case {
        const char* filter;
        QStringList names;
    };
    // 1 keeps the recipe of group 0 and 2 that of group 20. The values from 3 on shown here are
    // the group plus 3: 3 is group 0, 23 is group 20, and 4 is group 1, which has no recipe and
    // leaves just the captions.
    const Case cases[] = {
        {"0", {"Filet in Rotwein", "Wasser"}}, {"1", {"Filet in Rotwein"}}, {"2", {"Wasser"}},
        {"3", {"Filet in Rotwein"}},           {"23", {"Wasser"}},          {"4", {}},
    };
    for (const QString& list : {QStringLiteral("recipes"), QStringLiteral("sales")}) {
        for (const Case& c : cases) {
            const CliResult result = exportList(list, {QStringLiteral("--filter"), QLatin1String(c.filter)});
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(column(csvRows(out), 0), c.names) << list.toStdString() << " " << c.filter;
        }
    }
}

TEST_F(CliExportRecipes, RecipeListShowsTheUnroundedPurchaseCost) {
    ASSERT_EQ(exportList(QStringLiteral("recipes"), {}).exitCode, 0);
    const QList<QStringList> rows = csvRows(out);
    EXPECT_EQ(rows[0].value(2), QStringLiteral("EK Preis"));
    // (250 / 0.75 * 0.01 + 4.99 / 6) / 2 = 2.0825, whereas the calc command rounds the line costs
    // first and shows 2.0800.
    EXPECT_EQ(rows[1].value(2), QStringLiteral("2,0825"));
}

TEST_F(CliExportRecipes, SalesListSumsTheDayItsMonthAndYear) {
    ASSERT_EQ(exportList(QStringLiteral("sales"), {QStringLiteral("--day"), QStringLiteral("2024-03-05")}).exitCode, 0);
    const QList<QStringList> rows = csvRows(out);
    // The captions and both recipes: a recipe without sales on that day keeps its row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"Filet in Rotwein", "29,70", "3", "0,00"}));
    // Columns 2, 5 and 8 hold the portions of the day, the month and the year. The month gives 3 +
    // 2 = 5, and so does the year, because the 7 portions of 2023 stay out.
    EXPECT_EQ(rows[1][5], QStringLiteral("5"));
    EXPECT_EQ(rows[1][8], QStringLiteral("5"));
}

TEST_F(CliExportRecipes, SalesListShowsTodayWithoutADay) {
    ASSERT_EQ(exportList(QStringLiteral("sales"), {}).exitCode, 0);
    const QList<QStringList> rows = csvRows(out);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].value(0), QStringLiteral("Wasser"));
    EXPECT_EQ(rows[2].value(2), QStringLiteral("4"));
}

class CliExportEvaluation : public CliExport {
protected:
    void SetUp() override {
        fillCostingExample(daten);
        // The sales lie on the first of March, the last of April and the first of May, while the
        // tested range runs from 15 March to 2 April. March and April must still count in full,
        // and May must not appear.
        TVerkaufRec& march = addVerkauf(daten, 0, 2024, 3, 1, 2);
        march.umsatznetto = 16.64;
        march.umsatzbrutto = 19.80;
        addVerkauf(daten, 0, 2024, 4, 30, 1).umsatzbrutto = 9.90;
        addVerkauf(daten, 0, 2024, 5, 1, 1).umsatzbrutto = 9.90;
        // Raised after the sales were recorded at 9.90, so that simulated revenue differs from the
        // recorded one.
        daten.rezepte[0].vkbrutto = 12.00;
        path = writeDataFile(daten, dir);
    }
    Datenbestand daten;
};

TEST_F(CliExportEvaluation, WritesTheMonthsOfTheRangeForTheKeyFigureUnsorted) {
    struct Case {
        QStringList options;
        QStringList alle;
    };
    const QStringList range{QStringLiteral("--from"), QStringLiteral("2024-03-15"), QStringLiteral("--to"),
                            QStringLiteral("2024-04-02")};
    // Without --figure the list shows net revenue, which is recorded for March alone. Figure 1 is
    // the gross revenue as recorded; with --simulate it is the portions times the present price, 2
    // * 12.00 = 24.00 for March and 1 * 12.00 = 12.00 for April.
    const Case cases[] = {
        {range, {"Alle", "16,64", "0,00"}},
        {range + QStringList{"--figure", "1"}, {"Alle", "19,80", "9,90"}},
        {range + QStringList{"--figure", "1", "--simulate"}, {"Alle", "24,00", "12,00"}},
    };
    for (const Case& c : cases) {
        const CliResult result = exportList(QStringLiteral("evaluation"), c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QList<QStringList> rows = csvRows(out);
        // One row of captions and 43 of data: three totals, then the rows that begin with group 0.
        ASSERT_EQ(rows.size(), 44);
        EXPECT_EQ(rows[0], (QStringList{"Name", "März", "April"}));
        EXPECT_EQ(rows[1], c.alle) << c.options.join(' ').toStdString();
        EXPECT_EQ(rows[2].value(0), QStringLiteral("Alle Speisen"));
        EXPECT_EQ(rows[3], (QStringList{"Alle Getränke", "0,00", "0,00"}));
        EXPECT_EQ(rows[4].value(0), daten.gruppen.GetGruppe(0));
    }
}

TEST_F(CliExportEvaluation, AnEndLeftOutFollowsALaterStartAsTheDatePickersDo) {
    // The start lies far in the future, so an end that stayed at the present day would come before
    // it. The single caption "Jan." shows that the end moved to the month of the start.
    ASSERT_EQ(
        exportList(QStringLiteral("evaluation"), {QStringLiteral("--from"), QStringLiteral("2199-01-20")}).exitCode, 0);
    EXPECT_EQ(csvRows(out).value(0), (QStringList{"Name", "Jan."}));
}

// A data file may hold figures that are not finite (its bytes are kept as read): every list exports them as 0.
TEST_F(CliExport, FiguresThatAreNotFiniteAreExportedAsZero) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), nan, inf, QStringLiteral("kg"));
    const int rezept = addRezept(daten, QStringLiteral("Brot"), 1, nan, 0);
    addZeile(daten, rezept, 0, 1);
    TVerkaufRec& tag = addVerkauf(daten, rezept, 2024, 3, 5, 2);
    tag.umsatzbrutto = nan;
    tag.umsatznetto = -inf;
    addVerkauf(daten, rezept, 2024, 3, 6, 1).umsatzbrutto = std::numeric_limits<double>::max(); // sums overflow
    addVerkauf(daten, rezept, 2024, 3, 7, 1).umsatzbrutto = std::numeric_limits<double>::max();
    path = writeDataFile(daten, dir);

    const struct {
        const char* list;
        QStringList options;
    } lists[] = {
        {"ingredients", {}},
        {"recipes", {}},
        {"sales", {QStringLiteral("--day"), QStringLiteral("2024-03-05")}},
        {"evaluation", {QStringLiteral("--from"), QStringLiteral("2024-03-01")}},
    };
    for (const auto& l : lists) {
        const CliResult result = exportList(QLatin1String(l.list), l.options);
        ASSERT_EQ(result.exitCode, 0) << l.list << ": " << result.err.toStdString();
        const QList<QStringList> rows = csvRows(out);
        // Without a data row the loops below would check nothing and the test would pass.
        ASSERT_GE(rows.size(), 2) << l.list;
        // Cells with names are searched too, so test data must not use a name that contains "nan"
        // or "inf".
        for (const QStringList& row : rows.mid(1)) {
            for (const QString& cell : row) {
                EXPECT_FALSE(cell.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                    << l.list << ": " << cell.toStdString();
                EXPECT_FALSE(cell.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                    << l.list << ": " << cell.toStdString();
            }
        }
    }
    // The loop above has overwritten `out`, so the list is exported again. The exact zeros matter
    // because an empty cell would pass the search as well.
    ASSERT_EQ(exportList(QStringLiteral("ingredients"), {}).exitCode, 0);
    const QList<QStringList> ingredients = csvRows(out);
    EXPECT_EQ(ingredients[1].value(ZutatenSpalte::Gesamtpreis), "0,0000");
    EXPECT_EQ(ingredients[1].value(ZutatenSpalte::Menge), "0,0000");
    ASSERT_EQ(exportList(QStringLiteral("sales"), {QStringLiteral("--day"), QStringLiteral("2024-03-05")}).exitCode, 0);
    EXPECT_EQ(csvRows(out)[1].value(1), "0,00") << "the day's gross revenue";
}

// Three recipes sold in 2023: a soup often at a small margin, a roast rarely at a large one, a beer not at all.
class CliExportAnalyses : public CliExport {
protected:
    void SetUp() override {
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
        const int braten = addRezept(daten, QStringLiteral("Braten"), 1, 20, 1);
        addRezept(daten, QStringLiteral("Bier"), 1, 4, 21);
        // The margin belongs to the whole record, not to a portion: the soup earns 60 / 30 = 2 a
        // portion, the roast 75 / 5 = 15.
        addVerkauf(daten, suppe, 2023, 3, 1, 30).db = 60;
        addVerkauf(daten, braten, 2023, 4, 1, 5).db = 75;
        // Lies outside year2023. If it leaked in, the roast would also become the best seller, and
        // its class and the total margin would change.
        addVerkauf(daten, braten, 2024, 4, 1, 500).db = 7500;
        path = writeDataFile(daten, dir);
    }
    const QStringList year2023{QStringLiteral("--from"), QStringLiteral("2023-01-01"), QStringLiteral("--to"),
                               QStringLiteral("2023-12-31")};
    Datenbestand daten;
};

TEST_F(CliExportAnalyses, MenuIsTheSubPagesListLargestMarginFirst) {
    const CliResult result = exportList(QStringLiteral("menu"), year2023 + QStringList{"--filter", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const TextTable table =
        menuTabelle(daten, *menuAnalyse(daten, QDate(2023, 1, 1), QDate(2023, 12, 31), 0, false), german());
    // Starts with the largest total margin: 75 for the roast, 60 for the soup, 0 for the beer.
    EXPECT_EQ(fileBytes(out), csvText(table, sortedOrder(table, SortState{MenuSpalte::DbGesamt, false}, german())));
    const QList<QStringList> rows = csvRows(out);
    EXPECT_EQ(column(rows, 0), (QStringList{"Braten", "Suppe", "Bier"}));
    EXPECT_EQ(column(rows, MenuSpalte::Klasse), (QStringList{"Rätsel", "Arbeitspferd", "Verlierer"}));
    EXPECT_EQ(rows[0].last(), "Nr");

    struct Case {
        QStringList options;
        QStringList names;
    };
    // Column 2 sorts by portions sold, 30, 5, 0. Sorting by column 5 turns the start order around,
    // giving the total margins 0, 60, 75, and --reverse turns it back. Leaving --filter out gives
    // the same rows as filter 1, without the beer of group 21, which filter 2 shows alone.
    const Case cases[] = {
        {{"--filter", "0", "--sort", "2"}, {"Suppe", "Braten", "Bier"}},
        {{"--filter", "0", "--sort", "5"}, {"Bier", "Suppe", "Braten"}},
        {{"--filter", "0", "--sort", "5", "--reverse"}, {"Braten", "Suppe", "Bier"}},
        {{}, {"Braten", "Suppe"}},
        {{"--filter", "1"}, {"Braten", "Suppe"}},
        {{"--simulate", "--filter", "2"}, {"Bier"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(exportList(QStringLiteral("menu"), year2023 + c.options).exitCode, 0)
            << c.options.join(' ').toStdString();
        EXPECT_EQ(column(csvRows(out), 0), c.names) << c.options.join(' ').toStdString();
    }
}

TEST_F(CliExportAnalyses, MarginHasTheEvaluationsRowsInTheirOrder) {
    const CliResult result = exportList(QStringLiteral("margin"), year2023);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const TextTable table =
        dbAbweichungsTabelle(daten, *dbAbweichungen(daten, QDate(2023, 1, 1), QDate(2023, 12, 31)), german());
    // The order 0, 1, 2 and so on keeps the rows as the engine built them, since this list is not
    // sorted.
    QList<int> order(table.rows.size());
    std::iota(order.begin(), order.end(), 0);
    EXPECT_EQ(fileBytes(out), csvText(table, order));
    // 60 + 75 = 135; the 7500 of 2024 must not be in it.
    EXPECT_EQ(csvRows(out)[1].mid(0, 2), (QStringList{"Alle", "135,00"}));

    const CliResult sorted = exportList(QStringLiteral("margin"), year2023 + QStringList{"--sort", "1"});
    EXPECT_NE(sorted.exitCode, 0);
    EXPECT_TRUE(sorted.err.contains(QStringLiteral("Die Option --sort gilt nicht für die Liste „margin“.")))
        << sorted.err.toStdString();
}

} // namespace
} // namespace tw::testing
