// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/catalogue/zutatauswahl.h"
#include "engine/costing/editorlines.h"
#include "engine/text/numbertext.h"
#include "support/MainFormFixture.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZutatAuswaehlenForm.h"
#include "ui/costing/CalcAmountsForm.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/FileNameField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace tw::testing {
namespace {

// Exercises the recipes tab of the main window: creating, editing, copying, deleting and archiving
// recipes, and the editor with the dialogs it opens. SetUp writes a cake and a beer to the working
// copy and starts the window there. A test selects a recipe by its number where it needs one,
// queues scripts and answers for the coming dialogs, and then clicks the button, as the click runs
// straight through them. What was stored is read from form->daten(), and savedNow() serializes
// that state for comparison with the working copy.
class RezeptePageTest : public MainFormTest {
protected:
    // Two ingredients; a cake (group 7) with two lines and a sale, and a beer (group 21).
    void SetUp() override {
        MainFormTest::SetUp();
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        const int kuchen = addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
        addZeile(daten, kuchen, 0, 0.5);
        addZeile(daten, kuchen, 1, 0.25);
        // One sale of 4 portions on one day. The delete questions quote these figures, and the
        // sale decides which kind of question is asked.
        addVerkauf(daten, kuchen, 2024, 3, 5, 4);
        addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
        writeWorkingCopy(daten);
        start();
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Rezepte);
    }

    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    // Static, so that dialog scripts without a capture can use it.
    static void clickIn(QWidget& dialog, const char* button) {
        QTest::mouseClick(&testing::child<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    ReportListView& recipes() { return list("ListView2"); }
    // The bytes the working copy must hold if the window has written its latest change. The daten
    // member would not do, as it keeps the state from before the start.
    QByteArray savedNow() const { return serializeDatenbestand(form->daten()); }

    Datenbestand daten;
};

TEST_F(RezeptePageTest, NewRecipeIsStoredOnOkAndNothingOnCancel) {
    const QByteArray before = workingCopy();
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_EQ(editor.windowTitle(), "Rezept bearbeiten");
        EXPECT_EQ(testing::child<QLineEdit>(editor, "Edit1").text(), "");
        // A new recipe starts with one portion, the first group and no lines.
        EXPECT_EQ(testing::child<DecimalField>(editor, "RxSpinEdit1").text(), "1,0000");
        EXPECT_EQ(testing::child<QComboBox>(editor, "GruppeCombo").currentIndex(), 0);
        EXPECT_EQ(editor.lineList()->listModel().rowCount(), 0);
        QTest::keyClicks(&testing::child<QLineEdit>(editor, "Edit1"), QStringLiteral("Suppe"));
        // A name has been typed by now, so this cancel has something to discard.
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    click("NewRezeptBtn");
    EXPECT_EQ(workingCopy(), before) << "cancel writes nothing";
    EXPECT_EQ(form->daten().rezepte.count(), 2u);

    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        // "Suppe" was typed into the editor before it was cancelled. An empty field shows that
        // nothing of it is left over.
        EXPECT_EQ(testing::child<QLineEdit>(editor, "Edit1").text(), "") << "filled afresh";
        QTest::keyClicks(&testing::child<QLineEdit>(editor, "Edit1"), QStringLiteral("Suppe"));
        testing::child<QComboBox>(editor, "GruppeCombo").setCurrentIndex(3);
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    click("NewRezeptBtn");
    ASSERT_EQ(form->daten().rezepte.count(), 3u);
    EXPECT_EQ(form->daten().rezepte[2].name, "Suppe");
    EXPECT_EQ(form->daten().rezepte[2].gruppe, 3);
    // The portions were not touched, so the default of 1 is what gets stored.
    EXPECT_DOUBLE_EQ(form->daten().rezepte[2].portionen, 1);
    EXPECT_TRUE(shownColumn(recipes()).contains("Suppe"));
    EXPECT_EQ(workingCopy(), savedNow());
}

TEST_F(RezeptePageTest, EditingFindsTheRecordThroughNrAndCancelDiscardsLineChanges) {
    clickHeader(recipes(), RezepteSpalte::EkPreis); // Kuchen first now, Bier second
    // The number is the record's position in the data and not the row, so it still means the cake
    // after the list has been sorted anew.
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    const QByteArray before = workingCopy();
    // For the question that "DelZutatBtn" asks before it removes a line.
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        ReportListView& lines = *editor.lineList();
        EXPECT_EQ(shownColumn(lines), QStringList({"Mehl", "Butter"}));
        // The lines cost 0,60 € + 2,50 €, which is 0,2583 € for each of 12 portions. Without the
        // butter only 0,05 € remains, so the text must change further down.
        const QString einkauf = editor.figureField(Figure::Einkaufspreis)->text();
        lines.selectPosition(1);
        // The selection moves up with the line. That is why the second click finds the butter
        // already on top, and why the delete button then removes the butter and not the flour.
        clickIn(editor, "UpBtn");
        EXPECT_EQ(shownColumn(lines), QStringList({"Butter", "Mehl"}));
        clickIn(editor, "UpBtn");
        EXPECT_EQ(shownColumn(lines), QStringList({"Butter", "Mehl"})) << "the first line stays first";
        clickIn(editor, "DelZutatBtn");
        EXPECT_EQ(shownColumn(lines), QStringList({"Mehl"}));
        EXPECT_NE(editor.figureField(Figure::Einkaufspreis)->text(), einkauf) << "the figures follow";
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    click("EditRezeptBtn");
    EXPECT_EQ(workingCopy(), before);
    // The editor worked on a copy of the lines: moving and deleting there has not touched the
    // record.
    EXPECT_EQ(form->daten().rezepte[0].zeilen.count(), 2u);

    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_EQ(testing::child<QLineEdit>(editor, "Edit1").text(), "Kuchen");
        EXPECT_EQ(testing::child<DecimalField>(editor, "RxSpinEdit1").text(), "12,0000");
        EXPECT_EQ(editor.figureField(Figure::TatsVkBrutto)->text(), "3,5000");
        EXPECT_EQ(shownColumn(*editor.lineList()), QStringList({"Mehl", "Butter"})) << "filled afresh";
        auto& name = testing::child<QLineEdit>(editor, "Edit1");
        name.selectAll();
        QTest::keyClicks(&name, QStringLiteral("Torte"));
        auto& portionen = testing::child<DecimalField>(editor, "RxSpinEdit1");
        // Halving the portions from 12 to 6 doubles the cost of each, from 0,2583 € to 0,5167 €.
        const QString einkauf = editor.figureField(Figure::Einkaufspreis)->text();
        portionen.selectAll();
        QTest::keyClicks(&portionen, QStringLiteral("6"));
        EXPECT_NE(editor.figureField(Figure::Einkaufspreis)->text(), einkauf) << "portions change the figures";
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    click("EditRezeptBtn");
    const TRezeptRec& torte = form->daten().rezepte[0];
    EXPECT_EQ(torte.name, "Torte");
    EXPECT_DOUBLE_EQ(torte.portionen, 6);
    // The editor does not show the sales, so OK must carry them over from the old record.
    EXPECT_EQ(torte.verkaeufe.count(), 1u) << "editing keeps the sales";
    EXPECT_EQ(form->daten().rezepte[1].name, "Bier");
    EXPECT_EQ(workingCopy(), savedNow());
}

// The keypad's "." is the decimal separator: the figures and the stored recipe take 7,50, not 750.
TEST_F(RezeptePageTest, APriceTypedWithAPointIsThePriceTheFiguresAndTheRecipeTake) {
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // Read before the editor opens and captured by value, so that the expected net price follows
    // from the group's rate and not from a fixed number.
    const double mwst = form->daten().gruppen.GetGruppeMwst(7);
    dialogs->expectDialog<TRezeptForm>([mwst](TRezeptForm& editor) {
        DecimalField& brutto = *editor.figureField(Figure::TatsVkBrutto);
        brutto.selectAll();
        QTest::keyClicks(&brutto, QStringLiteral("7.50"));
        EXPECT_EQ(brutto.text(), "7,50");
        // Net is gross * 100 / (100 + rate). At a rate of 7, for example, 7,50 gives 7,0093. The
        // text is formatted as the field shows it, with four decimals and a comma.
        EXPECT_EQ(editor.figureField(Figure::TatsVkNetto)->text(),
                  numbertext::fixed(7.5 * 100 / (mwst + 100), 4, german()));
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    click("EditRezeptBtn");
    EXPECT_DOUBLE_EQ(form->daten().rezepte[0].vkbrutto, 7.5);
}

TEST_F(RezeptePageTest, CopyAddsKopieOnceAndLeavesTheSalesBehind) {
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        // The editor opens on the copy with the changed name. Nothing is added to the catalogue
        // until OK.
        EXPECT_EQ(testing::child<QLineEdit>(editor, "Edit1").text(), "Kuchen (Kopie)");
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    click("RezeptKopieBtn");
    // The copy goes to the end as number 2, so the numbers of the existing recipes stay as they
    // were.
    ASSERT_EQ(form->daten().rezepte.count(), 3u);
    const TRezeptRec& kopie = form->daten().rezepte[2];
    EXPECT_EQ(kopie.name, "Kuchen (Kopie)");
    EXPECT_EQ(kopie.zeilen.count(), 2u);
    // The sales belong to the original. Copied along, they would be counted twice.
    EXPECT_EQ(kopie.verkaeufe.count(), 0u);
    EXPECT_EQ(form->daten().rezepte[0].name, "Kuchen");
}

TEST_F(RezeptePageTest, DeleteAsksAndTakesTheSalesWithIt) {
    // Nothing is selected yet, so each of the four commands must stop with the same hint and ask
    // no question.
    for (const char* command : {"EditRezeptBtn", "RezeptKopieBtn", "DelRezeptBtm", "ArchivRezeptBtn"})
        click(command);
    const ScriptedDialogs::Message none{Dialogs::Icon::Information, "", "Sie müssen zuerst ein Rezept anklicken."};
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>({none, none, none, none}));

    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // An answer is the position of a button: 0 "Archivieren", 1 "Löschen", 2 "Abbrechen". This one
    // cancels, so both recipes must remain.
    dialogs->choices = {2};
    click("DelRezeptBtm");
    EXPECT_EQ(form->daten().rezepte.count(), 2u);
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    const ScriptedDialogs::Choice& asked = dialogs->choicesAsked.last();
    // The text is built from the recipe's sales: one day and 4 portions, as set up.
    EXPECT_EQ(asked.message,
              (ScriptedDialogs::Message{Dialogs::Icon::Question, "Löschen",
                                        "Das Rezept „Kuchen“ hat Verkäufe an einem Tag (4 Portionen). Mit dem Rezept "
                                        "werden sie gelöscht und fehlen in jeder Auswertung.\n\nArchiviert "
                                        "verschwindet es aus den Listen und behält seine Verkäufe in den "
                                        "Auswertungen."}));
    EXPECT_EQ(asked.buttons, QStringList({"Archivieren", "Löschen", "Abbrechen"}));
    EXPECT_EQ(asked.safe, 2) << "Enter and Esc keep the recipe";

    ASSERT_TRUE(recipes().selectRowWithNr(0));
    dialogs->choices = {1};
    click("DelRezeptBtm");
    // With the cake gone the beer moves from number 1 to 0.
    ASSERT_EQ(form->daten().rezepte.count(), 1u);
    EXPECT_EQ(form->daten().rezepte[0].name, "Bier");
    // The list on the sales tab must lose the recipe as well.
    EXPECT_EQ(shownColumn(list("ListView3")), QStringList({"Bier"}));
    EXPECT_EQ(workingCopy(), savedNow());
}

// A recipe without sales loses nothing in the evaluations: the plain question, with "Nein" as its default.
TEST_F(RezeptePageTest, DeletingARecipeWithoutSalesAsksThePlainQuestion) {
    // The beer has no sales. The question therefore takes its reply from answers and not from
    // choices.
    ASSERT_TRUE(recipes().selectRowWithNr(1));
    dialogs->answers = {Dialogs::Answer::No};
    click("DelRezeptBtm");
    EXPECT_EQ(form->daten().rezepte.count(), 2u);
    EXPECT_EQ(dialogs->questions.last(), (ScriptedDialogs::Message{Dialogs::Icon::Question, "Löschen",
                                                                   "Wollen Sie das Rezept „Bier“ wirklich löschen?"}));
    EXPECT_EQ(dialogs->questionDefaults.last(), Dialogs::Answer::No) << "Enter keeps the recipe";
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());

    // The beer is still number 1 because the first attempt was declined.
    ASSERT_TRUE(recipes().selectRowWithNr(1));
    dialogs->answers = {Dialogs::Answer::Yes};
    click("DelRezeptBtm");
    ASSERT_EQ(form->daten().rezepte.count(), 1u);
    EXPECT_EQ(form->daten().rezepte[0].name, "Kuchen");
}

// "Archivieren" in the delete question keeps the recipe and its sales; the filter "Archivierte" shows it, with
// "Zurückholen" in place of "Archivieren", and brings it back.
TEST_F(RezeptePageTest, ArchivingInPlaceOfDeletingHidesTheRecipeUntilItIsBroughtBack) {
    auto& filter = child<QComboBox>("FilterCombo");
    // The filter is used by position below, so its length and the entry at 43 are checked first.
    ASSERT_EQ(filter.count(), 45);
    EXPECT_EQ(filter.itemText(43), "Archivierte");
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // Button 0 is "Archivieren".
    dialogs->choices = {0};
    click("DelRezeptBtm");
    // The record stays where it was and is only marked, so its number and its sale are unchanged.
    ASSERT_EQ(form->daten().rezepte.count(), 2u);
    EXPECT_TRUE(form->daten().rezepte[0].archiviert);
    EXPECT_EQ(form->daten().rezepte[0].verkaeufe.count(), 1u);
    // Hidden from the recipe list and from the list on the sales tab, although both recipes are
    // still in the data.
    EXPECT_EQ(shownColumn(recipes()), QStringList({"Bier"}));
    EXPECT_EQ(shownColumn(list("ListView3")), QStringList({"Bier"}));
    EXPECT_EQ(form->statusBar()->currentMessage(), "Rezept „Kuchen“ archiviert; der Filter „Archivierte“ zeigt es.");
    EXPECT_EQ(workingCopy(), savedNow());

    // Changing the filter refills the list. The entry chosen must survive that, or the view would
    // fall back to another selection.
    filter.setCurrentIndex(43);
    EXPECT_EQ(shownColumn(recipes()), QStringList({"Kuchen"}));
    EXPECT_EQ(filter.currentIndex(), 43) << "kept through the refill";
    // isVisibleTo asks whether the button would show if the form did, so the check does not depend
    // on the window being on screen.
    EXPECT_FALSE(child<QPushButton>("ArchivRezeptBtn").isVisibleTo(form.get()));
    EXPECT_TRUE(child<QPushButton>("ZurueckholenBtn").isVisibleTo(form.get()));

    ASSERT_TRUE(recipes().selectRowWithNr(0));
    click("ZurueckholenBtn");
    EXPECT_FALSE(form->daten().rezepte[0].archiviert);
    // The filter still shows archived recipes only, and the one it showed has just been brought
    // back.
    EXPECT_TRUE(shownColumn(recipes()).isEmpty());
    filter.setCurrentIndex(0);
    EXPECT_EQ(shownColumn(recipes()).size(), 2);
    EXPECT_TRUE(child<QPushButton>("ArchivRezeptBtn").isVisibleTo(form.get()));
    EXPECT_FALSE(child<QPushButton>("ZurueckholenBtn").isVisibleTo(form.get()));
    EXPECT_EQ(workingCopy(), savedNow());
}

// An archived recipe that is deleted after all is asked about once more, without "Archivieren".
TEST_F(RezeptePageTest, DeletingAnArchivedRecipeAsksWhetherItsSalesGo) {
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // The button archives at once, with no answer queued, as nothing is lost by it.
    click("ArchivRezeptBtn");
    ASSERT_TRUE(form->daten().rezepte[0].archiviert);
    // An archived recipe is missing from the normal view, so the filter must be switched before
    // its row can be selected.
    child<QComboBox>("FilterCombo").setCurrentIndex(43);
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // With archiving no longer on offer, a plain Yes or No is asked, although the recipe has
    // sales.
    dialogs->answers = {Dialogs::Answer::Yes};
    click("DelRezeptBtm");
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
    EXPECT_EQ(dialogs->questions.last().text,
              "Das Rezept „Kuchen“ hat Verkäufe an einem Tag (4 Portionen). Mit dem Rezept werden sie gelöscht und "
              "fehlen in jeder Auswertung.\n\nWollen Sie es wirklich löschen?");
    // As with a recipe without sales, Enter must keep the recipe.
    EXPECT_EQ(dialogs->questionDefaults.last(), Dialogs::Answer::No);
    ASSERT_EQ(form->daten().rezepte.count(), 1u);
    EXPECT_EQ(form->daten().rezepte[0].name, "Bier");
}

TEST_F(RezeptePageTest, ADoubleClickEditsTheRowUnderThePointerAndBelowTheRowsAsksForOne) {
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_EQ(testing::child<QLineEdit>(editor, "Edit1").text(), "Kuchen");
        ReportListView& lines = *editor.lineList();
        doubleClick(lines, rowPoint(lines, 1)); // the chooser opens on the butter line
        // No row lies under the pointer here. The click must not fall back to the butter line
        // selected before, but ask for a line.
        doubleClick(lines, belowTheRows(lines));
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    dialogs->expectDialog<TZutatAuswaehlenForm>([](TZutatAuswaehlenForm& chooser) {
        // The butter line's ingredient is already marked when the chooser opens. Rejecting it
        // leaves the line as it was.
        EXPECT_EQ(chooser.selectedNr(), 1);
        return int(QDialog::Rejected);
    });
    // The row is looked up by name, since the list is sorted and a point on screen needs the row
    // and not the number.
    doubleClick(recipes(), rowPoint(recipes(), static_cast<int>(shownColumn(recipes()).indexOf("Kuchen"))));
    EXPECT_TRUE(dialogs->scriptDone());

    doubleClick(recipes(), belowTheRows(recipes()));
    // The hint about an ingredient comes from the editor's list and the one about a recipe from
    // the main list, in the order of the clicks.
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>(
                                     {{Dialogs::Icon::Information, "", "Sie müssen zuerst eine Zutat anklicken."},
                                      {Dialogs::Icon::Information, "", "Sie müssen zuerst ein Rezept anklicken."}}));
}

TEST_F(RezeptePageTest, LinesAreAddedAndChangedThroughTheChooser) {
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    // Three scripts are queued in the order of opening: this editor, the chooser for the new line,
    // and the chooser for the changed line. Each click in here returns when its chooser has
    // closed, so the checks after it see the result.
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        ReportListView& lines = *editor.lineList();
        const QString einkauf = editor.figureField(Figure::Einkaufspreis)->text();
        clickIn(editor, "NewZutatBtn"); // the chooser adds butter
        // Butter costs 2,50 € for 0,25 kg, which is 10 € a kg. 0,5 kg is 5 €, and with 20 % lost,
        // 5 / 0,8 = 6,25 €. The 1 is the ingredient's number.
        EXPECT_EQ(lines.listModel().table().rows.value(2), QStringList({"Butter", "0,5", "kg", "6,25", "1", "20"}));
        EXPECT_NE(editor.figureField(Figure::Einkaufspreis)->text(), einkauf);
        lines.selectPosition(0);
        clickIn(editor, "ZutatEditBtn"); // the chooser turns the flour line into butter
        EXPECT_EQ(lines.listModel().table().rows.value(0).value(EditorZeileSpalte::Name), "Butter");
        // The chooser was given a new ingredient only, so the flour line's amount of 0,5 stays.
        EXPECT_EQ(lines.listModel().table().rows.value(0).value(EditorZeileSpalte::Menge), "0,5");
        clickIn(editor, "OKBtn");
        return editor.result();
    });
    dialogs->expectDialog<TZutatAuswaehlenForm>([](TZutatAuswaehlenForm& chooser) {
        EXPECT_EQ(chooser.selectedNr(), -1) << "a new line starts without a choice";
        EXPECT_EQ(chooser.mengeText().toDouble(), 0);
        // The sort order is set here so that the second opening can show that it is kept.
        clickHeader(chooser.list(), AuswahlSpalte::Preis); // sorted by price: Butter first
        chooser.selectZutat(1);
        chooser.setMenge(0.5);
        chooser.setGewichtsverlust(20);
        QTest::mouseClick(&testing::child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        return chooser.result();
    });
    dialogs->expectDialog<TZutatAuswaehlenForm>([](TZutatAuswaehlenForm& chooser) {
        // The line being changed is the flour, number 0. Sorting has put Butter in the first row,
        // so a choice made by row would mark the wrong one.
        EXPECT_EQ(chooser.selectedNr(), 0) << "the line's own ingredient is marked wherever it is sorted";
        EXPECT_EQ(chooser.list().listModel().shownRow(0).value(AuswahlSpalte::Name), "Butter")
            << "the chooser keeps its sort order";
        chooser.selectZutat(1);
        QTest::mouseClick(&testing::child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        return chooser.result();
    });
    click("EditRezeptBtn");
    EXPECT_TRUE(dialogs->scriptDone());
    const TRezeptRec& kuchen = form->daten().rezepte[0];
    ASSERT_EQ(kuchen.zeilen.count(), 3u);
    // The line changed in place: it is still the first but now names ingredient 1. The added line
    // stands last, with its loss stored.
    EXPECT_EQ(kuchen.zeilen[0].zutatnr, 1);
    EXPECT_DOUBLE_EQ(kuchen.zeilen[2].gewichtsverlust, 20);
}

TEST_F(RezeptePageTest, TabInTheDescriptionMovesOnAndTypesNoTab) {
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        auto& memo = testing::child<QPlainTextEdit>(editor, "BeschreibungMemo");
        memo.setPlainText(QStringLiteral("Teig"));
        // With the cursor at the end, a tab that was typed would show as an extra character after
        // "Teig". A plain text edit inserts one unless told otherwise.
        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_Tab);
        EXPECT_EQ(memo.toPlainText(), "Teig");
        return int(QDialog::Rejected);
    });
    click("NewRezeptBtn");
    EXPECT_TRUE(dialogs->scriptDone());
}

TEST_F(RezeptePageTest, PictureAndScalingOpenFromTheEditor) {
    // Only the name is made up; no file is written, so the picture cannot be loaded.
    const QString missing = path(QStringLiteral("fehlt.png"));
    ASSERT_TRUE(recipes().selectRowWithNr(0));
    dialogs->expectDialog<TRezeptForm>([&missing](TRezeptForm& editor) {
        testing::child<QLineEdit>(editor, "Edit1").setText(QStringLiteral("Kuchen neu"));
        // The two clicks cover different cases: an empty name gives a plain hint, while a name
        // without a file gives an error.
        testing::child<FileNameField>(editor, "BildEd").setFileName({});
        clickIn(editor, "ZeigeBildBtn");
        testing::child<FileNameField>(editor, "BildEd").setFileName(missing);
        clickIn(editor, "ZeigeBildBtn");
        editor.portionenField()->setValue(24);
        clickIn(editor, "CalcAmountsBtn");
        clickIn(editor, "CancelBtn");
        return editor.result();
    });
    dialogs->expectDialog<TCalcAmountsForm>([](TCalcAmountsForm& dialog) {
        // The new name was typed but not stored, so it can only have come from the editor's
        // fields.
        EXPECT_EQ(dialog.fields().name, "Kuchen neu") << "the editor's fields as shown";
        EXPECT_EQ(dialog.lineTable().rows.size(), 2);
        return int(QDialog::Accepted);
    });
    click("EditRezeptBtn");
    // Hints and errors are checked apart by their icon: one for the empty name here, one for the
    // missing file below.
    EXPECT_EQ(dialogs->messagesWith(Dialogs::Icon::Information),
              QList<ScriptedDialogs::Message>(
                  {{Dialogs::Icon::Information, "", "Für dieses Rezept ist keine Bilddatei angegeben."}}));
    ASSERT_EQ(dialogs->errors().size(), 1) << "the viewer does not open";
    EXPECT_EQ(dialogs->errors().at(0).title, "Tellerwerk");
    // The wording is left open; the message only has to say something.
    EXPECT_FALSE(dialogs->errors().at(0).text.isEmpty());
    // The list holds the editor and the amounts dialog alone, which shows that no picture window
    // was opened for either click.
    EXPECT_EQ(dialogs->shownDialogs, QStringList({"Rezept bearbeiten", "Mengen berechnen"}));
}

} // namespace
} // namespace tw::testing
