// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/tables/sorting.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tw {
namespace {

using testing::addRezept;
using testing::addZeile;
using testing::addZutat;
using testing::english;
using testing::german;

// A table of the given column kinds; every column is visible except a last one named "Nr".
TextTable tableOf(const QList<ColumnKind>& kinds, const QList<QStringList>& rows) {
    // Each column gets the same heading and the width 75, so a test that sorts through this table
    // can only be steered by the column kinds and the cells.
    TextTable table;
    for (ColumnKind kind : kinds)
        table.columns.append({QStringLiteral("Spalte"), 75, kind});
    // Rows are taken as given and may have fewer cells than there are columns, which the sorting
    // tests use to cover missing cells.
    table.rows = rows;
    return table;
}

// The cells of `column` in the given row order.
QStringList columnInOrder(const TextTable& table, const QList<int>& order, int column) {
    // The row index is used unchecked, so an order has to hold valid row numbers. A missing cell
    // gives an empty string, because value() tolerates an index past the end.
    QStringList cells;
    for (int row : order)
        cells.append(table.rows[row].value(column));
    return cells;
}

// The order is taken by value because it is sorted here. Once sorted it must read 0, 1, 2 and so
// on: {0, 0, 1} fails at position 1, where a 0 stands. The size check at the end catches an order
// that is merely too short, such as {0, 1} for n = 3. An empty order passes for n = 0.
bool isPermutation(QList<int> order, qsizetype n) {
    std::sort(order.begin(), order.end());
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i] != i)
            return false;
    }
    return order.size() == n;
}

TEST(ListSortState, SameColumnInvertsAnotherStartsAscending) {
    SortState state;
    EXPECT_EQ(state, (SortState{0, false}));
    state.click(4);
    EXPECT_EQ(state, (SortState{4, false}));
    state.click(4);
    EXPECT_EQ(state, (SortState{4, true}));
    state.click(4);
    EXPECT_EQ(state, (SortState{4, false}));
    // This third click on column 4 leaves it descending, so the following click on column 0 shows
    // that the direction is not carried over to a new column.
    state.click(4);
    state.click(0);
    EXPECT_EQ(state, (SortState{0, false}));
}

TEST(ListTextComparison, UpperCasesOnlyAToZThenCollates) {
    // ß stays a single letter here, whereas full Unicode upper-casing would turn it into SS and
    // lengthen the text.
    EXPECT_EQ(upperAZ(QStringLiteral("äpfel, straße & mehl 1b")), QStringLiteral("äPFEL, STRAßE & MEHL 1B"));

    // The results are checked for exactly -1, 0 or 1, not just for their sign. In the last case
    // "10,0000" comes before "9,5000" because the texts are collated character by character and 1
    // sorts before 9.
    const TextComparison texts(german());
    const struct {
        const char* x;
        const char* y;
        int result;
    } cases[] = {
        {"apfel", "APFEL", 0},     {"Apfel", "Birne", -1}, {"birne", "Apfel", 1}, {"Äpfel", "Birne", -1},
        {"Apfel", "Äpfel", -1},    {"", "a", -1},          {"a", "", 1},          {"", "", 0},
        {"10,0000", "9,5000", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts.compare(QString::fromUtf8(c.x), QString::fromUtf8(c.y)), c.result) << c.x << " " << c.y;
    // Umlauts keep their case, and the collation tells the cases apart.
    EXPECT_NE(texts.compare(QStringLiteral("äpfel"), QStringLiteral("Äpfel")), 0);
}

// A cell is read up to its first blank, so "12,50 €" equals "12,5", while " 12" has nothing before
// the blank and is unreadable. With German rules "12.5" and "1.000,5" are unreadable too. As soon
// as one side is unreadable the answer is 1, whatever the direction; otherwise the direction swaps
// the sign.
TEST(ListRowComparison, NumberColumnsReadUpToTheFirstBlankLargestFirst) {
    const TextComparison texts(german());
    const struct {
        const char* a;
        const char* b;
        int first;  // direction false
        int second; // direction true
    } cases[] = {
        {"10,5", "9,75", -1, 1},      {"9,75", "10,5", 1, -1}, {"12,50 €", "12,5", 0, 0}, {"-1", "0,5", 1, -1},
        {"1,5E-6", "0,00001", 1, -1}, {"3 Stück", "4", 1, -1}, {"", "5", 1, 1},           {"5", "", 1, 1},
        {" 12", "3", 1, 1},           {"abc", "abc", 1, 1},    {"12.5", "3", 1, 1},       {"1.000,5", "3", 1, 1},
    };
    // The first cells differ on purpose: the 0 for "12,50 €" against "12,5" shows that equal
    // numbers are not decided by the name, which would have given -1.
    for (const auto& c : cases) {
        const QStringList a{QStringLiteral("A"), QString::fromUtf8(c.a)};
        const QStringList b{QStringLiteral("B"), QString::fromUtf8(c.b)};
        EXPECT_EQ(compareRows(a, b, 1, ColumnKind::Number, false, texts, german()), c.first) << c.a << " " << c.b;
        EXPECT_EQ(compareRows(a, b, 1, ColumnKind::Number, true, texts, german()), c.second) << c.a << " " << c.b;
    }
    // The same cells that are unreadable in German are compared as 12.5 and 3 in English, so the
    // larger one goes first.
    const QStringList a{QStringLiteral("A"), QStringLiteral("12.5")};
    const QStringList b{QStringLiteral("B"), QStringLiteral("3")};
    EXPECT_EQ(compareRows(a, b, 1, ColumnKind::Number, false, TextComparison(english()), english()), -1);
    // A cell the row does not have is unreadable.
    EXPECT_EQ(compareRows({QStringLiteral("A")}, b, 1, ColumnKind::Number, true, texts, german()), 1);
}

// In column 0 a tie is decided by the third cell, in column 1 by the first cell. Descending order
// inverts the tie-break as well. A tie in group and name stays 0, although the third cells differ,
// so the third column counts only when sorting by name.
TEST(ListRowComparison, TextColumnsBreakTiesByThirdOrFirstColumnAsText) {
    const TextComparison texts(german());
    // This name and the next differ only in case and therefore compare as equal, which leaves the
    // decision to "10,0000" against "9,5000".
    const QStringList zehn{QStringLiteral("Gulasch"), QStringLiteral("Fleisch"), QStringLiteral("10,0000")};
    const QStringList neun{QStringLiteral("GULASCH"), QStringLiteral("Fleisch"), QStringLiteral("9,5000")};
    const QStringList kurz{QStringLiteral("gulasch")};
    const QStringList apfel{QStringLiteral("Apfel"), QStringLiteral("Fleisch"), QStringLiteral("1")};
    const struct {
        const char* what;
        const QStringList& a;
        const QStringList& b;
        int column;
        bool direction;
        int result;
    } cases[] = {
        {"equal names: third column as text", zehn, neun, 0, false, -1},
        {"equal names, descending", zehn, neun, 0, true, 1},
        {"missing third cell is empty", kurz, neun, 0, false, -1},
        {"names decide first", apfel, zehn, 0, false, -1},
        {"names decide first, descending", apfel, zehn, 0, true, 1},
        {"equal group: names decide", apfel, zehn, 1, false, -1},
        {"equal group: names decide, descending", apfel, zehn, 1, true, 1},
        {"equal group and name", zehn, neun, 1, false, 0},
        {"missing cells compare as empty", kurz, neun, 1, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareRows(c.a, c.b, c.column, ColumnKind::Text, c.direction, texts, german()), c.result) << c.what;
}

// Holds five ingredients entered in an order that matches none of the sorted orders by name, price
// or group, so an unsorted result cannot pass for a sorted one.
class IngredientListSorting : public ::testing::Test {
protected:
    void SetUp() override {
        const auto add = [&](const char* name, double preis, const char* gruppe) {
            const int i = addZutat(daten, QString::fromUtf8(name), preis, 1, QStringLiteral("kg"));
            daten.zutats[static_cast<std::uint32_t>(i)].gruppe = QString::fromUtf8(gruppe);
        };
        add("Zucker", 1.5, "Trocken");
        add("Butter", 9, "Kühlung");
        add("apfel", 3, "Obst");
        add("Birne", 12.25, "Obst");
        add("Mehl", 2, "Trocken");
        // The table is built last because the groups are set only after each ingredient has been
        // added.
        table = zutatenTabelle(daten, german());
    }

    // Each call sorts the table anew from its original row order. The result depends only on the
    // state passed in, never on the order an earlier click produced.
    QStringList namesAfter(const SortState& state) const {
        return columnInOrder(table, sortedOrder(table, state, german()), 0);
    }

    Datenbestand daten;
    TextTable table;
};

TEST_F(IngredientListSorting, ClicksSortNumbersLargestFirstAndTextsAToZ) {
    SortState state;
    EXPECT_EQ(namesAfter(state), (QStringList{"apfel", "Birne", "Butter", "Mehl", "Zucker"}));
    state.click(4);
    EXPECT_EQ(namesAfter(state), (QStringList{"Birne", "Butter", "apfel", "Mehl", "Zucker"}));
    state.click(4);
    EXPECT_EQ(namesAfter(state), (QStringList{"Zucker", "Mehl", "apfel", "Butter", "Birne"}));
    state.click(0);
    EXPECT_EQ(namesAfter(state), (QStringList{"apfel", "Birne", "Butter", "Mehl", "Zucker"}));
    // Equal groups fall back to the name: Butter is alone in Kühlung, then come apfel and Birne in
    // Obst, then Mehl and Zucker in Trocken. The second click reverses this completely, including
    // the names inside each group.
    state.click(2);
    EXPECT_EQ(namesAfter(state), (QStringList{"Butter", "apfel", "Birne", "Mehl", "Zucker"}));
    state.click(2);
    EXPECT_EQ(namesAfter(state), (QStringList{"Zucker", "Mehl", "Birne", "apfel", "Butter"}));
    // The hidden index sorts as a number column.
    EXPECT_EQ(namesAfter(SortState{7, true}), (QStringList{"Zucker", "Butter", "apfel", "Birne", "Mehl"}));
}

TEST(ListSorting, RecipesOfTheSameNameGoByTheirPurchaseCostText) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Rind"), 10, 1);
    addRezept(daten, QStringLiteral("Gulasch"), 1, 20, 0);
    addZeile(daten, 0, 0, 0.95);
    addRezept(daten, QStringLiteral("gulasch"), 1, 20, 0);
    addZeile(daten, 1, 0, 1);
    const TextTable table = rezepteTabelle(daten, 0, german());
    // The costs are 0.95 × 10 = 9.5 and 1 × 10 = 10. The cheaper recipe was added first, so
    // neither the original order nor a numeric comparison would put "10,0000" on top; only the
    // text comparison does.
    EXPECT_EQ(columnInOrder(table, sortedOrder(table, {0, false}, german()), 2), (QStringList{"10,0000", "9,5000"}));
    EXPECT_EQ(columnInOrder(table, sortedOrder(table, {0, true}, german()), 2), (QStringList{"9,5000", "10,0000"}));
}

TEST(ListSorting, ANrColumnOfTextKindSortsAsText) {
    QList<QStringList> rows;
    for (int i = 0; i < 12; ++i)
        rows.append({QStringLiteral("Zutat"), QString(), QStringLiteral("1,00"), QStringLiteral("1,0000"),
                     QStringLiteral("kg"), QString::number(i)});
    const auto Text = ColumnKind::Text;
    const auto Number = ColumnKind::Number;
    // The column's kind decides, not its content: the cells are all numbers, yet "10" and "11"
    // come before "2".
    const TextTable chooser = tableOf({Text, Text, Number, Number, Text, Text}, rows);
    EXPECT_EQ(columnInOrder(chooser, sortedOrder(chooser, {5, false}, german()), 5),
              (QStringList{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Two unreadable cells each claim to belong after the other, which is no consistent ordering, and
// standard sorting algorithms require one. So no particular order is expected here, only that no
// row is lost or doubled, down to the empty table.
TEST(ListSorting, UnreadableNumbersStillGiveEveryRowExactlyOnce) {
    // Every comparison of an unreadable cell answers 1 both ways; a mix adds readable cells among them.
    for (int n : {0, 1, 2, 3, 7, 64, 1000, 1025}) {
        QList<QStringList> unreadable, mixed;
        for (int i = 0; i < n; ++i) {
            unreadable.append({QStringLiteral("X"), QStringLiteral("kein Preis")});
            // Every third row is empty, and the others repeat values, as in rows 2 and 19, which
            // both hold "2". Unreadable, equal and different cells thus meet in one sort.
            mixed.append({QStringLiteral("X"), i % 3 == 0 ? QString() : QString::number(i % 17)});
        }
        for (const auto& rows : {unreadable, mixed}) {
            const TextTable table = tableOf({ColumnKind::Text, ColumnKind::Number}, rows);
            for (bool direction : {false, true})
                EXPECT_TRUE(isPermutation(sortedOrder(table, {1, direction}, german()), n)) << n;
        }
    }
}

TEST(ListSorting, ColumnOutsideTheTableSortsByNameAmongEmptyCells) {
    // Column 9 does not exist, so all its cells count as empty and tie. The name in the first
    // column then decides, and the direction still applies to it.
    const TextTable table = tableOf({ColumnKind::Text}, {{"b"}, {"A"}, {"c"}});
    EXPECT_EQ(columnInOrder(table, sortedOrder(table, {9, false}, german()), 0), (QStringList{"A", "b", "c"}));
    EXPECT_EQ(columnInOrder(table, sortedOrder(table, {9, true}, german()), 0), (QStringList{"c", "b", "A"}));
}

// The fast sort must give exactly what sorting with the plain row comparison gives: for a comparison that
// orders consistently, that is rows in non-descending order with equal rows in their previous order.
TEST(ListSorting, GivesTheOrderOfThePlainComparison) {
    // The fixed seed yields the same rows on each run, so a failure can be repeated. The remainder
    // is taken by hand below because the results of the standard distributions may differ between
    // libraries.
    std::mt19937 random(20240105);
    const QStringList pieces{"a", "A", "ä", "Ä", "b", "B", "ß", "ss", "z", "Z", " ", "-", "1", "é", "Ö", "o", "Ø", ""};
    // Texts have at most three pieces, and a piece may itself be empty. Such short texts make
    // equal cells and near-equal ones, like "a" and "Ä", frequent among 300 rows.
    const auto randomText = [&] {
        QString text;
        const int length = static_cast<int>(random() % 4);
        for (int i = 0; i < length; ++i)
            text += pieces[static_cast<qsizetype>(random() % static_cast<unsigned>(pieces.size()))];
        return text;
    };
    QList<QStringList> rows;
    for (int i = 0; i < 300; ++i) {
        const QStringList row{randomText(), randomText(), randomText()};
        // Every tenth row keeps only its first cell, so missing cells are compared with real ones.
        rows.append(row.mid(0, i % 10 == 0 ? 1 : 3));
    }
    const auto Text = ColumnKind::Text;
    const TextTable table = tableOf({Text, Text, Text}, rows);

    for (const QLocale& locale : {german(), english(), QLocale::c()}) {
        const TextComparison texts(locale);
        for (int column : {0, 1, 2, 5}) {
            for (bool direction : {false, true}) {
                const QList<int> order = sortedOrder(table, {column, direction}, locale);
                // This has to hold before the loop below, which uses the entries as row indexes.
                ASSERT_TRUE(isPermutation(order, rows.size()));
                // Checking neighbours is enough when the comparison is consistent. Writing the
                // bound as k + 1 also covers orders with fewer than two rows.
                for (qsizetype k = 0; k + 1 < order.size(); ++k) {
                    const int a = order[k];
                    const int b = order[k + 1];
                    const int result = compareRows(rows[a], rows[b], column, Text, direction, texts, locale);
                    ASSERT_LE(result, 0) << locale.name().toStdString() << " column " << column << " at " << k;
                    // Equal rows must keep their original sequence in both directions; descending
                    // order may not be produced by simply reversing the ascending one.
                    if (result == 0) {
                        ASSERT_LT(a, b) << locale.name().toStdString() << " column " << column << " at " << k;
                    }
                }
            }
        }
    }
}

class ListSearch : public ::testing::Test {
protected:
    // Rows: 0 Weizenmehl, 1 Hefe from MEHLHANDEL, 2 Äpfel, 3 Zucker; the hidden Nr cell is the last.
    TextTable table =
        tableOf({ColumnKind::Text, ColumnKind::Text, ColumnKind::Number}, {{"Weizenmehl", "Mühle", "0"},
                                                                           {"Hefe", "MEHLHANDEL", "1"},
                                                                           {QStringLiteral("Äpfel"), "Hof", "2"},
                                                                           {"Zucker", "Hof", "3"}});
    // Positions equal row numbers here, so the expected results can be read as rows. The test with
    // a reversed order tells the two apart.
    QList<int> order{0, 1, 2, 3};
};

// The start position itself is included: "hof" from 3 finds 3. A start past the end finds nothing,
// and so does an empty text, which would otherwise match every row. Case is ignored for A to Z
// only, so "ÄPFEL" finds "Äpfel" but "äpfel" does not. "3" is found in the last column, and "mehl
// " keeps its trailing blank and fails.
TEST_F(ListSearch, FindsTheFirstMatchFromTheStartPositionWithoutWrapping) {
    const struct {
        const char* text;
        int start;
        int found;
    } cases[] = {
        {"mehl", 0, 0},     {"mehl", 1, 1},         {"mehl", 2, -1},  {"MeHl", 0, 0},
        {"äpfel", 0, -1},   {"Äpfel", 0, 2},        {"ÄPFEL", 0, 2},  {"3", 0, 3},
        {"hof", 0, 2},      {"hof", 3, 3},          {"hof", 4, -1},   {"", 0, -1},
        {"", 2, -1},        {"zucker", 9, -1},      {"mehl ", 0, -1}, {"ühl", 0, 0},
        {"eizenmeh", 0, 0}, {"Weizenmehlx", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchRows(table, order, QString::fromUtf8(c.text), c.start), c.found)
            << c.text << " from " << c.start;
}

TEST_F(ListSearch, WalksTheRowsInTheOrderShownAndAnswersPositions) {
    // The result is a position in this list, not a row number: "mehl" is first met at position 2,
    // which is row 1, and from position 3 on in row 0. With an empty order nothing is found, even
    // though the table has rows.
    const QList<int> shown{3, 2, 1, 0};
    EXPECT_EQ(searchRows(table, shown, QStringLiteral("mehl"), 0), 2);
    EXPECT_EQ(searchRows(table, shown, QStringLiteral("mehl"), 3), 3);
    EXPECT_EQ(searchRows(table, shown, QStringLiteral("0"), 0), 3);
    EXPECT_EQ(searchRows(table, {}, QStringLiteral("mehl"), 0), -1);
}

} // namespace
} // namespace tw
