// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZutatAuswaehlenForm.h"

#include "engine/catalogue/lists.h"
#include "engine/catalogue/zutatauswahl.h"
#include "support/ScriptedDialogs.h"
#include "support/forms.h"
#include "support/testdata.h"
#include "support/widgets.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/ReportListView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

using Icon = Dialogs::Icon;

// The messages are compared whole: icon, title and text. A missing selection is reported before a
// missing amount, and only one of the two appears per press of OK.
const ScriptedDialogs::Message keineZutat{Icon::Error, QStringLiteral("Zutat auswählen"),
                                          QStringLiteral("Sie haben noch keine Zutat aus der Liste ausgewählt.")};
const ScriptedDialogs::Message keineMenge{Icon::Error, QStringLiteral("Menge festlegen"),
                                          QStringLiteral("Sie müssen eine Menge größer als 0 festlegen.")};

// The ingredient list of a small catalogue: Nr 0 Weizenmehl, 1 Butter, 2 Zucker, 3 Sahne, then `weitere` as
// vegetables at 1,49 for 10 pieces.
TextTable katalog(const QStringList& weitere = {}) {
    // The Nr returned by addZutat is also the index into zutats. The names are added out of
    // alphabetical order on purpose: sorted by name the list shows Nr 1, 3, 0, 2, so a test that
    // confuses a list position with an Nr fails.
    Datenbestand daten;
    const auto add = [&daten](const char* name, const char* gruppe, double preis, double menge, const char* einheit) {
        const int nr = addZutat(daten, QString::fromUtf8(name), preis, menge, QString::fromUtf8(einheit));
        TZutatRec& zutat = daten.zutats[static_cast<std::uint32_t>(nr)];
        zutat.gruppe = QString::fromUtf8(gruppe);
        zutat.lieferant = QStringLiteral("Metro");
    };
    // The price has more decimals than the form shows, so the expected 1,2346 also checks rounding
    // to four places.
    add("Weizenmehl Type 405", "Backwaren", 1.23456, 1000, "g");
    add("Butter", "Milchprodukte", 2.19, 250, "g");
    add("Zucker", "Backwaren", 0.99, 1000, "g");
    add("Sahne 30 %", "Milchprodukte", 0.89, 200, "ml");
    for (const QString& name : weitere) {
        // These entries get Nr 4 and up, so the four fixed ones keep their numbers whatever a test
        // adds.
        const int nr = addZutat(daten, name, 1.49, 10, QStringLiteral("Stück"));
        daten.zutats[static_cast<std::uint32_t>(nr)].gruppe = QStringLiteral("Gemüse");
    }
    return zutatenTabelle(daten, german());
}

// Types into a number field as the user does: the old text selected and replaced.
void type(DecimalField& field, const QString& text) {
    // Deleting first matters when the text is empty: keyClicks then sends nothing, and the field
    // must still end up blank. No Enter follows, so the text stays exactly as typed.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

class ZutatAuswaehlenFormTest : public ::testing::Test {
protected:
    // The form is given the scripted dialogs, which record its messages for the tests. They are
    // declared before the form, so they exist when it is built and outlive it.
    ZutatAuswaehlenFormTest() : form(dialogs, german()) {
        form.setZutaten(katalog());
        form.show(); // lays out the list header for clicks on it
    }

    QString shown(const char* name) const { return child<QLineEdit>(form, name).text(); }
    ReportListView& list() { return child<ReportListView>(form, "ListView1"); }
    DecimalField& menge() { return child<DecimalField>(form, "mengeField"); }
    DecimalField& gewichtsverlust() { return child<DecimalField>(form, "gewichtsverlustField"); }
    void clickOk() { child<QPushButton>(form, "okButton").click(); }

    ScriptedDialogs dialogs;
    TZutatAuswaehlenForm form;
};

TEST_F(ZutatAuswaehlenFormTest, DisplayFieldsFollowTheSelectionAndLeaveTheEntriesAlone) {
    // Both entries are set before any row is selected, so the later checks of their text prove
    // that changing the selection does not touch them.
    form.setMenge(125);
    form.setGewichtsverlust(10);
    ASSERT_EQ(shownColumn(list()), (QStringList{"Butter", "Sahne 30 %", "Weizenmehl Type 405", "Zucker"}));
    EXPECT_EQ(shown("nameField"), "");

    list().selectPosition(2);
    EXPECT_EQ(shown("nameField"), "Weizenmehl Type 405");
    EXPECT_EQ(shown("einkaufspreisField"), "1,2346");
    EXPECT_EQ(shown("einkaufsmengeField"), "1000,0000");
    EXPECT_EQ(shown("einheitField"), "g") << "the unit stands beside \"Menge:\"";

    list().selectPosition(1);
    EXPECT_EQ(shown("nameField"), "Sahne 30 %");
    EXPECT_EQ(shown("einkaufspreisField"), "0,8900");
    EXPECT_EQ(shown("einkaufsmengeField"), "200,0000");
    // The selected row has a purchase amount of 200, yet the entered 125 remains; the two amounts
    // are separate fields.
    EXPECT_EQ(form.mengeText(), "125,0000000000");
    EXPECT_EQ(form.gewichtsverlustText(), "10,00");

    list().clearSelection();
    EXPECT_EQ(shown("nameField"), "");
    EXPECT_EQ(shown("einheitField"), "");
    EXPECT_EQ(shown("einkaufspreisField"), "");
    EXPECT_EQ(shown("einkaufsmengeField"), "");

    // A row is selected first so that the refill has a selection to drop.
    list().selectPosition(0);
    form.setZutaten(katalog());
    EXPECT_EQ(form.selectedNr(), -1) << "a refill selects nothing";
    EXPECT_EQ(shown("nameField"), "");
}

// The table runs through one form. The second case lacks both a selection and a valid amount and
// expects only the message about the ingredient, which fixes the order of the checks.
TEST_F(ZutatAuswaehlenFormTest, OkTellsWhatIsMissingInOrderAndStaysOpen) {
    const struct {
        const char* what;
        bool leererKatalog;
        int position;
        const char* menge;
        QList<ScriptedDialogs::Message> messages;
    } cases[] = {
        {"empty catalogue", true, -1, "250", {keineZutat}},
        {"nothing chosen, amount 0", false, -1, "0", {keineZutat}},
        {"amount 0", false, 1, "0", {keineMenge}},
        {"negative amount", false, 1, "-2,5", {keineMenge}},
        {"empty amount", false, 1, "", {keineMenge}},
        {"unreadable amount", false, 1, "-", {keineMenge}},
        {"complete", false, 1, "0,5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up in the list, so those of the previous case must go before the whole
        // list is compared.
        dialogs.messages.clear();
        // The refill also drops the selection left by the previous case, so a position of -1
        // really means that nothing is chosen.
        form.setZutaten(c.leererKatalog ? zutatenTabelle(Datenbestand(), german()) : katalog());
        if (c.position >= 0)
            list().selectPosition(c.position);
        type(menge(), QString::fromUtf8(c.menge));
        form.open();

        clickOk();

        EXPECT_EQ(dialogs.messages, c.messages);
        // OK closes the form only when it has nothing to report, so visibility and messages must
        // agree in each case.
        EXPECT_EQ(form.isVisible(), !c.messages.isEmpty());
        EXPECT_EQ(form.mengeText(), QString::fromUtf8(c.menge)) << "entries stay as they were";
        // Position 1 in the name order is Sahne 30 %, whose Nr is 3.
        EXPECT_EQ(form.selectedNr(), c.position >= 0 ? 3 : -1);
    }
    // The state checked here is left by the last case, the complete one. The row holds the texts
    // as the list shows them, with the Nr as its last column.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.selectedRow(), (QStringList{"Sahne 30 %", "Milchprodukte", "0,8900", "200,0000", "ml", "3"}));
}

// Unlike a click on OK, which leaves a blank field blank, Enter turns the emptied text into a
// formatted zero. That zero must still count as a missing amount and not bring back the earlier
// 125.
TEST_F(ZutatAuswaehlenFormTest, AnEmptiedAmountConfirmedWithEnterIsMissing) {
    form.setMenge(125);
    list().selectPosition(1);
    form.open();
    menge().selectAll();
    QTest::keyClick(&menge(), Qt::Key_Delete);
    QTest::keyClick(&menge(), Qt::Key_Return); // leaves the field, then presses OK

    EXPECT_EQ(dialogs.messages, QList<ScriptedDialogs::Message>({keineMenge}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.mengeText(), "0,0000000000");
}

// In a dialog Return normally presses the default button, so the search field has to keep the key
// for itself. Had OK been pressed too, the form would have closed or reported a message, and the
// checks below rule out both.
TEST_F(ZutatAuswaehlenFormTest, EnterInTheSearchTextSearchesAndLeavesTheDialogOpen) {
    form.open();
    auto& search = child<QLineEdit>(form, "SuchEd2");
    search.setFocus();
    QTest::keyClicks(&search, QStringLiteral("Sahne"));
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "OK was not pressed";
    EXPECT_EQ(list().listModel().shownRow(list().selectedPosition()).value(AuswahlSpalte::Name), "Sahne 30 %");
}

// Nothing is selected here, a state in which OK would report keineZutat.
TEST_F(ZutatAuswaehlenFormTest, AbbrechenClosesWithoutAnyCheck) {
    form.open();
    child<QPushButton>(form, "abbrechenButton").click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ZutatAuswaehlenFormTest, PreselectsTheLinesIngredientWhereverTheListSortsIt) {
    // Sorting by amount moves Butter from position 0 to position 2, so selecting by Nr has to look
    // the row up in the current order. Weizenmehl and Zucker tie at 1000.
    clickHeader(list(), AuswahlSpalte::Menge); // largest first: Weizenmehl, Zucker, Butter, Sahne
    ASSERT_EQ(shownColumn(list()), (QStringList{"Weizenmehl Type 405", "Zucker", "Butter", "Sahne 30 %"}));

    EXPECT_TRUE(form.selectZutat(1));
    EXPECT_EQ(list().selectedPosition(), 2);
    EXPECT_EQ(form.selectedNr(), 1);
    EXPECT_EQ(shown("nameField"), "Butter");
    EXPECT_EQ(shown("einkaufspreisField"), "2,1900");

    // The Nrs run from 0 to 3, so 7 matches no row. The failed call also clears the previous
    // selection, and Butter must not stay chosen.
    EXPECT_FALSE(form.selectZutat(7)) << "an ingredient no longer in the catalogue";
    EXPECT_EQ(form.selectedNr(), -1);
    EXPECT_EQ(shown("nameField"), "");
}

TEST_F(ZutatAuswaehlenFormTest, KeepsSortOrderAndSearchTextFromOneUseToTheNext) {
    // The two scripts are queued here and run in this order, one for each exec call in the loop at
    // the end. Both work on the fixture's own form, which is how the second sees what the first
    // left behind.
    dialogs.expectDialog<TZutatAuswaehlenForm>([this](TZutatAuswaehlenForm&) {
        clickHeader(list(), AuswahlSpalte::Menge);
        clickHeader(list(), AuswahlSpalte::Menge); // smallest first
        // The text matches the group Backwaren, not a name, and ignores case. In the current order
        // Sahne, Butter, Weizenmehl, Zucker the first hit is Weizenmehl at position 2.
        QTest::keyClicks(&child<QLineEdit>(form, "SuchEd2"), QStringLiteral("back"));
        child<QPushButton>(form, "SuchBtn2").click();
        EXPECT_EQ(shown("nameField"), "Weizenmehl Type 405") << "a found row is chosen as by a click";
        return int(QDialog::Rejected);
    });
    dialogs.expectDialog<TZutatAuswaehlenForm>([this](TZutatAuswaehlenForm&) {
        // The order survives the refill. The tied pair at 1000 stands as it did with the largest
        // first, so the second header click does not simply reverse the rows.
        EXPECT_EQ(shownColumn(list()), (QStringList{"Sahne 30 %", "Butter", "Weizenmehl Type 405", "Zucker"}));
        EXPECT_EQ(child<QLineEdit>(form, "SuchEd2").text(), "back");
        // The refill before this use cleared the selection, so the search starts at the top and
        // finds Weizenmehl again. The next click goes on from that row to Zucker, the other entry
        // in Backwaren.
        child<QPushButton>(form, "WeiterSuchenBtn2").click();
        EXPECT_EQ(shown("nameField"), "Weizenmehl Type 405") << "no row selected: searches from the top";
        child<QPushButton>(form, "WeiterSuchenBtn2").click();
        EXPECT_EQ(shown("nameField"), "Zucker");
        return int(QDialog::Rejected);
    });

    for (int use = 0; use < 2; ++use) {
        // Filling the list before each use is what puts the kept sort order and search text to the
        // test.
        form.setZutaten(katalog());
        dialogs.exec(form);
    }
    // Fails if a queued script was never used, in which case its checks would not have run.
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_F(ZutatAuswaehlenFormTest, CaptionsNameTheirFields) {
    // Nine more ingredients make 13 rows, which gives the screenshot a fuller list. Weizenmehl is
    // still Nr 0 and can be selected by it.
    form.setZutaten(katalog({"Eier Größe M", "Vollmilch 3,5 %", "Kartoffeln festkochend", "Zwiebeln", "Petersilie",
                             "Karotten", "Lauch", "Sellerie", "Knoblauch"}));
    form.selectZutat(0);
    form.setMenge(250);
    form.setGewichtsverlust(5);
    form.show();
    // Each entry pairs a label's caption with the object name of the field it is the buddy of. The
    // lists are compared in order, so a moved, renamed or unlinked label fails here.
    EXPECT_EQ(buddies(form),
              (QStringList{"Name: nameField", "Menge: mengeField", "Gewichtsverlust in %: gewichtsverlustField",
                           "Einkaufspreis: einkaufspreisField", "Einkaufsmenge: einkaufsmengeField"}));
    saveScreenshot(form, QStringLiteral("dialog-zutat-auswaehlen.png"));
}

} // namespace
} // namespace tw::testing
