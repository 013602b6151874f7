// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/rezeptentwurf.h"

#include "engine/costing/editorlines.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using testing::english;
using testing::german;

// The seven figures in their order, "Einkaufspreis:" to "Tatsächlicher VK-Preis netto:".
std::vector<std::string> figures(const RezeptEntwurf& entwurf) {
    // The texts become std::string so that they compare with plain literals and googletest prints
    // them readably.
    std::vector<std::string> texts;
    for (const QString& text : entwurf.figures())
        texts.push_back(text.toStdString());
    return texts;
}

// Gives the cells of row i as UTF-8 strings. It does no range check of its own, so i must be a row
// of the table.
std::vector<std::string> row(const TextTable& table, int i) {
    std::vector<std::string> cells;
    for (const QString& cell : table.rows[i])
        cells.push_back(cell.toStdString());
    return cells;
}

// Only the name and the cost differ between the draft lines of these tests. The cost goes in as
// text, so a test can also pass one that is no number; the other fields stay fixed because the
// figures are summed from the costs alone.
EntwurfZeile zeile(const QString& name, const QString& preis) {
    return {0, name, QStringLiteral("kg"), QStringLiteral("1"), QStringLiteral("0"), preis};
}

// Group 0 has MwSt 19 and target ratio 30; group 1 target ratio 0; group 2 MwSt −100.
class Entwurf : public ::testing::Test {
protected:
    // Changes two groups and leaves the rest at their defaults. Group 2 therefore still has target
    // ratio 30, which gives the 2,08 / 0,30 = 6,9333 expected further down although its MwSt is
    // −100.
    Entwurf() {
        gruppen.SetGruppeWE(1, 0);
        gruppen.SetGruppeMwst(2, -100);
    }

    // A draft with lines of the given costs, filled in the editor's field order.
    RezeptEntwurf entwurf(const QStringList& preise, const char* portionen, const char* brutto, int gruppe,
                          const QLocale& locale = german()) const {
        // A new draft is in group 0 and the group is set last. With group 2 the gross price is
        // therefore first turned into a net price at 19 %, and the later change of group leaves
        // that net price standing.
        RezeptEntwurf e(gruppen, locale);
        for (const QString& preis : preise)
            e.insertLine(e.lineCount(), zeile(QStringLiteral("Zutat"), preis));
        e.setPortionen(QString::fromUtf8(portionen));
        e.setVkBrutto(QString::fromUtf8(brutto));
        e.setGruppe(gruppe);
        return e;
    }

    Gruppentabelle gruppen;
    // The costs add up to 4,16, which is 2,08 a portion when there are 2 portions.
    const QStringList beispiel{QStringLiteral("3,33"), QStringLiteral("0,83")};
};

// Line costs 3,33 and 0,83 (3,3333… and 0,8316… rounded), 2 portions, gross price 9,90: the shown line costs are
// summed, and the ratio and the calculated gross price use the net prices as shown.
TEST_F(Entwurf, WorkedExampleToTheLastDigit) {
    // Net price 9,90 / 1,19 = 8,3193 and calculated net price 2,08 / 0,30 = 6,9333. The last
    // digits show that the rounded values are used: 2,08 / 8,3193 gives 25,0021 % where the
    // unrounded net price would give 25,0020, and 6,9333 × 1,19 gives 8,2506 where 6,9333… would
    // give 8,2507.
    EXPECT_EQ(figures(entwurf(beispiel, "2,0000", "9,9000", 0)),
              (std::vector<std::string>{"2,0800", "6,2393", "25,0021", "8,2506", "6,9333", "9,9000", "8,3193"}));
    EXPECT_EQ(figures(entwurf({QStringLiteral("3.33"), QStringLiteral("0.83")}, "2.0000", "9.9000", 0, english())),
              (std::vector<std::string>{"2.0800", "6.2393", "25.0021", "8.2506", "6.9333", "9.9000", "8.3193"}));
}

// An input that cannot be used affects just the figures that depend on it. With portions 0 the
// cost is the whole sum 4,16, so the contribution is 8,3193 − 4,16 = 4,1593 and the ratio doubles
// to 50,0042. With no net price the ratio is 0 instead of a division by zero, and with target
// ratio 0 both calculated prices are 0. Without a group the net price equals the gross price, so
// the ratio is 2,08 / 9,90 = 21,0101 %.
TEST_F(Entwurf, EachStepFallsBackOnItsOwn) {
    const struct {
        const char* was;
        QStringList preise;
        const char* portionen;
        const char* brutto;
        int gruppe;
        // Expected figures in the order of figures(). The sixth is the gross price as entered, so
        // an empty entry stays empty there while the net price made from it is "0,0000".
        std::vector<std::string> soll;
    } cases[] = {
        {"no lines", {}, "2,0000", "9,9000", 0, {"0,0000", "8,3193", "0,0000", "0,0000", "0,0000", "9,9000", "8,3193"}},
        {"portions 0 leave the sum undivided",
         beispiel,
         "0,0000",
         "9,9000",
         0,
         {"4,1600", "4,1593", "50,0042", "16,5014", "13,8667", "9,9000", "8,3193"}},
        {"unreadable portions count as 0",
         beispiel,
         "zwei",
         "9,9000",
         0,
         {"4,1600", "4,1593", "50,0042", "16,5014", "13,8667", "9,9000", "8,3193"}},
        {"unreadable line costs are skipped",
         {QStringLiteral("3,33"), QString(), QStringLiteral("n/a"), QStringLiteral("0,83")},
         "2,0000",
         "9,9000",
         0,
         {"2,0800", "6,2393", "25,0021", "8,2506", "6,9333", "9,9000", "8,3193"}},
        {"gross price 0",
         beispiel,
         "2,0000",
         "0,0000",
         0,
         {"2,0800", "-2,0800", "0,0000", "8,2506", "6,9333", "0,0000", "0,0000"}},
        {"unreadable gross price counts as 0",
         beispiel,
         "2,0000",
         "",
         0,
         {"2,0800", "-2,0800", "0,0000", "8,2506", "6,9333", "", "0,0000"}},
        {"target ratio 0",
         beispiel,
         "2,0000",
         "9,9000",
         1,
         {"2,0800", "6,2393", "25,0021", "0,0000", "0,0000", "9,9000", "8,3193"}},
        {"no group: no VAT, no target ratio",
         beispiel,
         "2,0000",
         "9,9000",
         -1,
         {"2,0800", "7,8200", "21,0101", "0,0000", "0,0000", "9,9000", "9,9000"}},
    };
    for (const auto& c : cases) {
        // Puts the name of the case into a failure message, as all cases share the one check
        // below.
        SCOPED_TRACE(c.was);
        EXPECT_EQ(figures(entwurf(c.preise, c.portionen, c.brutto, c.gruppe)), c.soll);
    }
}

// With MwSt −100 the net price cannot be worked out: the one shown before stays, and the other figures, also
// after a change of the lines, work from it.
TEST_F(Entwurf, MwStMinus100KeepsTheNetPriceShownBefore) {
    // 8,925 / 1,19 is exactly 7,5. This differs from the 8,3193 that belongs to 9,90, so the later
    // checks can tell which gross price the net price came from.
    RezeptEntwurf e = entwurf(beispiel, "2,0000", "8,9250", 0);
    EXPECT_EQ(e.figures()[Figure::TatsVkNetto], "7,5000");
    // From here the divisor for the net price is 1 − 100/100 = 0. The new gross price is shown but
    // the net price stays 7,50: contribution 7,50 − 2,08 = 5,42, ratio 2,08 / 7,50 = 27,7333 %,
    // and the calculated gross price is 6,9333 × 0 = 0.
    e.setGruppe(2);
    e.setVkBrutto(QStringLiteral("9,9000"));
    EXPECT_EQ(figures(e),
              (std::vector<std::string>{"2,0800", "5,4200", "27,7333", "0,0000", "6,9333", "9,9000", "7,5000"}));
    // Leaves the line of 0,83, so the cost is 0,83 / 2 = 0,415 and the contribution 7,50 − 0,415 =
    // 7,085.
    e.removeLine(0);
    EXPECT_EQ(figures(e),
              (std::vector<std::string>{"0,4150", "7,0850", "5,5333", "0,0000", "1,3833", "9,9000", "7,5000"}));

    // A second draft in the group without a usable net price. showInPlaceOf hands it the net price
    // that e shows, in place of the one left from its own filling.
    RezeptEntwurf danach = entwurf(beispiel, "2,0000", "9,9000", 2);
    danach.showInPlaceOf(e);
    EXPECT_EQ(danach.figures()[Figure::TatsVkNetto], "7,5000") << "as the editor's field keeps it";
    // With MwSt 19 the division works again, so the net price is made anew from 9,90 and the one
    // taken over is dropped.
    danach.setGruppe(0);
    EXPECT_EQ(danach.figures()[Figure::TatsVkNetto], "8,3193");
    danach.showInPlaceOf(e);
    EXPECT_EQ(danach.figures()[Figure::TatsVkNetto], "8,3193") << "a net price that can be worked out is";
}

// The inserts give the order Mehl, Sahne, Salz with costs 3,33 + 0,83 + 1,00 = 5,16, or 2,58 a
// portion. Replacing Salz by a line with an unreadable cost brings back the figures of the worked
// example.
TEST_F(Entwurf, LinesAreSetInsertedRemovedAndMoved) {
    RezeptEntwurf e = entwurf({}, "2,0000", "9,9000", 0);
    e.insertLine(0, zeile(QStringLiteral("Sahne"), QStringLiteral("0,83")));
    e.insertLine(0, zeile(QStringLiteral("Mehl"), QStringLiteral("3,33")));
    e.insertLine(2, zeile(QStringLiteral("Salz"), QStringLiteral("1,00")));
    EXPECT_EQ(e.figures()[Figure::Einkaufspreis], "2,5800");
    e.setLine(2, zeile(QStringLiteral("Pfeffer"), QStringLiteral("n/a")));
    EXPECT_EQ(figures(e), figures(entwurf(beispiel, "2,0000", "9,9000", 0)));

    const FigureTexts vorher = e.figures();
    // moveLine returns the new index of the line, or −1 when nothing can be moved.
    EXPECT_EQ(e.moveLine(0, -1), -1) << "the first line stays first";
    EXPECT_EQ(e.moveLine(2, 1), -1) << "the last line stays last";
    EXPECT_EQ(e.moveLine(-1, 1), -1) << "no line chosen";
    // From Mehl, Sahne, Pfeffer this gives Mehl, Pfeffer, Sahne, and the next move Pfeffer, Mehl,
    // Sahne. Both moved lines end at index 1.
    EXPECT_EQ(e.moveLine(2, -1), 1);
    EXPECT_EQ(e.moveLine(0, 1), 1);
    QStringList namen;
    for (const EntwurfZeile& z : e.lines())
        namen.append(z.name);
    EXPECT_EQ(namen, QStringList({"Pfeffer", "Mehl", "Sahne"}));
    EXPECT_EQ(e.figures(), vorher) << "moving changes no figure";

    // Index 0 each time, because the remaining lines move up after a removal.
    for (int i = 0; i < 3; ++i)
        e.removeLine(0);
    EXPECT_EQ(figures(e), figures(entwurf({}, "2,0000", "9,9000", 0))) << "the figures of a recipe without lines";
}

// With cost 0 and price 0 all the figures are zero, among them the ratio, whose net price is 0.
TEST_F(Entwurf, ANewRecipeIsEmptyWithOnePortionAndPriceZero) {
    const RezeptEntwurf e(gruppen, german());
    EXPECT_EQ(e.name(), "");
    EXPECT_EQ(e.portionen(), "1,0000");
    EXPECT_EQ(e.vkBrutto(), "0,0000");
    EXPECT_EQ(e.gruppe(), 0);
    EXPECT_EQ(e.lineCount(), 0);
    EXPECT_EQ(figures(e), std::vector<std::string>(Figure::Anzahl, "0,0000"));
}

// Ingredients 0 to 2 with purchase price and purchase amount: 10,00 for 1000 g, 4,99 for 6 Becher,
// and one with amount 0, for which no price per unit exists.
class StoredRecipe : public ::testing::Test {
protected:
    StoredRecipe() {
        testing::addZutat(daten, QStringLiteral("Mehl"), 10.00, 1000, QStringLiteral("g"));
        testing::addZutat(daten, QStringLiteral("Sahne"), 4.99, 6, QStringLiteral("Becher"));
        testing::addZutat(daten, QStringLiteral("Ohne Menge"), 3, 0, QStringLiteral("kg"));
    }
    Datenbestand daten;
};

// Mehl costs 250 × 10,00 / 1000 = 2,50, and with 25 % weight loss 2,50 / 0,75 = 3,3333, shown as
// 3,33. Sahne costs 4,99 / 6 = 0,8317, shown as 0,83. The draft sums these shown costs, which is
// why its figures equal those of the worked example.
TEST_F(StoredRecipe, WorkedRecipeAsTheEditorShowsIt) {
    testing::addRezept(daten, QStringLiteral("Rahmsuppe"), 2, 9.90, 0);
    testing::addZeile(daten, 0, 0, 250, 25);
    testing::addZeile(daten, 0, 1, 1);
    daten.rezepte[0].beschreibung = QStringLiteral("Rühren.");
    daten.rezepte[0].bilddatei = QStringLiteral("/bilder/suppe.png");
    daten.rezepte[0].zutatenrezeptur = true;
    const RezeptEntwurf e = rezeptEntwurf(daten, daten.rezepte[0], german());

    EXPECT_EQ(e.name(), "Rahmsuppe");
    EXPECT_EQ(e.portionen(), "2,0000");
    EXPECT_EQ(e.gruppe(), 0);
    EXPECT_EQ(e.beschreibung(), "Rühren.");
    EXPECT_EQ(e.bilddatei(), "/bilder/suppe.png");
    EXPECT_TRUE(e.zutatenrezeptur());
    EXPECT_EQ(figures(e),
              (std::vector<std::string>{"2,0800", "6,2393", "25,0021", "8,2506", "6,9333", "9,9000", "8,3193"}));

    const TextTable lines = editorLineTable(e);
    QStringList captions;
    QList<int> widths;
    for (const TableColumn& c : lines.columns) {
        captions.append(c.caption);
        widths.append(c.width);
    }
    EXPECT_EQ(captions, (QStringList{"Name", "Menge", "Einheit", "Preis", "Nr", "Gewichtsverlust"}));
    // The last two columns have width 0, yet the rows still carry their cells.
    EXPECT_EQ(widths, (QList<int>{150, 75, 75, 75, 0, 0}));
    // An assertion that ends the test, since row() would otherwise index past the end.
    ASSERT_EQ(lines.rows.size(), 2);
    EXPECT_EQ(row(lines, 0), (std::vector<std::string>{"Mehl", "250", "g", "3,33", "0", "25"}));
    EXPECT_EQ(row(lines, 1), (std::vector<std::string>{"Sahne", "1", "Becher", "0,83", "1", "0"}));
}

// Each line runs into a different obstacle: a division by the purchase amount 0, a division by 1 −
// 100/100 = 0, and an ingredient index beyond the list. The cost is 0,00 in all three, and the
// lines are kept instead of dropped.
TEST_F(StoredRecipe, LinesThatCannotBeCostedShowZero) {
    testing::addRezept(daten, QStringLiteral("Kaputt"), 9.87654, 0, 45);
    testing::addZeile(daten, 0, 2, 5);        // purchase amount 0
    testing::addZeile(daten, 0, 0, 0.5, 100); // weight loss 100
    testing::addZeile(daten, 0, 7, 1.5, 2.5); // no such ingredient
    const RezeptEntwurf e = rezeptEntwurf(daten, daten.rezepte[0], german());

    EXPECT_EQ(e.portionen(), "9,8765");
    // The stored group number 45 names no group, so the draft has none.
    EXPECT_EQ(e.gruppe(), -1);
    const TextTable lines = editorLineTable(e);
    EXPECT_EQ(row(lines, 0), (std::vector<std::string>{"Ohne Menge", "5", "kg", "0,00", "2", "0"}));
    EXPECT_EQ(row(lines, 1), (std::vector<std::string>{"Mehl", "0,5", "g", "0,00", "0", "100"}));
    // Name and unit come from the ingredient and stay empty without one; amount, number 7 and
    // weight loss come from the stored line and are kept.
    EXPECT_EQ(row(lines, 2), (std::vector<std::string>{"", "1,5", "", "0,00", "7", "2,5"}));
    EXPECT_EQ(e.figures()[Figure::Einkaufspreis], "0,0000");
    EXPECT_EQ(e.figures()[Figure::TatsVkNetto], "0,0000");
}

// A freshly loaded draft has no earlier net price to keep, so the field is empty and counts as 0:
// the contribution is 0 − 100 × 10,00 / 1000 = −1,00.
TEST_F(StoredRecipe, MwStMinus100LeavesTheNetPriceEmpty) {
    daten.gruppen.SetGruppeMwst(3, -100);
    testing::addRezept(daten, QStringLiteral("Ohne Netto"), 1, 5, 3);
    testing::addZeile(daten, 0, 0, 100);
    const RezeptEntwurf e = rezeptEntwurf(daten, daten.rezepte[0], german());
    EXPECT_EQ(e.gruppe(), 3);
    EXPECT_EQ(e.figures()[Figure::TatsVkNetto], "");
    EXPECT_EQ(e.figures()[Figure::Einkaufspreis], "1,0000");
    EXPECT_EQ(e.figures()[Figure::Deckungsbeitrag], "-1,0000");
}

} // namespace
} // namespace tw
