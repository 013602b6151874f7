// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/catalogue/recipearchive.h"
#include "engine/catalogue/recipeoperations.h"
#include "engine/sales/salesoverview.h"
#include "support/MainFormFixture.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListModel.h"
#include "ui/sales/SalesImportDialog.h"
#include "ui/sales/VerkaufsListeForm.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace tw::testing {
namespace {

// Drives the sales page of the main window through clicks, typed keys and scripted dialogs, and
// checks what reaches the data, the lists and the working copy. SetUp stores two recipes, starts
// the form and opens the sales tab. A sale typed on the page goes through record(), which needs a
// selected row first, and its outcome is read back through suppe(). Answers and dialog handlers
// are queued in the shared dialogs object before the click that uses them, because that click runs
// the whole dialog. Comparing serializeDatenbestand with workingCopy() shows that memory and
// stored file agree.
constexpr double genau = 1e-9;

class VerkaeufePageTest : public MainFormTest {
protected:
    // A soup of group 0 (VAT 19 %) at 11.90 whose portion costs 1.50, and a beer among the drinks.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        // The order of adding fixes the numbers the cases rely on: Bier becomes Nr 0 and Suppe Nr
        // 1.
        addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 1, 11.9, 0);
        // Half a litre of ingredient 0 at 3 per litre gives the cost of 0.5 * 3 = 1.50 for the one
        // portion.
        addZeile(daten, suppe, 0, 0.5);
        // The data has to be in the working copy before start(), or the form would come up without
        // these recipes.
        writeWorkingCopy(daten);
        start();
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
    }

    ReportListView& sales() { return list("ListView3"); }
    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    // Enters a sale the way a user does: pick the day, type the portions, press the button. It
    // selects no recipe, so the caller does that first; otherwise the page answers with a message
    // and records nothing.
    void record(QDate day, const QString& portions) {
        child<QCalendarWidget>("MonthCalendar1").setSelectedDate(day);
        auto& field = child<DecimalField>("PortionEd");
        // Typing replaces selected text. Without this, "3" would be added to the "1" that the
        // field already holds.
        field.selectAll();
        QTest::keyClicks(&field, portions);
        click("VerkaufBtn");
    }
    // Looks the recipe up by position at each call, so it follows undo and redo, but it means
    // Suppe only while Bier stands before it.
    const TRezeptRec& suppe() const { return form->daten().rezepte[1]; }
    // A shortcut of the window's, pressed with the focus on the tabs, which take no key of these.
    void pressInWindow(QKeyCombination key) {
        auto& tabs = child<QTabWidget>("PageControl1");
        tabs.setFocus();
        QTest::keyClick(&tabs, key.key(), key.keyboardModifiers());
    }
};

// The day field and the calendar offer the program's days only, 1900 to 2199, as the evaluation's fields do.
TEST_F(VerkaeufePageTest, TheDayFieldAndTheCalendarOfferTheProgramsDays) {
    auto& dayField = child<DatePicker>("DateTimePicker3");
    EXPECT_EQ(dayField.minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(dayField.maximumDate(), QDate(2199, 12, 31));
    // One day past the end is pulled back to the last allowed day instead of being taken or
    // ignored.
    dayField.setDate(QDate(2200, 1, 1));
    EXPECT_EQ(dayField.date(), QDate(2199, 12, 31));

    auto& calendar = child<QCalendarWidget>("MonthCalendar1");
    EXPECT_EQ(calendar.minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(2199, 12, 31));
    calendar.setSelectedDate(QDate(1899, 12, 31));
    EXPECT_EQ(calendar.selectedDate(), QDate(1900, 1, 1));
}

// A sale touches the sales only: the sales list and an evaluation that is shown are rebuilt, the ingredient and
// recipe lists are left alone.
TEST_F(VerkaeufePageTest, ASaleRefillsTheSalesAndTheEvaluationAndNotTheCatalogue) {
    // A list that is refilled resets its model, so counting modelReset counts the refills. The
    // spies are attached after the start, which keeps the first filling out of the count.
    QSignalSpy salesRebuilt(&sales().listModel(), &QAbstractItemModel::modelReset);
    QSignalSpy ingredientsRebuilt(&list("ListView1").listModel(), &QAbstractItemModel::modelReset);
    QSignalSpy recipesRebuilt(&list("ListView2").listModel(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(sales().selectRowWithNr(1));
    record(QDate(2024, 3, 5), QStringLiteral("2"));
    EXPECT_EQ(salesRebuilt.count(), 1);
    EXPECT_EQ(ingredientsRebuilt.count(), 0);
    EXPECT_EQ(recipesRebuilt.count(), 0);

    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Auswertung);
    // This spy is created after the tab change, so that a refill caused by showing the page is not
    // mistaken for one caused by the sale.
    QSignalSpy evaluationRebuilt(&list("ListView4").listModel(), &QAbstractItemModel::modelReset);
    // The sale is run through the form directly, as the sales page with its button is no longer in
    // front. Today is used as its day.
    form->change([](Betrieb& betrieb) { return betrieb.run(RecordSale{1, QDate::currentDate(), 1}); });
    EXPECT_EQ(evaluationRebuilt.count(), 1);
    EXPECT_EQ(ingredientsRebuilt.count(), 0);
}

// A group renamed on "Stammdaten" shows at once in the recipe list and the filters, and is kept at once: a start
// would read it.
TEST_F(VerkaeufePageTest, AGroupRenamedOnStammdatenShowsAtOnce) {
    const ReportListModel& recipes = list("ListView2").listModel();
    // Group 0 is the group of Suppe, so the new name has to appear in that recipe's row. Nothing
    // is pressed to confirm it.
    form->findChild<GroupSettingsPage*>()->nameField(0)->setText(QStringLiteral("Eintöpfe"));
    // positionOfNr turns the recipe's number into its current row, so the check does not depend on
    // how the list is sorted.
    EXPECT_EQ(recipes.shownRow(recipes.positionOfNr(1)).value(RezepteSpalte::Gruppe), "Eintöpfe");
    // Group 0 stands at index 3 in both filters, behind three other entries.
    for (const char* filter : {"FilterCombo", "FilterCombo2"})
        EXPECT_EQ(child<QComboBox>(filter).itemText(3), "Eintöpfe") << filter;
    Datenbestand written;
    // Parsing the stored copy again proves that the name was written, not merely changed in
    // memory.
    ASSERT_TRUE(parseDatenbestand(workingCopy(), written).ok());
    EXPECT_EQ(written.gruppen.GetGruppe(0), "Eintöpfe");
}

// Return pressed in the portions field does the work of the button, which is not clicked here.
// Afterwards the field is back to 1 and the status bar names the amount, the recipe and the day.
TEST_F(VerkaeufePageTest, EnterInThePortionsRecordsTheSale) {
    ASSERT_TRUE(sales().selectRowWithNr(1));
    child<QCalendarWidget>("MonthCalendar1").setSelectedDate(QDate(2024, 3, 5));
    auto& field = child<DecimalField>("PortionEd");
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("4"));
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 4);
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(form->statusBar()->currentMessage(), "4 Portionen „Suppe“ am 05.03.2024 erfasst.");
}

// Three sales in a row show how records are kept: a new day gets its own record, a known day is
// added to, and records stay in the order of entry rather than by date.
TEST_F(VerkaeufePageTest, RecordingAddsToTheDayAppendsAnotherAndReselectsTheRow) {
    EXPECT_EQ(child<DecimalField>("PortionEd").text(), "1");
    EXPECT_EQ(child<QLabel>("HinweisLabel").text(),
              "Klicken Sie auf ein Gericht in der Liste, geben Sie die verkaufte Menge ein und drücken Sie "
              "\"Hinzufügen\".");
    // With the list sorted this way Suppe is in the first row but still has Nr 1, so a selection
    // restored by row instead of by number would be noticed.
    clickHeader(sales(), VerkaeufeSpalte::Name); // Suppe first, then Bier
    ASSERT_TRUE(sales().selectRowWithNr(1));

    record(QDate(2024, 3, 5), QStringLiteral("3"));
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    // This reference is used only until the next sale; the later checks fetch the record again, as
    // adding records may move them in memory.
    const TVerkaufRec& tag = suppe().verkaeufe[0];
    EXPECT_EQ(tag.portionen, 3);
    // Three portions at 11.90 make 35.70 gross, and 35.70 / 1.19 = 30 net. The ingredients cost 3
    // * 1.50 = 4.50, which is 15 % of the net revenue and leaves 30 - 4.50 = 25.50. The tolerance
    // absorbs the rounding of floating point.
    EXPECT_NEAR(tag.umsatznetto, 30, genau);
    EXPECT_NEAR(tag.umsatzbrutto, 35.7, genau);
    EXPECT_NEAR(tag.wareneinsatz, 4.5, genau);
    EXPECT_NEAR(tag.wequote, 15, genau);
    EXPECT_NEAR(tag.db, 25.5, genau);
    EXPECT_EQ(child<DecimalField>("PortionEd").text(), "1") << "the portions field is back to 1";
    EXPECT_EQ(sales().selectedNr(), 1) << "the recipe's row is selected again wherever it is sorted";
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));

    record(QDate(2024, 3, 5), QStringLiteral("2"));
    ASSERT_EQ(suppe().verkaeufe.count(), 1u) << "the same day adds to its record";
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 5);
    // The figures follow the new total of 3 + 2 portions: 50 net less 7.50 for the ingredients is
    // 42.50.
    EXPECT_NEAR(suppe().verkaeufe[0].db, 42.5, genau);

    record(QDate(2024, 3, 1), QStringLiteral("1"));
    ASSERT_EQ(suppe().verkaeufe.count(), 2u) << "another day, even an earlier one, is appended";
    // The sale of 1 March sits behind the one of 5 March, so code that reads the records must not
    // take them to be sorted by day.
    EXPECT_EQ(suppe().verkaeufe[1].tag, 1);
    EXPECT_EQ(sales().selectedNr(), 1);
}

// Undo and redo refill the list; the recipe stays selected, so that "Hinzufügen" records the next sale at once.
TEST_F(VerkaeufePageTest, UndoAndRedoKeepTheSelectedRecipe) {
    // Qt delivers a window's shortcuts only while that window is active, so Ctrl+Z and Ctrl+Y
    // would go unheard without this.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(sales().selectRowWithNr(1));
    record(QDate(2024, 3, 5), QStringLiteral("1"));
    EXPECT_EQ(form->statusBar()->currentMessage(), "1 Portion „Suppe“ am 05.03.2024 erfasst.");

    child<QAction>("Rueckgaengig1").trigger();
    ASSERT_EQ(suppe().verkaeufe.count(), 0u);
    EXPECT_EQ(sales().selectedNr(), 1) << "after Rückgängig";
    pressInWindow(Qt::CTRL | Qt::Key_Y);
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(sales().selectedNr(), 1) << "after Wiederholen";
    pressInWindow(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(sales().selectedNr(), 1) << "after Strg+Z";

    // No row is selected again before this click. The last undo left no record, so the one found
    // below comes from this click, with the 1 that the field went back to.
    click("VerkaufBtn");
    EXPECT_TRUE(dialogs->messages.isEmpty());
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 1);
}

// A recipe put back or taken out before the selected one moves its "Nr"; the selection follows the recipe.
TEST_F(VerkaeufePageTest, TheSelectionFollowsTheRecipeWhenUndoShiftsItsNr) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(sales().selectRowWithNr(1));
    // Deleting Bier, Nr 0, moves Suppe from Nr 1 to Nr 0. A selection that kept the bare number
    // would now point past the end.
    ASSERT_FALSE(form->change([](Betrieb& betrieb) { return betrieb.run(DeleteRecipe{0}); }).refused());
    EXPECT_EQ(sales().selectedNr(), 0) << "Suppe moved up";

    pressInWindow(Qt::CTRL | Qt::Key_Z);
    ASSERT_EQ(form->daten().rezepte.count(), 2u);
    EXPECT_EQ(sales().selectedNr(), 1) << "Bier is back before Suppe";
    pressInWindow(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(sales().selectedNr(), 0);
    // Bier is put back once more, because suppe() reads position 1 and the checks below need both
    // recipes.
    pressInWindow(Qt::CTRL | Qt::Key_Z);

    record(QDate(2024, 3, 5), QStringLiteral("2"));
    EXPECT_EQ(suppe().verkaeufe.count(), 1u);
    // Bier must stay without a sale; a selection left on the old number would have booked the
    // portions there.
    EXPECT_EQ(form->daten().rezepte[0].verkaeufe.count(), 0u);

    // This time the selected recipe itself is deleted, and the selection becomes empty instead of
    // passing to a neighbour.
    ASSERT_FALSE(form->change([](Betrieb& betrieb) { return betrieb.run(DeleteRecipe{1}); }).refused());
    EXPECT_EQ(sales().selectedNr(), -1) << "the selected recipe is gone";
}

// Two limits are tried, the size of the amounts and the number of portions on a day. In both cases
// the data must stay byte for byte as it was.
TEST_F(VerkaeufePageTest, ASaleThatCannotBeStoredIsRefusedWithAMessageAndChangesNothing) {
    ASSERT_TRUE(sales().selectRowWithNr(1));
    record(QDate(2024, 3, 5), QStringLiteral("2"));
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    changeData([](Datenbestand& daten) { daten.rezepte[1].vkbrutto = 1e308; });
    // Both snapshots are taken after the price was changed, so that a difference can come only
    // from the refused sale. One covers the data in memory, the other the stored copy.
    const QByteArray before = serializeDatenbestand(form->daten());
    const QByteArray stored = workingCopy();

    // 1e308 a portion: 100,000,000 portions give a revenue beyond what a number holds.
    record(QDate(2024, 3, 6), QStringLiteral("100000000"));
    const ScriptedDialogs::Message tooLarge{Dialogs::Icon::Information, "",
                                            "Der Abverkauf wurde nicht erfasst: Umsatz, Wareneinsatz oder "
                                            "Deckungsbeitrag dieses Tages wären zu groß, um gespeichert zu werden."};
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>({tooLarge}));
    EXPECT_EQ(serializeDatenbestand(form->daten()), before) << "no record is appended";
    EXPECT_EQ(workingCopy(), stored);
    EXPECT_EQ(child<DecimalField>("PortionEd").text(), "100000000") << "the portions stay for another try";
    EXPECT_EQ(sales().selectedNr(), 1);

    // More portions on one day than the record holds are refused the same way.
    changeData([](Datenbestand& daten) {
        // The normal price is restored first, so that the count of portions is the reason for the
        // refusal and not the revenue.
        daten.rezepte[1].vkbrutto = 11.9;
        // The day then holds 2147483646 portions. One more would still fit, but adding 2 gives
        // 2147483648, one above the largest 32-bit signed integer.
        daten.rezepte[1].verkaeufe[0].portionen = 2147483647 - 1;
    });
    const QByteArray full = serializeDatenbestand(form->daten());
    // The day must be 5 March again, since that is the day of the record just filled up; another
    // day would start a record of its own.
    record(QDate(2024, 3, 5), QStringLiteral("2"));
    ASSERT_EQ(dialogs->messages.size(), 2);
    EXPECT_EQ(dialogs->messages.last().text, "Der Abverkauf wurde nicht erfasst: Mehr als 2147483647 Portionen an "
                                             "einem Tag können nicht gespeichert werden.");
    EXPECT_EQ(serializeDatenbestand(form->daten()), full);
}

// A day after today is asked about first, with the day chosen in the question; today is recorded without one.
TEST_F(VerkaeufePageTest, ASaleForAFutureDayAsksFirst) {
    const QDate tomorrow = QDate::currentDate().addDays(1);
    ASSERT_TRUE(sales().selectRowWithNr(1));
    // The scripted choice is the index of a button: 0 is "Erfassen" and 1 is "Abbrechen", which is
    // also the answer marked as safe.
    dialogs->choices = {1};
    record(tomorrow, QStringLiteral("2"));
    EXPECT_EQ(suppe().verkaeufe.count(), 0u);
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    const ScriptedDialogs::Choice& asked = dialogs->choicesAsked.last();
    EXPECT_EQ(asked.message.text, QStringLiteral("Der %1 liegt in der Zukunft. Trotzdem erfassen?")
                                      .arg(tomorrow.toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(asked.buttons, QStringList({"Erfassen", "Abbrechen"}));
    EXPECT_EQ(asked.safe, 1);
    EXPECT_EQ(child<DecimalField>("PortionEd").text(), "2") << "kept for another try";

    dialogs->choices = {0};
    ASSERT_TRUE(sales().selectRowWithNr(1));
    // The day and the 2 portions are still in place from the cancelled try, so the button alone is
    // enough.
    click("VerkaufBtn");
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(suppe().verkaeufe[0].tag, tomorrow.day());
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 2);

    ASSERT_TRUE(sales().selectRowWithNr(1));
    record(QDate::currentDate(), QStringLiteral("1"));
    // Still two questions, one for each try with tomorrow; the sale for today added none.
    EXPECT_EQ(dialogs->choicesAsked.size(), 2);
    EXPECT_EQ(suppe().verkaeufe.count(), 2u);
}

// An archived recipe leaves the sales list; under "Archivierte" it shows, and a sale of it is refused.
TEST_F(VerkaeufePageTest, AnArchivedRecipeShowsOnlyUnderItsFilterAndTakesNoSale) {
    ASSERT_FALSE(form->change([](Betrieb& b) { return b.run(ArchiveRecipe{1}); }).refused());
    EXPECT_EQ(shownColumn(sales()), QStringList({"Bier"}));
    auto& filter = child<QComboBox>("FilterCombo2");
    ASSERT_EQ(filter.count(), 44);
    // "Archivierte" is the last of the 44 entries, hence index 43.
    filter.setCurrentIndex(43);
    EXPECT_EQ(shownColumn(sales()), QStringList({"Suppe"}));
    // Archiving does not renumber: Suppe is still Nr 1, unlike after a deletion.
    ASSERT_TRUE(sales().selectRowWithNr(1));
    record(QDate(2024, 3, 5), QStringLiteral("3"));
    EXPECT_EQ(suppe().verkaeufe.count(), 0u);
    EXPECT_EQ(dialogs->messages.last(),
              (ScriptedDialogs::Message{Dialogs::Icon::Information, "",
                                        "Der Abverkauf wurde nicht erfasst: Das Rezept „Suppe“ ist archiviert."}));
}

// Both buttons that work on a recipe, the one that records and the one that opens the sales list,
// give the same message when no row is selected, and no dialog opens.
TEST_F(VerkaeufePageTest, WithoutASelectedRowNothingIsRecorded) {
    const QByteArray before = workingCopy();
    click("VerkaufBtn");
    click("VerkaufsListeBtn");
    const ScriptedDialogs::Message none{Dialogs::Icon::Information, "", "Sie müssen zuerst ein Gericht anklicken."};
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>({none, none}));
    EXPECT_EQ(workingCopy(), before);
}

// Deletes the middle one of three sales in the dialog and checks when the main window takes
// notice.
TEST_F(VerkaeufePageTest, TheSalesListDeletesOneRecordAndTheMainListsFollowWhenItCloses) {
    child<DatePicker>("DateTimePicker3").setDate(QDate(2024, 3, 1));
    ASSERT_TRUE(sales().selectRowWithNr(1));
    // The portions equal the day, 1, 2 and 3, so the records are easy to tell apart and add up to
    // 6.
    for (const int day : {1, 2, 3})
        record(QDate(2024, 3, day), QString::number(day));
    // The answers are used in order: No for Esc on the selected entry, Yes for the button. The
    // first Esc has no entry to ask about and uses up neither.
    dialogs->answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    // The handler is only stored here. It runs during the click on "VerkaufsListeBtn" below, while
    // the dialog is open.
    dialogs->expectDialog<TVerkaufsListeForm>([this](TVerkaufsListeForm& dialog) {
        ReportListView& rows = *dialog.list();
        EXPECT_EQ(shownColumn(rows, 1), QStringList({"01.03.2024", "02.03.2024", "03.03.2024"}));
        EXPECT_EQ(shownColumn(rows, 3), QStringList({"1", "2", "3"}));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialogs->messages.last().text, "Sie müssen zuerst einen Eintrag anklicken.")
            << "Esc asks to delete instead of closing";
        // Position 1 is the second row, the sale of 02.03.2024.
        rows.selectPosition(1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(rows.listModel().rowCount(), 3) << "No keeps the record";
        // The qualified child() searches the dialog given to it; the fixture's own child() takes
        // just a name and would hide it here.
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
        EXPECT_EQ(shownColumn(rows, 3), QStringList({"1", "3"}));
        const ReportListModel& main = list("ListView3").listModel();
        // The sum is still 1 + 2 + 3 = 6 although the record with 2 portions is gone from the
        // dialog's list.
        EXPECT_EQ(main.shownRow(main.positionOfNr(1)).value(VerkaeufeSpalte::Jahresmenge), "6")
            << "the main list changes only when the dialog closes";
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        return dialog.result();
    });
    click("VerkaufsListeBtn");

    ASSERT_EQ(suppe().verkaeufe.count(), 2u);
    EXPECT_EQ(suppe().verkaeufe[0].tag, 1);
    EXPECT_EQ(suppe().verkaeufe[1].tag, 3);
    EXPECT_EQ(dialogs->questions.last(),
              (ScriptedDialogs::Message{Dialogs::Icon::Question, "Abverkauf löschen",
                                        "Wollen Sie den Abverkauf „Suppe“ vom 02.03.2024 (2 Portionen) wirklich "
                                        "löschen?"}));
    EXPECT_EQ(dialogs->questionDefaults.last(), Dialogs::Answer::No) << "Esc then Enter deletes nothing";
    EXPECT_EQ(sales().selectedNr(), 1);
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
}

// The preview lists every line in the file's order with the revenue it adds; "Übernehmen" records them all as one
// step.
TEST_F(VerkaeufePageTest, VerkaeufeImportierenPreviewsAndRecordsTheFileInOneStep) {
    const QString file = path(QStringLiteral("kasse.csv"));
    // The lines differ on purpose: "suppe" in small letters must find Suppe, both ways of writing
    // the date must be read, and Suppe comes twice on the same day.
    writeFile(file, "Datum;Rezept;Portionen\n05.03.2024;suppe;2\n2024-03-05;Bier;3\n05.03.2024;Suppe;1\n");
    dialogs->fileNames = {file};
    dialogs->expectDialog<SalesImportDialog>([](SalesImportDialog& dialog) {
        EXPECT_TRUE(dialog.problems().isHidden());
        EXPECT_EQ(shownColumn(dialog.lines(), 2), QStringList({"Suppe", "Bier", "Suppe"}));
        // 2 * 11.90 = 23.80, 3 * 3.90 = 11.70 and 1 * 11.90 = 11.90, together the 47.40 of the
        // summary.
        EXPECT_EQ(shownColumn(dialog.lines(), 4), QStringList({"23,80", "11,70", "11,90"}));
        EXPECT_EQ(testing::child<QLabel>(dialog, "SummaryLabel").text(), "3 Zeilen, Umsatz brutto 47,40");
        EXPECT_TRUE(dialog.applyButton().isEnabled());
        QTest::mouseClick(&dialog.applyButton(), Qt::LeftButton);
        return dialog.result();
    });
    click("VerkaeufeImportierenBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    // The two lines for Suppe fall on one day and are merged into one record of 2 + 1 = 3
    // portions, though the preview kept them apart.
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 3);
    EXPECT_EQ(form->daten().rezepte[0].verkaeufe[0].portionen, 3);
    EXPECT_EQ(form->betrieb().history().undoName(), "Verkäufe importieren (3 Zeilen)");
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
}

// A bad line is named above the lines and keeps "Übernehmen" disabled; "Abbrechen" records nothing.
TEST_F(VerkaeufePageTest, VerkaeufeImportierenWithABadLineRecordsNothing) {
    const QByteArray before = workingCopy();
    const QString file = path(QStringLiteral("kasse.csv"));
    writeFile(file, "05.03.2024;Suppe;2\n05.03.2024;Pizza;1\n");
    dialogs->fileNames = {file};
    dialogs->expectDialog<SalesImportDialog>([](SalesImportDialog& dialog) {
        // isHidden() tells whether the widget itself was hidden, whether or not the dialog is on
        // the screen.
        EXPECT_FALSE(dialog.problems().isHidden());
        QStringList problems;
        for (int row = 0; row < dialog.problems().count(); ++row)
            problems << dialog.problems().item(row)->text();
        EXPECT_EQ(problems, QStringList({"Zeile 2: Das Rezept „Pizza“ gibt es nicht."}));
        EXPECT_FALSE(dialog.applyButton().isEnabled());
        EXPECT_FALSE(dialog.applyRecordableButton().isHidden());
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
        return dialog.result();
    });
    click("VerkaeufeImportierenBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(suppe().verkaeufe.count(), 0u);
    // A cancelled import must not leave an empty step in the history either.
    EXPECT_FALSE(form->betrieb().history().canUndo());
    EXPECT_EQ(workingCopy(), before);
}

// "Nur fehlerfreie Zeilen übernehmen" records the good lines as one step and names the lines left out; the preview
// shows no revenue for them, and the summary counts the revenue of the good lines alone.
TEST_F(VerkaeufePageTest, VerkaeufeImportierenCanRecordTheGoodLinesAlone) {
    const QString file = path(QStringLiteral("kasse.csv"));
    writeFile(file, "05.03.2024;Suppe;2\n05.03.2024;Pizza;1\n31.02.2024;Bier;3\n06.03.2024;Bier;1\n");
    dialogs->fileNames = {file};
    dialogs->expectDialog<SalesImportDialog>([](SalesImportDialog& dialog) {
        EXPECT_EQ(shownColumn(dialog.lines(), 4), QStringList({"23,80", "", "", "3,90"}));
        EXPECT_EQ(testing::child<QLabel>(dialog, "SummaryLabel").text(),
                  "4 Zeilen, davon 2 fehlerfrei mit Umsatz brutto 27,70");
        EXPECT_FALSE(dialog.applyButton().isEnabled());
        EXPECT_TRUE(dialog.applyRecordableButton().isEnabled());
        EXPECT_EQ(shownCaption(dialog.applyRecordableButton().text()), "Nur fehlerfreie Zeilen übernehmen");
        QTest::mouseClick(&dialog.applyRecordableButton(), Qt::LeftButton);
        return dialog.result();
    });
    click("VerkaeufeImportierenBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    ASSERT_EQ(suppe().verkaeufe.count(), 1u);
    EXPECT_EQ(suppe().verkaeufe[0].portionen, 2);
    ASSERT_EQ(form->daten().rezepte[0].verkaeufe.count(), 1u);
    EXPECT_EQ(form->daten().rezepte[0].verkaeufe[0].portionen, 1);
    // The name of the step counts the lines taken against all lines in the file, while the status
    // bar also lists the numbers of those left out.
    EXPECT_EQ(form->betrieb().history().undoName(), "Verkäufe importieren (2 von 4 Zeilen)");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "2 von 4 Zeilen mit Verkäufen importiert; nicht übernommen: Zeilen 2, 3.");
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
}

// The button is shown only when a line is bad, and offered only when a line is good.
TEST_F(VerkaeufePageTest, TheGoodLinesAloneAreOfferedOnlyBesideBadOnes) {
    // One file with good lines only and one with bad lines only, the two ends between which the
    // mixed file above lies.
    const struct {
        const char* file;
        bool shown;
        bool enabled;
    } cases[] = {
        {"05.03.2024;Suppe;2\n", false, true},
        {"05.03.2024;Pizza;1\n05.03.2024;Suppe;x\n", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(QStringLiteral("kasse.csv"));
        writeFile(file, c.file);
        dialogs->fileNames = {file};
        dialogs->expectDialog<SalesImportDialog>([&c](SalesImportDialog& dialog) {
            EXPECT_EQ(!dialog.applyRecordableButton().isHidden(), c.shown);
            EXPECT_EQ(dialog.applyRecordableButton().isEnabled(), c.enabled);
            // The dialog is turned down without pressing a button, so neither file may leave a
            // step to undo.
            return int(QDialog::Rejected);
        });
        click("VerkaeufeImportierenBtn");
        EXPECT_TRUE(dialogs->scriptDone());
    }
    EXPECT_FALSE(form->betrieb().history().canUndo());
}

} // namespace
} // namespace tw::testing
