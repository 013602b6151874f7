// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/zutatauswahl.h"
#include "engine/costing/editorlines.h"
#include "engine/costing/listfigures.h"
#include "engine/storage/baserecipesection.h"
#include "support/MainFormFixture.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZutatAuswaehlenForm.h"
#include "ui/costing/CalcAmountsForm.h"
#include "ui/kit/DecimalField.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tw::testing {
namespace {

// Flour (1,20 € a kg) and butter (2,50 € for 250 g); the base recipe "Mürbeteig" (0) gives 1 kg from 0,5 kg flour
// (0,60 €) and 0,25 kg butter (2,50 €), 3,1000 € a kg; the dish "Apfelkuchen" (1), 12 portions, without lines.
class BaseRecipesTest : public MainFormTest {
protected:
    // Only fills the data and does not start the window. A test can still change daten and then
    // has to call startWith() itself.
    void SetUp() override {
        MainFormTest::SetUp();
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        const int teig = addRezept(daten, QStringLiteral("Mürbeteig"), 4, 5, 7);
        addZeile(daten, teig, 0, 0.5);
        addZeile(daten, teig, 1, 0.25);
        // The reference is used up before the next addRezept, which adds to the same container and
        // could move its records.
        TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(teig)];
        rezept.zutatenrezeptur = true;
        // With a yield of 1 kg the cost of the lines, 0,60 € + 2,50 €, is also the cost per kg.
        rezept.ertrag = 1;
        rezept.ertragEinheit = QStringLiteral("kg");
        addRezept(daten, QStringLiteral("Apfelkuchen"), 12, 3.5, 7);
    }

    // Writes daten as it now stands and opens the window on the recipes tab. Changes made to daten
    // after this call do not reach the window, so a test makes them before it.
    void startWith() {
        storeBaseRecipes(daten);
        writeWorkingCopy(daten);
        start();
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Rezepte);
    }

    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    // Static, so that the dialog scripts can call it without capturing the fixture.
    // QAbstractButton lets it find any kind of button by name.
    static void clickIn(QWidget& dialog, const char* button) {
        QTest::mouseClick(&testing::child<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    // Reads the window's current data, not the daten member, which keeps the state from before the
    // start.
    const TRezeptRec& rezept(int nr) const { return form->daten().rezepte[static_cast<std::uint32_t>(nr)]; }

    Datenbestand daten;
};

// The box is shown and stored with the yield; a yield of 0 is flagged while it is one.
TEST_F(BaseRecipesTest, TheEditorStoresTheBoxAndTheYieldAndFlagsAYieldOfZero) {
    startWith();
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        auto& box = testing::child<QCheckBox>(editor, "ZutatenrezepturCheck");
        auto& amount = testing::child<DecimalField>(editor, "ErtragEd");
        auto& unit = testing::child<QLineEdit>(editor, "ErtragEinheitEd");
        auto& warning = testing::child<QLabel>(editor, "ErtragWarnung");
        EXPECT_TRUE(box.isVisibleTo(&editor));
        EXPECT_FALSE(box.isChecked());
        EXPECT_FALSE(unit.isEnabled()) << "a yield only for a base recipe";
        QTest::keyClicks(&testing::child<QLineEdit>(editor, "Edit1"), QStringLiteral("Jus"));
        box.click();
        // A new recipe has one portion, hence a yield of 1,0000 before any unit is typed.
        EXPECT_EQ(amount.text(), "1,0000") << "without a unit the yield is the portions";
        EXPECT_FALSE(warning.isVisibleTo(&editor));
        QTest::keyClicks(&unit, QStringLiteral("l"));
        // The selection makes the typed "0" replace the old amount instead of being added to it.
        // The warning must follow the typing at once, before OK is clicked.
        amount.selectAll();
        QTest::keyClicks(&amount, QStringLiteral("0"));
        EXPECT_TRUE(warning.isVisibleTo(&editor));
        amount.selectAll();
        QTest::keyClicks(&amount, QStringLiteral("2,5"));
        EXPECT_FALSE(warning.isVisibleTo(&editor));
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    click("NewRezeptBtn");
    // Two recipes from SetUp and the new one, which has number 2.
    ASSERT_EQ(form->daten().rezepte.count(), 3u);
    EXPECT_TRUE(rezept(2).zutatenrezeptur);
    EXPECT_EQ(rezept(2).ertrag, 2.5);
    EXPECT_EQ(rezept(2).ertragEinheit, "l");
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));

    // Opens the stored recipe again to show that box, yield and unit are filled from the record.
    // The 2,5 typed before now shows with four decimals.
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_TRUE(testing::child<QCheckBox>(editor, "ZutatenrezepturCheck").isChecked());
        EXPECT_EQ(testing::child<DecimalField>(editor, "ErtragEd").text(), "2,5000");
        EXPECT_EQ(testing::child<QLineEdit>(editor, "ErtragEinheitEd").text(), "l");
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    ASSERT_TRUE(list("ListView2").selectRowWithNr(2));
    click("EditRezeptBtn");
    EXPECT_TRUE(dialogs->scriptDone());
}

// The chooser lists the base recipe after the ingredients with its unit and its cost per unit, and a line is added
// as an ingredient line is: 0,4 kg dough at 3,1000 € is 1,24 €, for 12 portions.
TEST_F(BaseRecipesTest, TheChooserOffersBaseRecipesAfterTheIngredients) {
    startWith();
    // Two scripts are queued in the order in which their dialogs open. The click on "NewZutatBtn"
    // inside this one opens the chooser, whose script runs to its end before the checks after the
    // click go on.
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        clickIn(editor, "NewZutatBtn");
        EXPECT_EQ(editor.lineList()->listModel().table().rows.value(0),
                  QStringList({"Mürbeteig", "0,4", "kg", "1,24", "0", "0"}));
        // 1,24 € for 12 portions is 0,10333 €, shown with four decimals.
        EXPECT_EQ(editor.figureField(Figure::Einkaufspreis)->text(), "0,1033");
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    dialogs->expectDialog<TZutatAuswaehlenForm>([](TZutatAuswaehlenForm& chooser) {
        const TextTable& rows = chooser.list().listModel().table();
        EXPECT_EQ(rows.rows.size(), 3);
        EXPECT_EQ(rows.rows.value(2), QStringList({"Mürbeteig", "Grundrezept", "3,1000", "1,0000", "kg", "2"}));
        // The chooser numbers base recipes on from the ingredients: with ingredients 0 and 1, base
        // recipe 0 becomes number 2.
        EXPECT_TRUE(chooser.selectZutat(2));
        chooser.setMenge(0.4);
        QTest::mouseClick(&testing::child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        return chooser.result();
    });
    ASSERT_TRUE(list("ListView2").selectRowWithNr(1));
    click("EditRezeptBtn");
    EXPECT_TRUE(dialogs->scriptDone());
    // The line is stored with the recipe's own number 0, not the chooser's number 2, followed by
    // the amount 0,4.
    EXPECT_EQ(rezept(1).grundzeilen, QList<TGrundrezeptZeileRec>({{0, 0.4, 0, 0}}));
    // The figure behind the list is not rounded to the shown 0,1033, so it is compared with the
    // exact quotient, give or take floating-point error.
    EXPECT_NEAR(listFigures(form->daten(), rezept(1)).einkaufspreis, 1.24 / 12, 1e-12);
}

// A base recipe that uses the recipe being edited is refused when it is chosen, naming the chain.
TEST_F(BaseRecipesTest, ChoosingABaseRecipeThatClosesACycleIsRefused) {
    // Sets up half of the cycle before the start: the cake becomes a base recipe with a line that
    // uses recipe 0, the dough. Adding the cake to the dough would close it.
    TRezeptRec& kuchen = daten.rezepte[1];
    kuchen.zutatenrezeptur = true;
    kuchen.grundzeilen = {{0, 1, 0, 0}};
    startWith();
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        clickIn(editor, "NewZutatBtn");
        // The flour and butter lines are still the only ones.
        EXPECT_EQ(editor.draft().lineCount(), 2) << "nothing added";
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    dialogs->expectDialog<TZutatAuswaehlenForm>([](TZutatAuswaehlenForm& chooser) {
        // The three rows are Mehl, Butter and the cake. Leaving out the edited recipe stops only a
        // direct loop; the longer one through the cake has to be found when it is chosen.
        EXPECT_EQ(chooser.list().listModel().table().rows.size(), 3) << "the dough itself is not offered";
        // Two ingredients plus recipe number 1 give the chooser's number 3.
        EXPECT_TRUE(chooser.selectZutat(3));
        chooser.setMenge(1);
        QTest::mouseClick(&testing::child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        return chooser.result();
    });
    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    click("EditRezeptBtn");
    EXPECT_TRUE(dialogs->scriptDone());
    // The whole list of messages is compared, so a second message would fail the test too. The
    // chain in the text starts and ends with the recipe being edited.
    EXPECT_EQ(dialogs->messages,
              QList<ScriptedDialogs::Message>(
                  {{Dialogs::Icon::Information, "",
                    "Das Grundrezept „Apfelkuchen“ kann hier nicht verwendet werden, da es dieses Rezept selbst "
                    "enthält: „Mürbeteig“ → „Apfelkuchen“ → „Mürbeteig“."}}));
}

// The recipe list marks base recipes, and its filter's last entry shows them alone.
TEST_F(BaseRecipesTest, TheRecipeListMarksBaseRecipesAndItsFilterShowsThemAlone) {
    startWith();
    ReportListView& recipes = list("ListView2");
    EXPECT_EQ(shownColumn(recipes), QStringList({"Apfelkuchen", "Mürbeteig (Grundrezept)"}));
    auto& filter = child<QComboBox>("FilterCombo");
    // The entries are addressed by position, so the count is checked first: with 45 entries the
    // last one is 44.
    ASSERT_EQ(filter.count(), 45);
    EXPECT_EQ(filter.itemText(44), "Grundrezepte");
    filter.setCurrentIndex(44);
    EXPECT_EQ(shownColumn(recipes), QStringList({"Mürbeteig (Grundrezept)"}));
    EXPECT_EQ(shownColumn(list("ListView3")), QStringList({"Apfelkuchen", "Mürbeteig"})) << "the sales list unmarked";
}

TEST_F(BaseRecipesTest, ASaleOfABaseRecipeAsksFirst) {
    startWith();
    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
    child<QCalendarWidget>("MonthCalendar1").setSelectedDate(QDate(2024, 3, 5));
    // One answer for each pass of the loop: 1 declines, 0 records the sale.
    dialogs->choices = {1, 0};
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
        click("VerkaufBtn");
    }
    ASSERT_EQ(dialogs->choicesAsked.size(), 2);
    EXPECT_EQ(dialogs->choicesAsked[0].message.text,
              "„Mürbeteig“ ist ein Grundrezept für andere Gerichte und wird sonst nicht verkauft. Trotzdem erfassen?");
    // The safe choice is button 1, the same one that declined in the first pass.
    EXPECT_EQ(dialogs->choicesAsked[0].safe, 1);
    EXPECT_EQ(rezept(0).verkaeufe.count(), 1u) << "refused once, recorded once";

    // Recipe 1 is an ordinary dish. No further answer is queued, and the number of questions must
    // stay at 2.
    ASSERT_TRUE(list("ListView3").selectRowWithNr(1));
    click("VerkaufBtn");
    EXPECT_EQ(dialogs->choicesAsked.size(), 2) << "a dish is recorded without a question";
}

// "Mengen berechnen" shows a base recipe as its line, or its ingredients for the share of its yield the line takes,
// and the printouts take the lines as shown: the cake uses 0,5 of the dough's 1 kg, so half its flour and butter.
TEST_F(BaseRecipesTest, MengenBerechnenExpandsBaseRecipesIntoTheirIngredients) {
    // The new line names recipe 0, the dough, with the amount 0,5. It has to be added before
    // startWith() writes the data.
    daten.rezepte[1].grundzeilen.append({0, 0.5, 0, 0});
    startWith();
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        // 12 is the cake's own number of portions, so the amounts appear unscaled.
        editor.portionenField()->setValue(12);
        clickIn(editor, "CalcAmountsBtn");
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    // Filled by the dialog's script through a reference and compared after the click, when both
    // dialogs have closed.
    QList<QStringList> shown;
    dialogs->expectDialog<TCalcAmountsForm>([&shown](TCalcAmountsForm& dialog) {
        // Keeps name and amount of each row, joined as in "Mehl|0,2500", as a snapshot of the
        // table at the moment of the call.
        const auto lines = [&dialog] {
            QStringList texts;
            for (const QStringList& row : dialog.lineTable().rows)
                texts << row.mid(0, 2).join('|');
            return texts;
        };
        auto& expand = testing::child<QCheckBox>(dialog, "GrundrezepteAufloesen");
        EXPECT_TRUE(expand.isVisibleTo(&dialog));
        shown << lines();
        expand.setChecked(true);
        shown << lines();
        expand.setChecked(false);
        shown << lines();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(list("ListView2").selectRowWithNr(1));
    click("EditRezeptBtn");
    // The line takes 0,5 of the yield of 1, a share of one half: 0,5 kg flour becomes 0,2500 and
    // 0,25 kg butter 0,1250. The third snapshot equals the first, so clearing the box brings the
    // dough's line back.
    EXPECT_EQ(shown,
              QList<QStringList>({{"Mürbeteig|0,5000"}, {"Mehl|0,2500", "Butter|0,1250"}, {"Mürbeteig|0,5000"}}));
}

} // namespace
} // namespace tw::testing
