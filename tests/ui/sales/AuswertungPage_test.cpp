// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/menuanalysis.h"
#include "painting/scatterlayout.h"
#include "support/MainFormFixture.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/Mnemonics.h"
#include "ui/sales/AuswertungPage.h"
#include "ui/sales/DiagramBox.h"
#include "ui/sales/ScatterBox.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tw::testing {
namespace {

class AuswertungPageTest : public MainFormTest {
protected:
    // A soup (group 0, VAT 19 %) at 11.90 sold in December 2023 and February 2024, and a beer (group 21).
    void SetUp() override {
        // The base fixture is set up first, and the records are written before start(), so the
        // form begins with them.
        MainFormTest::SetUp();
        Datenbestand daten;
        // The order of the calls fixes the indexes used throughout: the beer is recipe 0 and the
        // soup recipe 1. The soup's December sale is its sale 0 and the February one its sale 1.
        addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 1, 11.9, 0);
        // The turnover is that of the whole sale, not of one portion: 2 portions at 11.90 make
        // 23.80.
        addVerkauf(daten, suppe, 2023, 12, 24, 2).umsatzbrutto = 23.8;
        addVerkauf(daten, suppe, 2024, 2, 1, 1).umsatzbrutto = 11.9;
        writeWorkingCopy(daten);
        start();
    }

    void showEvaluation() { child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Auswertung); }
    ReportListView& table() { return list("ListView4"); }
    // The pickers correct each other, but setting the start first works for any start up to the
    // end. A start after the old end pulls the end along, and the second call then moves the end
    // to its place without touching the start.
    void setRange(QDate start, QDate end) {
        child<DatePicker>("DateTimePicker1").setDate(start);
        child<DatePicker>("DateTimePicker2").setDate(end);
    }
    QStringList captions() {
        QStringList shown;
        for (const TableColumn& column : table().listModel().table().columns)
            shown.append(column.caption);
        return shown;
    }
    // The row "Alle" of key figure "Umsatz brutto".
    QStringList alleBrutto() {
        // The key figure stays switched to gross turnover after this call, and later reads of the
        // table depend on that. mid(1) cuts off the row's name, which leaves one figure per month.
        child<QComboBox>("KennzahlCombo").setCurrentIndex(1);
        return table().listModel().shownRow(0).mid(1);
    }
};

TEST_F(AuswertungPageTest, StartsWithTheCurrentYearAndItsControls) {
    showEvaluation();
    EXPECT_EQ(child<DatePicker>("DateTimePicker1").date(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_EQ(child<DatePicker>("DateTimePicker2").date(), QDate::currentDate());
    EXPECT_EQ(child<QComboBox>("KennzahlCombo").currentText(), "Umsatz netto");
    EXPECT_TRUE(child<QRadioButton>("OriginalCheck").isChecked());
    EXPECT_EQ(shownCaption(child<QRadioButton>("SimulationCheck").text()),
              "aktulle Einstellungen (Simulation: wendet die derzeit eingestellten Werte auf alle Abverkäufe an)");
    EXPECT_EQ(child<QComboBox>("GruppeBox").count(), 43);
    EXPECT_EQ(table().listModel().rowCount(), 43);
    // One column per month from January to the current one, plus the name: in May that makes six.
    EXPECT_EQ(captions().size(), QDate::currentDate().month() + 1);
    EXPECT_EQ(child<DiagramBox>("PaintBox1").diagram().title, "Umsatz netto Gruppe: Alle");
}

TEST_F(AuswertungPageTest, ARangeAcrossTheYearEndAndTheMutualDateCorrection) {
    showEvaluation();
    setRange(QDate(2023, 12, 10), QDate(2024, 2, 5));
    // A month that the range only touches gets a column like the others, and so does January,
    // which has no sale and shows 0,00.
    EXPECT_EQ(captions(), QStringList({"Name", "Dez.", "Jan.", "Feb."}));
    EXPECT_EQ(alleBrutto(), QStringList({"23,80", "0,00", "11,90"}));

    child<DatePicker>("DateTimePicker1").setDate(QDate(2024, 6, 1));
    EXPECT_EQ(child<DatePicker>("DateTimePicker2").date(), QDate(2024, 6, 1)) << "the end follows a later start";
    EXPECT_EQ(captions(), QStringList({"Name", "Juni"}));
    child<DatePicker>("DateTimePicker2").setDate(QDate(2024, 2, 29));
    EXPECT_EQ(child<DatePicker>("DateTimePicker1").date(), QDate(2024, 2, 29)) << "the start follows an earlier end";
    // The range is now the single day 29 February, yet the sale of 1 February counts. Figures are
    // gathered by whole months, not by the exact days.
    EXPECT_EQ(alleBrutto(), QStringList({"11,90"}));
}

// Whole dates typed over the selected text of "Start:" and "Ende:" take effect as typed.
TEST_F(AuswertungPageTest, DatesTypedIntoStartAndEndTakeEffect) {
    showEvaluation();
    setRange(QDate(2024, 1, 1), QDate(2024, 6, 30));
    const auto typeInto = [this](const char* picker, const QString& text) {
        // Only a direct child is taken, so a line edit nested deeper in the picker cannot be
        // picked up by mistake.
        auto* field = child<DatePicker>(picker).findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    typeInto("DateTimePicker1", QStringLiteral("15.03.2024"));
    EXPECT_EQ(child<DatePicker>("DateTimePicker1").date(), QDate(2024, 3, 15));
    EXPECT_EQ(captions().value(1), "März");
    typeInto("DateTimePicker2", QStringLiteral("28.02.2025"));
    EXPECT_EQ(child<DatePicker>("DateTimePicker2").date(), QDate(2025, 2, 28));
    // March 2024 to February 2025 are twelve months, and the name column makes thirteen.
    EXPECT_EQ(captions().size(), 1 + 12);
    EXPECT_EQ(captions().last(), "Feb.");
}

TEST_F(AuswertungPageTest, SimulationAppliesTodaysPriceAndASaleShowsWhenTheTabIsShownAgain) {
    showEvaluation();
    setRange(QDate(2024, 2, 1), QDate(2024, 2, 29));
    // Only the recipe's price changes. The February sale keeps the 11.90 recorded with it, so the
    // two modes now have different figures to show.
    changeData([](Datenbestand& daten) { daten.rezepte[1].vkbrutto = 14.9; });
    child<QRadioButton>("SimulationCheck").click();
    EXPECT_EQ(alleBrutto(), QStringList({"14,90"}));
    child<QRadioButton>("OriginalCheck").click();
    EXPECT_EQ(alleBrutto(), QStringList({"11,90"})) << "the stored figures stay as recorded";

    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
    child<QCalendarWidget>("MonthCalendar1").setSelectedDate(QDate(2024, 2, 2));
    // Number 1 is the soup. The click sells one more portion on 2 February at the new price of
    // 14.90.
    ASSERT_TRUE(list("ListView3").selectRowWithNr(1));
    QTest::mouseClick(&child<QPushButton>("VerkaufBtn"), Qt::LeftButton);
    EXPECT_EQ(table().listModel().shownRow(0).value(1), "11,90") << "hidden tabs are not rebuilt";
    showEvaluation();
    // The recorded 11.90 and the new sale at 14.90 add up to 26.80. Showing the tab again is what
    // brings the table up to date.
    EXPECT_EQ(alleBrutto(), QStringList({"26,80"}));
}

TEST_F(AuswertungPageTest, TheGroupBoxChoosesTheDiagramRowWithoutRebuildingTheTable) {
    showEvaluation();
    setRange(QDate(2023, 12, 1), QDate(2024, 2, 29));
    changeData([](Datenbestand& daten) { daten.rezepte[1].name = QStringLiteral("geändert"); });
    auto& box = child<QComboBox>("GruppeBox");
    // Three entries come before the single groups, so group 0 stands at index 3.
    box.setCurrentIndex(3 + 0);
    const DiagramData& shown = child<DiagramBox>("PaintBox1").diagram();
    EXPECT_EQ(shown.title, "Umsatz netto Gruppe: Suppen");
    EXPECT_EQ(shown.months, QStringList({"Dez.", "Jan.", "Feb."}));
    EXPECT_EQ(shown.values.size(), 3);
}

// The menu analysis of the soup (3 portions, a stored margin of 10) and the unsold beer, as list and chart.
// Drinks sell in other numbers and at other margins than dishes: the analysis starts with the dishes alone, so that
// the beer neither shows among them nor shifts their classes.
TEST_F(AuswertungPageTest, MenuAnalysisOpensOnTheDishesAlone) {
    changeData([](Datenbestand& daten) {
        // The margin belongs to the whole sale: 80 over 40 portions is 2 for each beer. The soup's
        // 10 over 3 portions is 3.33, so it earns more per portion but sells far less.
        addVerkauf(daten, 0, 2024, 2, 2, 40).db = 80;
        daten.rezepte[1].verkaeufe[0].db = 10;
    });
    showEvaluation();
    setRange(QDate(2023, 12, 1), QDate(2024, 2, 29));
    child<QTabWidget>("PageControl2").setCurrentIndex(2);
    EXPECT_EQ(child<QComboBox>("MenuFilterBox").currentText(), "Alle Speisen");
    const ReportListView& menu = list("MenuList");
    ASSERT_EQ(menu.listModel().rowCount(), 1);
    EXPECT_EQ(menu.listModel().shownRow(0).value(0), "Suppe");
    // As the only dish the soup has all the sales of its list, which is enough for the best class.
    EXPECT_EQ(menu.listModel().shownRow(0).value(MenuSpalte::Klasse), "Renner");

    child<QComboBox>("MenuFilterBox").setCurrentIndex(0);
    ASSERT_EQ(menu.listModel().rowCount(), 2);
    // Beside the beer the soup has 3 of 43 portions, about 7 percent, at the higher margin per
    // portion, which changes its class. The two mid() calls join just the name and the class for
    // the comparison.
    EXPECT_EQ(menu.listModel().shownRow(1).mid(0, 1) + menu.listModel().shownRow(1).mid(MenuSpalte::Klasse, 1),
              QStringList({"Suppe", "Rätsel"}))
        << "among the beer's 40 portions the soup's 3 are rare";
}

TEST_F(AuswertungPageTest, MenuAnalysisFollowsRangeModeAndItsOwnFilter) {
    changeData([](Datenbestand& daten) {
        // The rates are chosen for round figures. The soup's 11.90 is 10.00 net at 19 percent, and
        // the beer's 3.90 is 3.00 net at 30 percent.
        daten.gruppen.SetGruppeMwst(0, 19);
        daten.gruppen.SetGruppeMwst(21, 30);
        daten.rezepte[1].verkaeufe[0].db = 10;
    });
    showEvaluation();
    setRange(QDate(2023, 12, 1), QDate(2024, 2, 29));
    child<QTabWidget>("PageControl2").setCurrentIndex(2);
    child<QComboBox>("MenuFilterBox").setCurrentIndex(0);
    const ReportListView& menu = list("MenuList");
    const QString suppen = form->daten().gruppen.GetGruppe(0);
    const QString getraenke = form->daten().gruppen.GetGruppe(21);
    ASSERT_EQ(menu.listModel().rowCount(), 2);
    // The stored margin of 10 over 3 portions gives 3,33 each. The unsold beer has no sales to
    // average and shows the 3,00 that one portion would bring today.
    EXPECT_EQ(menu.listModel().shownRow(0),
              QStringList({"Suppe", suppen, "3", "100,00", "3,33", "10,00", "Renner", "1"}));
    EXPECT_EQ(menu.listModel().shownRow(1),
              QStringList({"Bier", getraenke, "0", "0,00", "3,00", "0,00", "Verlierer", "0"}));

    child<QRadioButton>("SimulationCheck").click();
    // The three cells from column 4 are margin per portion, total margin and class: 3 portions at
    // 10.00 make 30.00.
    EXPECT_EQ(menu.listModel().shownRow(0).mid(4, 3), QStringList({"10,00", "30,00", "Renner"}))
        << "each sale re-costed at 10.00 net without cost";
    child<QComboBox>("MenuFilterBox").setCurrentIndex(2);
    ASSERT_EQ(menu.listModel().rowCount(), 1);
    EXPECT_EQ(menu.listModel().shownRow(0).mid(2), QStringList({"0", "0,00", "3,00", "0,00", "", "0"}))
        << "a menu without sales has no classes";

    child<QComboBox>("MenuFilterBox").setCurrentIndex(0);
    child<QTabWidget>("MenuViews").setCurrentIndex(1);
    const ScatterBox& chart = child<ScatterBox>("MenuChart");
    ASSERT_EQ(chart.chart().points.size(), 2);
    // The layout is worked out again from the chart's own data, size, resolution and font measure,
    // so the mark's centre falls where the chart has it and can be used to ask for the recipe
    // there.
    const ScatterLayout shown =
        scatterLayout(chart.chart(), chart.rect(), chart.logicalDpiX(), german(), measureOn(chart));
    EXPECT_EQ(chart.recipeAt(shown.marks[1].centre), "Suppe");
    EXPECT_EQ(form->findChild<AuswertungPage*>()->printout()->title, "Menü-Analyse");
    // The menu list remains the page's list while the chart tab is in front.
    EXPECT_EQ(form->findChild<AuswertungPage*>()->shownList().objectName(), "MenuList");
}

TEST_F(AuswertungPageTest, MarginVarianceShowsTheSentenceAndOneRowPerEvaluationRow) {
    showEvaluation();
    child<QTabWidget>("PageControl2").setCurrentIndex(3);
    // No sale lies in this range, so the sentence has to say so instead of comparing two zeros.
    setRange(QDate(2030, 1, 1), QDate(2030, 2, 1));
    EXPECT_EQ(child<QLabel>("MarginSentence").text(), "Im gewählten Zeitraum gibt es keine Abverkäufe.");
    changeData([](Datenbestand& daten) {
        daten.gruppen.SetGruppeMwst(0, 19);
        // The February sale is stored with a margin of 10. Today's 13.09 is 11.00 net at 19
        // percent and the soup has no cost, so its margin today is 11.
        daten.rezepte[1].verkaeufe[1].umsatznetto = 10;
        daten.rezepte[1].verkaeufe[1].db = 10;
        daten.rezepte[1].vkbrutto = 13.09;
    });
    setRange(QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_EQ(child<QLabel>("MarginSentence").text(),
              "Mit den heutigen Preisen wäre der Deckungsbeitrag um 1,00 höher: Einkaufspreise 0,00, "
              "Verkaufspreise +1,00, MwSt 0,00.");
    const ReportListView& rows = list("MarginList");
    ASSERT_EQ(rows.listModel().rowCount(), 43);
    // The cells after the name run: margin as stored, margin today, the difference, then the
    // shares of purchase prices, selling prices and VAT. The shares add up to the difference, here
    // 0 + 1 + 0 = 1.
    EXPECT_EQ(rows.listModel().shownRow(1),
              QStringList({"Alle Speisen", "10,00", "11,00", "1,00", "0,00", "1,00", "0,00"}));
    // The printout carries the same sentence as the page, as its second line.
    EXPECT_EQ(form->findChild<AuswertungPage*>()->printout()->lines.value(1), child<QLabel>("MarginSentence").text());
}

} // namespace
} // namespace tw::testing
