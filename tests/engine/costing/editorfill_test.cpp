/*
 * Checks what the editor shows when a stored recipe is opened. Each test stores a recipe and its
 * lines in a Datenbestand, passes both to fillEditor and compares the resulting texts, the line
 * table and the figures. Lines refer to ingredients by their position in the catalogue, so the
 * order in which the fixture adds them matters.
 */
#include "engine/costing/editorfill.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using testing::addRezept;
using testing::addZeile;
using testing::addZutat;
using testing::german;

// Turns one table row into std::string cells, so that a whole row is compared at once and prints
// readably on a mismatch.
std::vector<std::string> row(const TextTable& table, int i) {
    std::vector<std::string> cells;
    for (const QString& cell : table.rows[i])
        cells.push_back(cell.toStdString());
    return cells;
}

class FillEditor : public ::testing::Test {
protected:
    // The numbers are the price and the amount bought for it: Mehl costs 10.00 per 1000 g. The
    // positions 0, 1 and 2 are used as ingredient numbers below.
    FillEditor() {
        addZutat(daten, QStringLiteral("Mehl"), 10.00, 1000, QStringLiteral("g"));
        addZutat(daten, QStringLiteral("Sahne"), 4.99, 6, QStringLiteral("Becher"));
        addZutat(daten, QStringLiteral("Ohne Menge"), 3, 0, QStringLiteral("kg"));
    }
    Datenbestand daten;
};

TEST_F(FillEditor, StoredWorkedRecipeAsTheEditorShowsIt) {
    addRezept(daten, QStringLiteral("Rahmsuppe"), 2, 9.90, 0);
    // 250 g cost 2.50, and a weight loss of 25 raises that to 2.50 / 0.75 = 3.3333…, shown as
    // 3,33. The next line costs 4.99 / 6 = 0.8316…, shown as 0,83.
    addZeile(daten, 0, 0, 250, 25);
    addZeile(daten, 0, 1, 1);
    const EditorFill fill = fillEditor(daten, daten.rezepte[0], german());

    EXPECT_EQ(fill.name.toStdString(), "Rahmsuppe");
    EXPECT_EQ(fill.portionen.toStdString(), "2,0000");
    EXPECT_EQ(fill.gruppe, 0);
    EXPECT_EQ(fill.vkBrutto.toStdString(), "9,9000");

    QStringList captions;
    QList<int> widths;
    for (const TableColumn& c : fill.lines.columns) {
        captions.append(c.caption);
        widths.append(c.width);
    }
    EXPECT_EQ(captions, (QStringList{"Name", "Menge", "Einheit", "Preis", "Nr", "Gewichtsverlust"}));
    // The ingredient number and the weight loss have width 0, yet their cells are still filled, as
    // the rows below show.
    EXPECT_EQ(widths, (QList<int>{150, 75, 75, 75, 0, 0}));
    // Stops the test here if rows are missing, because the row checks index into the list.
    ASSERT_EQ(fill.lines.rows.size(), 2);
    EXPECT_EQ(row(fill.lines, 0), (std::vector<std::string>{"Mehl", "250", "g", "3,33", "0", "25"}));
    EXPECT_EQ(row(fill.lines, 1), (std::vector<std::string>{"Sahne", "1", "Becher", "0,83", "1", "0"}));

    EXPECT_EQ(fill.figures.vkNetto.toStdString(), "8,3193");
    EXPECT_EQ(fill.figures.einkaufspreis.toStdString(), "2,0800");
    EXPECT_EQ(fill.figures.deckungsbeitrag.toStdString(), "6,2393");
    EXPECT_EQ(fill.figures.wequote.toStdString(), "25,0021");
    EXPECT_EQ(fill.figures.vknettokalk.toStdString(), "6,9333");
    EXPECT_EQ(fill.figures.vkbruttokalk.toStdString(), "8,2506");
}

TEST_F(FillEditor, LinesThatCannotBeCostedShowZero) {
    // The portions are cut to four decimals in the text, and group 45 lies outside the table and
    // becomes −1, which stands for no group.
    addRezept(daten, QStringLiteral("Kaputt"), 9.87654, 0, 45);
    addZeile(daten, 0, 2, 5);        // purchase amount 0
    addZeile(daten, 0, 0, 0.5, 100); // weight loss 100
    // The line stays in the table with its number 7, amount and loss; just the name and unit are
    // empty.
    addZeile(daten, 0, 7, 1.5, 2.5); // no such ingredient
    const EditorFill fill = fillEditor(daten, daten.rezepte[0], german());

    EXPECT_EQ(fill.portionen.toStdString(), "9,8765");
    EXPECT_EQ(fill.gruppe, -1);
    EXPECT_EQ(row(fill.lines, 0), (std::vector<std::string>{"Ohne Menge", "5", "kg", "0,00", "2", "0"}));
    EXPECT_EQ(row(fill.lines, 1), (std::vector<std::string>{"Mehl", "0,5", "g", "0,00", "0", "100"}));
    EXPECT_EQ(row(fill.lines, 2), (std::vector<std::string>{"", "1,5", "", "0,00", "7", "2,5"}));
    EXPECT_EQ(fill.figures.einkaufspreis.toStdString(), "0,0000");
    EXPECT_EQ(fill.figures.vkNetto.toStdString(), "0,0000");
}

TEST_F(FillEditor, MwStMinus100LeavesTheNetPriceEmpty) {
    daten.gruppen.SetGruppeMwst(3, -100);
    addRezept(daten, QStringLiteral("Ohne Netto"), 1, 5, 3);
    addZeile(daten, 0, 0, 100);
    const EditorFill fill = fillEditor(daten, daten.rezepte[0], german());
    EXPECT_EQ(fill.gruppe, 3);
    // A stored recipe has no net price shown before that could be kept. The empty text counts as 0
    // further on, so 0 − 1,0000 gives −1,0000.
    EXPECT_EQ(fill.figures.vkNetto.toStdString(), "");
    EXPECT_EQ(fill.figures.einkaufspreis.toStdString(), "1,0000");
    EXPECT_EQ(fill.figures.deckungsbeitrag.toStdString(), "-1,0000");
}

} // namespace
} // namespace tw
