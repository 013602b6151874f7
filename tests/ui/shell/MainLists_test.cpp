// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/sales/salesoverview.h"
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/TabPage.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tw::testing {
namespace {

// Checks how the lists for ingredients, recipes and sales are filtered, sorted, searched and
// printed in the running main window. SetUp writes one small business as the working copy and
// starts the form, so every test begins with the same rows in alphabetical order. The tests then
// act on combo boxes, headers, buttons or the day picker and read back the rows as shown. Names,
// prices and sale dates are chosen so that a wrong filter, order or period gives different rows.
class MainListsTest : public MainFormTest {
protected:
    // Recipes in the groups 0, 5, 19, 20 and 39, named after their group; ingredients of three prices.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Weizenmehl"), 1.5, 1);
        // Prices of 12, 1.5 and 0.4 put Safran before Weizenmehl before Salz, an order that
        // differs from the alphabetical one.
        addZutat(daten, QStringLiteral("Safran"), 12, 0.01);
        addZutat(daten, QStringLiteral("Salz"), 0.4, 1);
        // Gives Salz a supplier that contains "mehl" in capitals, so the search test shows that
        // other columns count and case does not.
        daten.zutats[2].lieferant = QStringLiteral("MEHLHANDEL");
        // Added out of order on purpose: the recipe numbers 0 to 4 stand for G20, G00, G39, G05
        // and G19, so number and shown position differ.
        for (const int gruppe : {20, 0, 39, 5, 19}) {
            // Pads the group number to two digits, 5 becoming "G05", so that sorting by name also
            // sorts by group.
            const int r = addRezept(daten, QStringLiteral("G%1").arg(gruppe, 2, 10, QLatin1Char('0')), 1, 10, gruppe);
            addZeile(daten, r, 0, 1);
        }
        // All three sales are of recipe 1, which is G00, and lie on both sides of a turn of the
        // year, so day, month and year sums can be told apart.
        addVerkauf(daten, 1, 2023, 12, 31).umsatzbrutto = 10;
        addVerkauf(daten, 1, 2024, 1, 1).umsatzbrutto = 5;
        addVerkauf(daten, 1, 2023, 1, 1).umsatzbrutto = 7;
        writeWorkingCopy(daten);
        start();
    }

    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    QComboBox& filter() { return child<QComboBox>("FilterCombo"); }
    QComboBox& salesFilter() { return child<QComboBox>("FilterCombo2"); }
    DatePicker& day() { return child<DatePicker>("DateTimePicker3"); }
    GroupSettingsPage& groupPage() const { return *form->findChild<GroupSettingsPage*>(); }
};

TEST_F(MainListsTest, FiltersChooseTheRecipesOfAGroupSelector) {
    const QStringList alle = {"G00", "G05", "G19", "G20", "G39"};
    struct Case {
        int index;
        QStringList names;
    };
    // Index 1 selects the groups up to 19 and index 2 those from 20 on, with 19 and 20 testing the
    // border; 3 + g selects group g alone. Group 7 has no recipes and gives an empty list. "Alle"
    // comes last because the second loop expects the recipe list to be complete again.
    const Case cases[] = {{1, {"G00", "G05", "G19"}}, {2, {"G20", "G39"}}, {3 + 5, {"G05"}},
                          {3 + 39, {"G39"}},          {3 + 7, {}},         {0, alle}};
    for (const Case& c : cases) {
        filter().setCurrentIndex(c.index);
        EXPECT_EQ(shownColumn(list("ListView2")), c.names) << c.index;
        EXPECT_EQ(shownColumn(list("ListView3")), alle) << "the sales filter stays on Alle";
        EXPECT_EQ(shownColumn(list("ListView1")).size(), 3);
    }
    for (const Case& c : cases) {
        salesFilter().setCurrentIndex(c.index);
        EXPECT_EQ(shownColumn(list("ListView3")), c.names) << c.index;
        EXPECT_EQ(shownColumn(list("ListView2")), alle);
    }
}

TEST_F(MainListsTest, GroupChangesShowAtOnceAndFiltersKeepTheirPlace) {
    filter().setCurrentIndex(3 + 5);
    salesFilter().setCurrentIndex(3 + 5);
    ASSERT_EQ(shownColumn(list("ListView2"), RezepteSpalte::Gruppe), QStringList({"Vegetarisch"}));
    // Remembered before the tax rate changes, so the calculated gross price can be seen to follow
    // it.
    const QString kalkBrutto = shownColumn(list("ListView2"), RezepteSpalte::KalkVkBrutto).value(0);

    groupPage().nameField(5)->setText(QStringLiteral("Vegan"));
    groupPage().mwstField(5)->setValue(7);
    EXPECT_EQ(shownColumn(list("ListView2"), RezepteSpalte::Gruppe), QStringList({"Vegan"}));
    EXPECT_NE(shownColumn(list("ListView2"), RezepteSpalte::KalkVkBrutto).value(0), kalkBrutto);
    for (QComboBox* box : {&filter(), &salesFilter()}) {
        // Renaming a group changes the texts in the boxes, which must not move the selection:
        // group 5 stays chosen at index 8.
        EXPECT_EQ(box->currentIndex(), 3 + 5);
        EXPECT_EQ(box->currentText(), "Vegan");
        EXPECT_EQ(box->count(), box == &filter() ? 45 : 44) << "the recipe list's filter has \"Grundrezepte\"";
    }
    showTab(TMainForm::Auswertung);
    EXPECT_EQ(child<QComboBox>("GruppeBox").itemText(3 + 5), "Vegan") << "the diagram's row selector follows";
}

TEST_F(MainListsTest, TheDayPickerChoosesTheDayOfTheSalesList) {
    struct Case {
        QDate date;
        const char* shownDate;
        QStringList sums; // day, month and year revenue of G00
    };
    // For 31 December 2023 the day and month give 10, and the year adds the 7 of 1 January to make
    // 17. The next day starts all three sums afresh at 5, and 2022 lies before the first sale.
    const Case cases[] = {{QDate(2024, 1, 1), "01.01.2024", {"5,00", "5,00", "5,00"}},
                          {QDate(2023, 12, 31), "31.12.2023", {"10,00", "10,00", "17,00"}},
                          {QDate(2022, 12, 31), "31.12.2022", {"0,00", "0,00", "0,00"}}};
    // The ingredient list does not depend on the day, so it must look the same after each change.
    const QStringList ingredients = shownColumn(list("ListView1"));
    for (const Case& c : cases) {
        day().setDate(c.date);
        EXPECT_EQ(day().text(), c.shownDate);
        // G00 comes first in alphabetical order, and it is the one recipe with sales.
        const QStringList& row = list("ListView3").listModel().shownRow(0);
        ASSERT_EQ(row.value(VerkaeufeSpalte::Name), "G00");
        EXPECT_EQ(QStringList({row.value(VerkaeufeSpalte::Tagesumsatz), row.value(VerkaeufeSpalte::Monatsumsatz),
                               row.value(VerkaeufeSpalte::Jahresumsatz)}),
                  c.sums)
            << c.shownDate;
        EXPECT_EQ(shownColumn(list("ListView1")), ingredients);
    }
}

TEST_F(MainListsTest, HeaderClicksSortAndTheOrderSurvivesRefills) {
    ReportListView& zutaten = list("ListView1");
    ASSERT_EQ(shownColumn(zutaten), QStringList({"Safran", "Salz", "Weizenmehl"}));
    // The first click on a price column sorts downwards and the second turns the order round.
    clickHeader(zutaten, ZutatenSpalte::Gesamtpreis);
    EXPECT_EQ(shownColumn(zutaten), QStringList({"Safran", "Weizenmehl", "Salz"})) << "most expensive first";
    clickHeader(zutaten, ZutatenSpalte::Gesamtpreis);
    EXPECT_EQ(shownColumn(zutaten), QStringList({"Salz", "Weizenmehl", "Safran"}));
    form->ListRezepte();
    EXPECT_EQ(shownColumn(zutaten), QStringList({"Salz", "Weizenmehl", "Safran"})) << "kept across a refill";
    // Coming from another column, a click on Name starts from A again instead of continuing the
    // reversed order.
    clickHeader(zutaten, ZutatenSpalte::Name);
    EXPECT_EQ(shownColumn(zutaten), QStringList({"Safran", "Salz", "Weizenmehl"}));

    showTab(TMainForm::Rezepte);
    ReportListView& rezepte = list("ListView2");
    // The list is sorted by name from the start, so this first click already counts as the second
    // and reverses it.
    clickHeader(rezepte, RezepteSpalte::Name);
    EXPECT_EQ(shownColumn(rezepte), QStringList({"G39", "G20", "G19", "G05", "G00"})) << "second click on Name: Z to A";
    // Filtering fills the list anew, and the order from Z to A has to survive that.
    filter().setCurrentIndex(1);
    EXPECT_EQ(shownColumn(rezepte), QStringList({"G19", "G05", "G00"}));
}

TEST_F(MainListsTest, EachTabSearchesItsListWithSuchenAndWeitersuchen) {
    struct Case {
        TMainForm::Tab tab;
        const char* edit;
        const char* suchen;
        const char* weitersuchen;
        const char* list;
        const char* text;
        QStringList found; // the rows selected by Suchen and each Weitersuchen, to the end
    };
    // "mehl" finds Salz through its supplier, "g0" matches G00 and G05 regardless of case, and "9"
    // is found at the end of G19 and G39.
    const Case cases[] = {
        {TMainForm::Zutaten, "SuchEd", "SuchenBtn", "WeitersuchenBtn", "ListView1", "mehl", {"Salz", "Weizenmehl"}},
        {TMainForm::Rezepte, "SuchEd2", "SuchBtn2", "WeiterSuchenBtn2", "ListView2", "g0", {"G00", "G05"}},
        {TMainForm::Verkaeufe, "SuchEd3", "SuchBtn3", "WeiterSuchenBtn3", "ListView3", "9", {"G19", "G39"}},
    };
    for (const Case& c : cases) {
        showTab(c.tab);
        ReportListView& view = list(c.list);
        auto& edit = child<QLineEdit>(c.edit);
        QTest::keyClicks(&edit, QString::fromUtf8(c.text));
        QTest::mouseClick(&child<QPushButton>(c.suchen), Qt::LeftButton);
        // Suchen hands the focus to the list, so the keyboard works on the row that was found.
        EXPECT_EQ(form->focusWidget(), &view) << c.list;
        QStringList found;
        // Runs one round more than there are hits. For "g0" it records G00, G05 and G05 again,
        // because Weitersuchen stays on the last hit when there are no more.
        for (int click = 0; click <= c.found.size(); ++click) {
            // A negative position means that no row is selected; it is recorded as an empty text,
            // which matches none of the expected rows.
            found.append(view.selectedPosition() < 0 ? QString()
                                                     : view.listModel().shownRow(view.selectedPosition()).value(0));
            QTest::mouseClick(&child<QPushButton>(c.weitersuchen), Qt::LeftButton);
        }
        EXPECT_EQ(found, c.found + QStringList{c.found.last()}) << c.list;
    }
}

TEST_F(MainListsTest, EachListPagePrintsItsListAsShown) {
    // Sorting by price first makes the shown order differ from the alphabetical one, so the
    // printout can be seen to follow the screen.
    clickHeader(list("ListView1"), ZutatenSpalte::Gesamtpreis);
    const struct {
        TMainForm::Tab tab;
        const char* title;
        const char* list;
    } cases[] = {{TMainForm::Zutaten, "Zutaten", "ListView1"},
                 {TMainForm::Rezepte, "Rezepte", "ListView2"},
                 {TMainForm::Verkaeufe, "Abverkäufe", "ListView3"}};
    for (const auto& c : cases) {
        showTab(c.tab);
        // The cast gives null for a page that is no TabPage; the end of this test relies on that
        // for Stammdaten.
        const auto* page = qobject_cast<const TabPage*>(child<QTabWidget>("PageControl1").currentWidget());
        ASSERT_NE(page, nullptr) << c.title;
        const std::optional<TablePrintout> printout = page->printout();
        ASSERT_TRUE(printout.has_value()) << c.title;
        EXPECT_EQ(printout->title, QString::fromUtf8(c.title));
        EXPECT_TRUE(printout->lines.isEmpty());
        EXPECT_EQ(printout->table.rows.size(), list(c.list).listModel().rowCount());
        // Comparing the first cell is enough to tell the orders apart: Safran also leads by name,
        // but the recipes and sales lists check their own first rows too.
        EXPECT_EQ(printout->table.rows.value(0).value(0), shownColumn(list(c.list)).value(0)) << "in the order shown";
    }
    showTab(TMainForm::Stammdaten);
    EXPECT_EQ(qobject_cast<const TabPage*>(child<QTabWidget>("PageControl1").currentWidget()), nullptr)
        << "the group settings print nothing";
}

} // namespace
} // namespace tw::testing
