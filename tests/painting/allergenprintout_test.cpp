// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/allergenprintout.h"

#include "painting/listlayout.h"

#include "fixedmetrics.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::german;

// Builds a small stock of dishes with allergen and additive codes, turns it into the allergen list
// and the menu card, and checks both as table rows and as texts placed on a page. Codes are set on
// ingredients as well as directly on dishes, and both kinds must reach the dish's row. codes()
// dereferences the parsed set at once, so its texts must be valid codes. The page checks measure
// with fixed metrics, which keeps the results independent of installed fonts.
AllergenSet codes(const char16_t* allergens, const char16_t* additives) {
    return *AllergenSet::fromTexts(allergens, additives);
}

// Soup (flour with wheat, leek with celery and a colouring), beer with barley, and a cake with every group and
// additive, the widest row the list can have.
void fillCoded(Datenbestand& daten) {
    // This must come first: the indexes below refer to the ingredients and dishes it adds.
    testing::fillSoupAndBeer(daten);
    daten.zutats[0].allergene = codes(u"A1", u"");
    daten.zutats[2].allergene = codes(u"L", u"1");
    daten.rezepte[1].zusatzAllergene = codes(u"A3", u"");
    const int kuchen = testing::addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 6);
    // All fourteen groups and twelve additives at once, so no other dish can need more room.
    daten.rezepte[kuchen].zusatzAllergene = codes(u"A,B,C,D,E,F,G,H,L,M,N,O,P,R", u"1,2,3,4,5,6,7,8,9,10,11,12");
}

// A sub-code ticks the column of its group: A1 in the soup and A3 in the beer both put the x under
// A. The cake sorts between the two dishes compared here.
TEST(AllergenPrintout, OneRowPerDishInNameOrderWithATickPerGroupAndTheWording) {
    Datenbestand daten;
    fillCoded(daten);
    const TablePrintout printout = allergenListPrintout(daten, 0, german());
    EXPECT_EQ(printout.title, "Allergen- und Zusatzstoffliste");
    QStringList captions;
    for (const TableColumn& column : printout.table.columns)
        captions << column.caption;
    EXPECT_EQ(captions.join(u';'), "Gericht;Gruppe;A;B;C;D;E;F;G;H;L;M;N;O;P;R;Zusatzstoffe");
    ASSERT_EQ(printout.table.rows.size(), 3);
    EXPECT_EQ(printout.table.rows[0].join(u';'), "Bier;Biere;x;;;;;;;;;;;;;;");
    EXPECT_EQ(printout.table.rows[2].join(u';'), "Suppe;Suppen;x;;;;;;;;x;;;;;;1 mit Farbstoff");
    EXPECT_EQ(printout.lines.last(), "Verantwortlich: ______________________________");
    // The second argument selects the dishes: 0 takes all, 1 the food and 2 the drinks.
    EXPECT_EQ(allergenListPrintout(daten, 2, german()).table.rows.size(), 1) << "the drinks alone";
}

// With fixed metrics on A4 at 600 dpi: every group letter and its name, every additive's wording and every dish is
// printed whole, in one band of columns, within the page.
TEST(AllergenPrintout, EveryCodeAndWordingIsPrintedWithinThePage) {
    Datenbestand daten;
    fillCoded(daten);
    const TablePrintout printout = allergenListPrintout(daten, 0, german());
    // A4 is 210 by 297 mm, which at 600 dpi is about 4960 by 7016 pixels. The layout is offered
    // this page and its turned form, and layout.turned tells which one the widths must be checked
    // against.
    const QSize page(4960, 7016);
    const ListPrintLayout layout = listPrintLayout(printout.title, printout.lines, printout.table,
                                                   {page, page.transposed()}, 600, testing::fixedMetrics);
    ASSERT_EQ(layout.pages.size(), 1);
    const QSize used = layout.turned ? page.transposed() : page;
    // Each text ends with a line break so that a group letter can be searched for as a text of its
    // own; a bare "A" would also be found inside "Allergen".
    QString printed;
    for (const PlacedText& text : layout.pages.first().texts) {
        printed += text.text + QLatin1Char('\n');
        EXPECT_GE(text.topLeft.x(), 0) << text.text.toStdString();
        EXPECT_LE(text.topLeft.x() + testing::fixedMetrics(text.font, text.text).width(), used.width())
            << text.text.toStdString();
    }
    for (const int group : allergenGroups()) {
        EXPECT_TRUE(printed.contains(QStringLiteral("\n%1\n").arg(allergenCodes()[group].code)))
            << "the caption " << allergenCodes()[group].code.toStdString();
        EXPECT_TRUE(printed.contains(allergenCodes()[group].name)) << allergenCodes()[group].name.toStdString();
    }
    // A long wording may be broken at a blank into several texts. Turning the line breaks back
    // into blanks lets it be found as one string.
    const QString compact = QString(printed).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (int number = 1; number <= additiveCount; ++number)
        EXPECT_TRUE(compact.contains(additiveWording(number))) << number;
    for (const char* dish : {"Suppe", "Bier", "Kuchen"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(dish))) << dish;
}

// The soup's group first, then the cake's and the beer's; each dish with its codes in brackets and its gross price;
// the legend names every code and additive the card shows, a group with its sub-codes, and nothing else.
TEST(MenuCard, DishesByGroupWithTheirCodesAndALegendOfThoseUsed) {
    Datenbestand daten;
    testing::fillSoupAndBeer(daten);
    daten.zutats[0].allergene = codes(u"A1", u"");
    daten.zutats[2].allergene = codes(u"L", u"1");
    daten.rezepte[1].zusatzAllergene = codes(u"A3", u"");
    testing::addRezept(daten, QStringLiteral("Apfelkuchen"), 12, 3.5, 6);
    testing::addRezept(daten, QStringLiteral("Zwiebelkuchen"), 12, 4.25, 6);
    // The two cakes follow the soup and the beer, so index 3 is the Zwiebelkuchen. The Apfelkuchen
    // at index 2 stays without codes, to show that its middle cell is left empty rather than
    // filled with "()".
    daten.rezepte[3].zusatzAllergene = codes(u"C,G", u"");
    // Both cakes were added with group 6, and their heading on the card takes this name.
    daten.gruppen.SetGruppe(6, QStringLiteral("Kuchen"));

    const TablePrintout card = menuCardPrintout(daten, 0, german());
    EXPECT_EQ(card.title, "Speisekarte");
    QStringList rows;
    for (const QStringList& row : card.table.rows)
        rows << row.join(u'|');
    // A row holds the name, the codes and the price; headings and legend entries fill only the
    // first cell. A1 and A3 bring their group A into the legend, though no dish shows A itself.
    EXPECT_EQ(rows, QStringList({
                        "Suppen||",
                        "Suppe|(A1,L; 1)|6,50",
                        "Kuchen||",
                        "Apfelkuchen||3,50",
                        "Zwiebelkuchen|(C,G)|4,25",
                        "Biere||",
                        "Bier|(A3)|3,90",
                        "Kennzeichen:||",
                        "A Glutenhaltiges Getreide||",
                        "A1 Weizen||",
                        "A3 Gerste||",
                        "C Eier||",
                        "G Milch (einschließlich Laktose)||",
                        "L Sellerie||",
                        "1 mit Farbstoff||",
                    }));
    // The full card has 15 rows; "Biere", "Bier" and "A3 Gerste" go, which leaves 12. Group A
    // stays because the soup still has A1.
    EXPECT_EQ(menuCardPrintout(daten, 1, german()).table.rows.size(), 12)
        << "the food: without the beer, its group and its barley";

    const QSize page(4960, 7016);
    const ListPrintLayout layout =
        listPrintLayout(card.title, card.lines, card.table, {page, page.transposed()}, 600, testing::fixedMetrics);
    ASSERT_EQ(layout.pages.size(), 1);
    QStringList printed;
    for (const PlacedText& text : layout.pages.first().texts) {
        printed << text.text;
        // The limit is the width of the upright page, the narrower of the two offered.
        EXPECT_LE(text.topLeft.x() + testing::fixedMetrics(text.font, text.text).width(), page.width())
            << text.text.toStdString();
    }
    for (const QString& row : rows) {
        // Empty cells are skipped because there is no text to look for. The list is searched for
        // whole entries, so a cell broken over two lines would fail here.
        for (const QString& cell : row.split(u'|', Qt::SkipEmptyParts))
            EXPECT_TRUE(printed.contains(cell)) << "printed whole: " << cell.toStdString();
    }
}

} // namespace
} // namespace tw
