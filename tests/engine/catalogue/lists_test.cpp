// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/model/groupselector.h"
#include "engine/sales/salesoverview.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;
using testing::english;
using testing::german;

// Pins down the three main lists for ingredients, recipes and sales as the text tables a user
// would see: captions, widths, column kinds and formatted cells. The tests fill a data set with
// small numbers, build a table for a locale, and for recipes and sales also a group filter, and
// compare whole rows as text. Rounding, decimal separators and the zeros shown for undefined
// figures are therefore checked along with the arithmetic. The Nr column carries the index of the
// record behind a row, which stays the same when a filter hides other rows.
struct ExpectedColumn {
    const char* caption;
    int width;
    ColumnKind kind;
};

constexpr auto T = ColumnKind::Text;
constexpr auto N = ColumnKind::Number;

void expectColumns(const TextTable& table, std::initializer_list<ExpectedColumn> expected) {
    // Ends the helper when the counts differ, since the loop below reads one table column for each
    // expected one. ASSERT macros need a function returning void.
    ASSERT_EQ(table.columns.size(), static_cast<qsizetype>(expected.size()));
    qsizetype i = 0;
    for (const ExpectedColumn& c : expected) {
        EXPECT_EQ(table.columns[i].caption, QString::fromUtf8(c.caption)) << i;
        EXPECT_EQ(table.columns[i].width, c.width) << c.caption;
        EXPECT_EQ(table.columns[i].kind, c.kind) << c.caption;
        ++i;
    }
}

// The "Nr" cells of a table's rows.
QStringList nrs(const TextTable& table) {
    QStringList result;
    // value() gives an empty text when a row has no such cell, so a missing number shows as a
    // failed comparison instead of an access out of range.
    for (const QStringList& row : table.rows)
        result.append(row.value(table.nrColumn()));
    return result;
}

// Index 0 passes every group, 1 the groups below 20, 2 those from 20 up, and from 3 on exactly the
// group index − 3, so 8 passes group 5. Groups beyond the table, such as 45, follow the same rule.
// A negative index passes nothing, not even -1 with group -4, where the subtraction alone would
// match.
TEST(ListFilter, PassesByIndexAndGroupLiterally) {
    const struct {
        int index;
        int gruppe;
        bool passes;
    } cases[] = {
        {0, 0, true},   {0, 39, true},   {0, 45, true},   {1, 0, true},   {1, 19, true},   {1, 20, false},
        {1, -1, true},  {2, 19, false},  {2, 20, true},   {2, 39, true},  {2, 45, true},   {3, 0, true},
        {3, 1, false},  {8, 5, true},    {8, 6, false},   {42, 39, true}, {42, 38, false}, {48, 45, true},
        {-1, 0, false}, {-1, -4, false}, {-1, 25, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passesFilter(c.index, c.gruppe), c.passes) << c.index << " " << c.gruppe;
}

TEST(ListFilter, EntriesAreTheThreeGeneralOnesAndTheFortyGroupNames) {
    Gruppentabelle gruppen;
    gruppen.SetGruppe(5, QStringLiteral("Pasta"));
    // Setting an empty name brings the default back, so group 0 is expected as "Speisen 1" below.
    gruppen.SetGruppe(0, QString());
    const QStringList entries = filterEntries(gruppen);
    // Three general entries and 40 groups make 43, so group n stands at 3 + n and "Pasta", group
    // 5, at 8.
    ASSERT_EQ(entries.size(), 43);
    EXPECT_EQ(entries.mid(0, 3), (QStringList{"Alle", "Alle Speisen", QStringLiteral("Alle Getränke")}));
    EXPECT_EQ(entries[3], QStringLiteral("Speisen 1"));
    EXPECT_EQ(entries[8], QStringLiteral("Pasta"));
    for (int n = 0; n < Gruppentabelle::anzahl; ++n)
        EXPECT_EQ(entries[3 + n], gruppen.GetGruppe(n));
}

TEST(IngredientList, ShowsEveryEntryInCatalogueOrderWithItsIndex) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 2, 1, QStringLiteral("kg"));
    // addZutat returns the new entry's index. The reference is used for the remaining fields, and
    // no further ingredient is added while it is held.
    TZutatRec& butter = daten.zutats[static_cast<std::uint32_t>(addZutat(daten, "Butter", 9.125, 2.5, "kg"))];
    butter.lieferant = QStringLiteral("Molkerei Süd");
    butter.gruppe = QStringLiteral("Kühlung");
    butter.preisjeeinheit = QStringLiteral("3,65 €/kg");
    // fromTexts gives an optional result, dereferenced here because both codes are known to be
    // valid. The list shows the two parts joined as "G; 2".
    butter.allergene = *AllergenSet::fromTexts(u"G", u"2");

    const TextTable table = zutatenTabelle(daten, german());
    // Nr has width 0, so it takes no room on screen while its cells still carry the record index.
    expectColumns(table, {{"Name", 150, T},
                          {"Lieferant", 100, T},
                          {"Gruppe", 100, T},
                          {"Preis/Einheit", 75, N},
                          {"Gesamtpreis", 75, N},
                          {"Menge", 75, N},
                          {"Einheit", 75, T},
                          {"Nr", 0, N},
                          {"Allergene", 90, T}});
    ASSERT_EQ(table.rows.size(), 2);
    // Prices and quantities are filled up to four decimals, while a missing price per unit stays
    // an empty cell.
    EXPECT_EQ(table.rows[0], (QStringList{"Mehl", "", "", "", "2,0000", "1,0000", "kg", "0", ""}));
    EXPECT_EQ(table.rows[1], (QStringList{"Butter", QStringLiteral("Molkerei Süd"), QStringLiteral("Kühlung"),
                                          QStringLiteral("3,65 €/kg"), "9,1250", "2,5000", "kg", "1", "G; 2"}));
    EXPECT_EQ(zutatenTabelle(daten, english()).rows[1][4], QStringLiteral("9.1250"));
}

// "Preis/Einheit" is a text stored as it was typed or imported, in whatever locale that was; the list shows it with
// the separator of its own figures, and a text that is no number as it is.
TEST(IngredientList, ShowsStoredPricesPerUnitWithTheSeparatorOfItsFigures) {
    struct Case {
        const char* stored;
        const char* c;
        const char* de;
    };
    // One comma or point counts as the decimal separator whatever the locale, also before an
    // exponent or without a digit in front. "1.234,5" has both and is left alone, as are "12 EUR"
    // and the empty text.
    const Case cases[] = {
        {"1,55", "1.55", "1,55"},
        {"1.55", "1.55", "1,55"},
        {"0", "0", "0"},
        {"-0,5E-6", "-0.5E-6", "-0,5E-6"},
        {",5", ".5", ",5"},
        {"12 EUR", "12 EUR", "12 EUR"},
        {"1.234,5", "1.234,5", "1.234,5"},
        {"", "", ""},
    };
    Datenbestand daten;
    // Adds one ingredient per case in the same order, so row i of the table belongs to case i.
    for (const Case& c : cases)
        daten.zutats[static_cast<std::uint32_t>(addZutat(daten, QStringLiteral("Hefe"), 9.3, 6))].preisjeeinheit =
            QString::fromUtf8(c.stored);
    // Both locales read the same stored data, so the conversion has to happen while the list is
    // made and not in the catalogue.
    for (const auto& [locale, separator] :
         {std::pair{QLocale::c(), QStringLiteral(".")}, std::pair{german(), QStringLiteral(",")}}) {
        const TextTable table = zutatenTabelle(daten, locale);
        for (qsizetype i = 0; i < table.rows.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.stored);
            EXPECT_EQ(table.rows[i][ZutatenSpalte::PreisJeEinheit],
                      QString::fromUtf8(separator == QLatin1String(".") ? c.c : c.de));
            // The price 9.3 and the quantity 6 are real numbers, not texts, and serve to show that
            // the whole row uses one separator.
            EXPECT_EQ(table.rows[i][ZutatenSpalte::Gesamtpreis],
                      QStringLiteral("9") + separator + QStringLiteral("3000"));
            EXPECT_EQ(table.rows[i][ZutatenSpalte::Menge], QStringLiteral("6") + separator + QStringLiteral("0000"));
        }
    }
    EXPECT_EQ(daten.zutats[0].preisjeeinheit, "1,55") << "the stored text stays as it is";
}

// The columns must be there without any rows, so that an empty list still has its headings.
TEST(MainLists, EmptyDataGivesEmptyTablesWithTheirColumns) {
    const Datenbestand daten;
    EXPECT_TRUE(zutatenTabelle(daten, german()).rows.isEmpty());
    EXPECT_EQ(zutatenTabelle(daten, german()).columns.size(), 9);
    EXPECT_TRUE(rezepteTabelle(daten, 0, german()).rows.isEmpty());
    EXPECT_EQ(rezepteTabelle(daten, 0, german()).columns.size(), 11);
    EXPECT_TRUE(verkaeufeTabelle(daten, 0, QDate(2024, 1, 1), german()).rows.isEmpty());
    EXPECT_EQ(verkaeufeTabelle(daten, 0, QDate(2024, 1, 1), german()).columns.size(), 11);
}

TEST(RecipeList, ColumnsAndFiguresOfAStoredRecipe) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 2, 1);
    // One allergen comes from the ingredient and another from the recipe itself; the list shows
    // them together as "A1,N".
    daten.zutats[0].allergene = *AllergenSet::fromTexts(u"A1", u"");
    addRezept(daten, QStringLiteral("Brot"), 4, 4.5, 0);
    addZeile(daten, 0, 0, 0.5);
    daten.rezepte[0].zusatzAllergene = *AllergenSet::fromTexts(u"N", u"");
    daten.gruppen.SetGruppe(0, QStringLiteral("Brote"));

    const TextTable table = rezepteTabelle(daten, 0, german());
    expectColumns(table, {{"Name", 150, T},
                          {"Gruppe", 100, T},
                          {"EK Preis", 90, N},
                          {"kalk. VK netto", 90, N},
                          {"kalk VK brutto", 90, N},
                          {"tats. VK netto", 90, N},
                          {"tats. VK brutto", 90, N},
                          {"DB", 90, N},
                          {"WE- Quote (%)", 90, N},
                          {"Nr", 0, N},
                          {"Allergene", 90, T}});
    ASSERT_EQ(table.rows.size(), 1);
    // 0,5 kg at 2 € is 1 €, divided by 4 portions 0,25 €. At a target ratio of 30 % that asks for
    // 0,83 € net and, with 19 % VAT, 0,99 € gross. The real 4,50 € gross is 3,7815 € net, which
    // leaves a margin of 3,5315 € and a ratio of 0,25 ÷ 3,7815 = 6,6111 %. The calculation goes on
    // with unrounded values; only the cells are rounded.
    EXPECT_EQ(table.rows[0],
              (QStringList{"Brot", "Brote", "0,2500", "0,83", "0,99", "3,78", "4,5", "3,5315", "6,6111", "0", "A1,N"}));
    EXPECT_EQ(rezepteTabelle(daten, 0, english()).rows[0].mid(2, 7),
              (QStringList{"0.2500", "0.83", "0.99", "3.78", "4.5", "3.5315", "6.6111"}));
}

// A figure whose divisor is zero is shown as 0 with its usual decimals, and figures depending on
// it go on with that 0. With no portions the cost is 0, so the margin equals the full net price of
// 3,7815 €. With VAT at -100 the factor is 0, the net price becomes 0 and the margin -0,25 €.
TEST(RecipeList, GuardedFiguresShowZeroInTheirFormat) {
    // Flour at 2 per kg; the recipe uses 0.5 kg for 4 portions unless a case changes it; group 0 has 19 % VAT and
    // a target ratio of 30 %.
    const struct {
        const char* what;
        // Changes one thing in the standard data, so the other figures in the row show how far its
        // effect reaches.
        std::function<void(Datenbestand&)> change;
        QStringList figures; // EK Preis to WE- Quote (%)
    } cases[] = {
        {"no portions",
         [](Datenbestand& d) { d.rezepte[0].portionen = 0; },
         {"0,0000", "0,00", "0,00", "3,78", "4,5", "3,7815", "0,0000"}},
        {"target ratio 0",
         [](Datenbestand& d) { d.gruppen.SetGruppeWE(0, 0); },
         {"0,2500", "0,00", "0,00", "3,78", "4,5", "3,5315", "6,6111"}},
        {"selling price 0",
         [](Datenbestand& d) { d.rezepte[0].vkbrutto = 0; },
         {"0,2500", "0,83", "0,99", "0,00", "0", "-0,2500", "0,0000"}},
        {"VAT -100",
         [](Datenbestand& d) { d.gruppen.SetGruppeMwst(0, -100); },
         {"0,2500", "0,83", "0,00", "0,00", "4,5", "-0,2500", "0,0000"}},
        {"failing lines add nothing, the others count",
         [](Datenbestand& d) {
             // An ingredient with quantity 0 has no price per unit, so the line using it adds
             // nothing.
             const int ohneMenge = addZutat(d, QStringLiteral("ohne Menge"), 5, 0);
             d.rezepte[0].portionen = 1;
             d.rezepte[0].vkbrutto = 11.9;
             d.rezepte[0].zeilen[0].menge = 1;
             addZeile(d, 0, ohneMenge, 1);
             // A loss of 100 % leaves nothing of any amount, so no purchase quantity can be worked
             // out and the line adds nothing.
             addZeile(d, 0, 0, 1, 100);
             // The catalogue has two ingredients here, so number 99 names none.
             addZeile(d, 0, 99, 1);
             // With half of it lost, 1 kg needs 2 kg bought, which is 4 €. Together with the first
             // line's 2 € that makes 6 €, and thus 20,00 € net, 23,80 € gross and 60 % of the real
             // 10,00 € net.
             addZeile(d, 0, 0, 1, 50);
         },
         {"6,0000", "20,00", "23,80", "10,00", "11,9", "4,0000", "60,0000"}},
    };
    for (const auto& c : cases) {
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 2, 1);
        addRezept(daten, QStringLiteral("Brot"), 4, 4.5, 0);
        addZeile(daten, 0, 0, 0.5);
        c.change(daten);
        const TextTable table = rezepteTabelle(daten, 0, german());
        ASSERT_EQ(table.rows.size(), 1) << c.what;
        // Cells 2 to 8 are the seven figures, without name and group in front and number and
        // allergens behind.
        EXPECT_EQ(table.rows[0].mid(2, 7), c.figures) << c.what;
    }
}

TEST(RecipeAndSalesLists, FilterKeepsTheRecordIndexInNr) {
    Datenbestand daten;
    // The groups lie on both sides of the limit between food and drinks, and 45 lies beyond the
    // table. They become records 0 to 5 in this order, so filter 8, which stands for group 5, must
    // show record 1.
    for (int gruppe : {0, 5, 19, 20, 39, 45})
        addRezept(daten, QStringLiteral("R%1").arg(gruppe), 1, 1, gruppe);
    const struct {
        int index;
        QStringList nr;
    } cases[] = {
        {0, {"0", "1", "2", "3", "4", "5"}},
        {1, {"0", "1", "2"}},
        {2, {"3", "4", "5"}},
        {8, {"1"}},
        {42, {"4"}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        // Recipe and sales lists must agree on the rows for a filter, so one table of cases serves
        // both.
        EXPECT_EQ(nrs(rezepteTabelle(daten, c.index, german())), c.nr) << c.index;
        EXPECT_EQ(nrs(verkaeufeTabelle(daten, c.index, QDate(2024, 1, 1), german())), c.nr) << c.index;
    }
}

TEST(SalesList, SumsGrossRevenuePortionsAndMarginForDayMonthAndYear) {
    Datenbestand daten;
    addRezept(daten, QStringLiteral("Suppe"), 1, 5, 0);
    addRezept(daten, QStringLiteral("Ohne Verkauf"), 1, 5, 0);
    // The net revenue is set to half the gross, so a list that summed the wrong field would show
    // half the expected amounts.
    const auto sale = [&](int jahr, int monat, int tag, int portionen, double brutto, double db) {
        TVerkaufRec& v = addVerkauf(daten, 0, jahr, monat, tag, portionen);
        v.umsatzbrutto = brutto;
        v.umsatznetto = brutto / 2;
        v.db = db;
    };
    sale(2024, 1, 1, 2, 10, 5.5);
    // One day before the chosen date but in another month and year, with large amounts that would
    // stand out in a wrong sum.
    sale(2023, 12, 31, 100, 500, 200);
    sale(2024, 1, 1, 1, 5, 2.25);
    sale(2024, 1, 20, 4, 20, 10);
    // Later than the chosen date and still part of its year: the year's figures cover the whole
    // calendar year, not just the time up to that day.
    sale(2024, 3, 1, 1, 7.5, 3);
    sale(2023, 1, 1, 50, 250, 100);

    const TextTable table = verkaeufeTabelle(daten, 0, QDate(2024, 1, 1), german());
    expectColumns(table, {{"Name", 150, T},
                          {"Tagesumsatz", 75, N},
                          {"Tagesmenge", 75, N},
                          {"Tages-DB", 75, N},
                          {"Monatsumsatz", 85, N},
                          {"Monatsmenge", 85, N},
                          {"Monats-DB", 90, N},
                          {"Jahresumsatz", 85, N},
                          {"Jahresmenge", 85, N},
                          {"Jahres-DB", 85, N},
                          {"Nr", 0, N}});
    ASSERT_EQ(table.rows.size(), 2);
    // The day has 10 + 5 = 15, the month adds 20 to reach 35, and the year adds 7,50 to reach
    // 42,50. Portions run 3, 7 and 8 in the same way.
    EXPECT_EQ(table.rows[0],
              (QStringList{"Suppe", "15,00", "3", "7,75", "35,00", "7", "17,75", "42,50", "8", "20,75", "0"}));
    // A recipe without sales keeps its row and shows zeros, with decimals for amounts and none for
    // portions.
    EXPECT_EQ(table.rows[1],
              (QStringList{"Ohne Verkauf", "0,00", "0", "0,00", "0,00", "0", "0,00", "0,00", "0", "0,00", "1"}));

    // For the last day of 2023, day and month hold the one sale of 500, and the year adds the 250
    // of January to make 750. The sales of 2024 stay out, although they are in the same record.
    const TextTable silvester = verkaeufeTabelle(daten, 0, QDate(2023, 12, 31), german());
    EXPECT_EQ(silvester.rows[0].mid(1, 9),
              (QStringList{"500,00", "100", "200,00", "500,00", "100", "200,00", "750,00", "150", "300,00"}));
    EXPECT_EQ(verkaeufeTabelle(daten, 0, QDate(2024, 1, 20), english()).rows[0].mid(1, 3),
              (QStringList{"20.00", "4", "10.00"}));
}

} // namespace
} // namespace tw
