// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainFormFixture.h"
#include "support/filesizelimit.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Mnemonics.h"
#include "ui/sales/VerkaufsListeForm.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace tw::testing {
namespace {

// Checks undo and redo in the main window: a change is made, taken back and repeated, and the
// data, the lists, the menu texts, the title and the working copy are compared with their earlier
// state. SetUp() writes a small working copy that startActive() then loads. Changes come either
// from clicks, with the dialogs scripted beforehand, or straight from a command given to
// form->change(). The data is compared as serialized bytes and the view through shown(), so a step
// that restores one but not the other fails.
class UndoTest : public MainFormTest {
protected:
    // Two ingredients; a cake that uses the flour, with sales on two days in March 2024.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        // Numbers count from zero in the order of adding: Mehl is ingredient 0, Butter 1, and
        // Kuchen is recipe 0. The tests use them in DeleteIngredient{1}, DeleteRecipe{0} and
        // selectRowWithNr(0), so a new entry belongs at the end.
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        const int kuchen = addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 3);
        addZeile(daten, kuchen, 0, 0.5);
        addVerkauf(daten, kuchen, 2024, 3, 4, 2);
        addVerkauf(daten, kuchen, 2024, 3, 5, 4);
        writeWorkingCopy(daten);
    }

    void startActive(const QStringList& arguments = {}) {
        start(arguments);
        // Keyboard focus and shortcuts work only in the active window, and a test run has no user
        // to activate it.
        QApplication::setActiveWindow(form.get());
        // The month in which SetUp() recorded the sales.
        child<DatePicker>("DateTimePicker3").setDate(QDate(2024, 3, 1));
    }

    // Widgets on a hidden page take neither clicks nor focus, so a test shows the page before it
    // uses them.
    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    static void clickIn(QWidget& dialog, const char* button) {
        // Qualified because the fixture's own child(), which takes only a name, hides the function
        // that searches a given dialog.
        QTest::mouseClick(&testing::child<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    // Replaces the text with real key strokes. setText() would clear the field's own undo history
    // and send no textEdited signal.
    static void typeOver(QLineEdit& field, const QString& text) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    GroupSettingsPage& groupPage() const { return *form->findChild<GroupSettingsPage*>(); }

    // A key pressed where the focus is, with the focus first on the tabs, which take no key of these.
    void press(QKeyCombination key, QWidget* focus = nullptr) {
        QWidget& target = focus ? *focus : child<QTabWidget>("PageControl1");
        target.setFocus();
        QTest::keyClick(&target, key.key(), key.keyboardModifiers());
    }
    // With a text field as focus, the field may claim Ctrl+Z for its own typing before the menu's
    // shortcut gets it.
    void undo(QWidget* focus = nullptr) { press(Qt::CTRL | Qt::Key_Z, focus); }

    // What the window shows of the data: every row of the three main lists and the group's name field.
    QList<QStringList> shown() const {
        QList<QStringList> rows;
        for (const char* name : {"ListView1", "ListView2", "ListView3"}) {
            const ReportListView& view = list(name);
            for (int row = 0; row < view.listModel().rowCount(); ++row)
                rows.append(view.listModel().shownRow(row));
        }
        // Fields count from zero, so 3 is the group that the steps call "Gruppe 4".
        rows.append({groupPage().nameField(3)->text()});
        return rows;
    }
    QString menuText(const char* action) const { return shownCaption(child<QAction>(action).text()); }
    QByteArray dataNow() const { return serializeDatenbestand(form->daten()); }
};

// The step is the UTF-8 text that the menu must show after "Rückgängig: " once run has made the
// change.
struct Command {
    const char* step;
    std::function<void()> run;
};

// Each kind of command, driven through the window; Ctrl+Z shows and writes the data as before it, Ctrl+Y and
// Ctrl+Shift+Z as after it.
TEST_F(UndoTest, EveryKindOfCommandIsUndoneAndRedoneWithTheKeys) {
    // The order matters, because the loop leaves each step redone and later ones build on it. The
    // second step turns Kuchen into Torte, and the sale, its deletion and the archiving carry that
    // name.
    const Command commands[] = {
        {"Zutat „Hefe“ anlegen",
         [this] {
             showTab(TMainForm::Zutaten);
             // Scripted before the click that opens the dialog. The callback plays the user and
             // returns the dialog's result to the form.
             dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
                 typeOver(testing::child<QLineEdit>(dialog, "Edit1"), QStringLiteral("Hefe"));
                 clickIn(dialog, "BitBtn1");
                 return dialog.result();
             });
             click("NewZutatBtn");
         }},
        {"Rezept „Torte“ ändern",
         [this] {
             showTab(TMainForm::Rezepte);
             // A failed ASSERT leaves only this lambda, not the test. The data is then unchanged,
             // and ASSERT_NE in the loop ends the test.
             ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
             dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
                 typeOver(testing::child<QLineEdit>(editor, "Edit1"), QStringLiteral("Torte"));
                 clickIn(editor, "OKBtn");
                 return editor.result();
             });
             click("EditRezeptBtn");
         }},
        {"Abverkauf „Torte“ erfassen",
         [this] {
             showTab(TMainForm::Verkaeufe);
             ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
             // SetUp() already recorded a sale on this day, so the step alters a day that is not
             // empty.
             child<QCalendarWidget>("MonthCalendar1").setSelectedDate(QDate(2024, 3, 5));
             auto& portions = child<DecimalField>("PortionEd");
             portions.selectAll();
             QTest::keyClicks(&portions, QStringLiteral("3"));
             click("VerkaufBtn");
         }},
        {"Abverkäufe von „Torte“ löschen",
         [this] {
             showTab(TMainForm::Verkaeufe);
             ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
             // The Yes, the deletion in the dialog and its OK together make a single step, which
             // one Ctrl+Z takes back.
             dialogs->answers = {Dialogs::Answer::Yes};
             dialogs->expectDialog<TVerkaufsListeForm>([](TVerkaufsListeForm& dialog) {
                 dialog.list()->selectPosition(0);
                 clickIn(dialog, "BitBtn2");
                 clickIn(dialog, "OKBtn");
                 return dialog.result();
             });
             click("VerkaufsListeBtn");
         }},
        {"CSV-Import (2 Zutaten)",
         [this] {
             showTab(TMainForm::Zutaten);
             const QString csv = path(QStringLiteral("preise.csv"));
             // Both rows form one step, as "(2 Zutaten)" in its name says. The price 0,5 has a
             // decimal comma.
             writeFile(csv, "Zucker;;;;2;1;kg\nSalz;;;;0,5;1;kg\n");
             child<QCheckBox>("DoNotImportColumnsCheck").setChecked(false);
             dialogs->fileNames = {csv};
             click("ImportBtn");
         }},
        {"Gruppe 4 umbenennen",
         [this] {
             showTab(TMainForm::Stammdaten);
             // Three key strokes, but one step: a single Ctrl+Z must bring back the name from
             // before the first letter.
             typeOver(*groupPage().nameField(3), QStringLiteral("Eis"));
         }},
        {"Rezept „Torte“ archivieren",
         [this] {
             showTab(TMainForm::Rezepte);
             ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
             click("ArchivRezeptBtn");
         }},
        {"Steuersätze ab 2026",
         [this] {
             showTab(TMainForm::Stammdaten);
             // A choice is the index of the button pressed, here the first.
             dialogs->choices = {0};
             click("Steuersaetze2026Btn");
         }},
        {"MwSt-Satz von Gruppe 4 ändern",
         [this] {
             showTab(TMainForm::Stammdaten);
             DecimalField& rate = *groupPage().mwstField(3);
             rate.setFocus();
             rate.selectAll();
             // As with the name, the two digits typed count as one step.
             QTest::keyClicks(&rate, QStringLiteral("16"));
         }},
    };
    startActive();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.step);
        const QByteArray before = dataNow();
        const QList<QStringList> shownBefore = shown();
        c.run();
        // Nothing scripted may be left over, or it would answer a dialog of the next step.
        ASSERT_TRUE(dialogs->scriptDone());
        const QByteArray after = dataNow();
        const QList<QStringList> shownAfter = shown();
        // A step that changes nothing would make the comparisons below meaningless, and Ctrl+Z
        // would take back the step before it.
        ASSERT_NE(after, before);
        EXPECT_EQ(menuText("Rueckgaengig1"), QStringLiteral("Rückgängig: %1").arg(QString::fromUtf8(c.step)));

        undo();
        EXPECT_EQ(dataNow(), before);
        // The undo has to reach the working copy as well, with no saving in between.
        EXPECT_EQ(workingCopy(), before);
        EXPECT_EQ(shown(), shownBefore);
        EXPECT_EQ(menuText("Wiederholen1"), QStringLiteral("Wiederholen: %1").arg(QString::fromUtf8(c.step)));

        press(Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(workingCopy(), after);
        EXPECT_EQ(shown(), shownAfter);
        // Taken back once more so that the second redo shortcut has something to repeat.
        undo();
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        EXPECT_EQ(workingCopy(), after);
        EXPECT_EQ(shown(), shownAfter);
        // Everything is redone now, so the next command starts from this step's result.
        EXPECT_FALSE(child<QAction>("Wiederholen1").isEnabled());
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(UndoTest, TheMenuBearbeitenNamesTheStepsAndIsDisabledWithoutOne) {
    startActive();
    QStringList menus;
    for (const QAction* menu : form->menuBar()->actions())
        menus.append(shownCaption(menu->text()));
    // Only the first three menus are compared, so further ones may follow.
    EXPECT_EQ(menus.mid(0, 3), QStringList({"Datei", "Bearbeiten", "Über..."}));
    EXPECT_EQ(menuText("Rueckgaengig1"), "Rückgängig");
    EXPECT_EQ(menuText("Wiederholen1"), "Wiederholen");
    EXPECT_FALSE(child<QAction>("Rueckgaengig1").isEnabled());
    EXPECT_FALSE(child<QAction>("Wiederholen1").isEnabled());
    // The whole list is compared, so an extra shortcut fails the test just as a missing one does.
    EXPECT_EQ(child<QAction>("Rueckgaengig1").shortcuts(), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    EXPECT_EQ(
        child<QAction>("Wiederholen1").shortcuts(),
        QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    // Hands the commands straight to the form, without buttons or dialogs. The recipe goes first
    // and Butter second, so Butter is the step that undo names first.
    form->change([](Betrieb& b) { return b.run(DeleteRecipe{0}); });
    form->change([](Betrieb& b) { return b.run(DeleteIngredient{1}); });
    EXPECT_EQ(menuText("Rueckgaengig1"), "Rückgängig: Zutat „Butter“ löschen");
    // One step back moves Butter from undo to redo and leaves the recipe as the next to undo.
    undo();
    EXPECT_EQ(menuText("Rueckgaengig1"), "Rückgängig: Rezept „Kuchen“ löschen");
    EXPECT_EQ(menuText("Wiederholen1"), "Wiederholen: Zutat „Butter“ löschen");
    EXPECT_TRUE(child<QAction>("Wiederholen1").isEnabled());

    dialogs->answers = {Dialogs::Answer::Yes};
    child<QAction>("Neu1").trigger();
    EXPECT_FALSE(child<QAction>("Rueckgaengig1").isEnabled()) << "Neu starts the history anew";
    EXPECT_FALSE(child<QAction>("Wiederholen1").isEnabled());
}

// The "*" after the file's name shows that the file does not hold what the window shows.
TEST_F(UndoTest, TheTitleShowsWhetherTheOpenFileHoldsTheData) {
    const QString datei = path(QStringLiteral("betrieb.zat"));
    // The file gets the same content as the working copy, so the window starts without a star.
    writeFile(datei, workingCopy());
    startActive({datei});
    const QString saved = form->windowTitle();
    // The bracket at the very end proves that there is no star yet. The titles expected below are
    // built from this one.
    ASSERT_TRUE(saved.endsWith(QStringLiteral("betrieb.zat]"))) << saved.toStdString();
    const QString unsaved = saved + QLatin1Char('*');

    form->change([](Betrieb& b) { return b.run(RecordSale{0, QDate(2024, 3, 6), 1}); });
    EXPECT_EQ(form->windowTitle(), unsaved);
    // The star follows from comparing with the saved state. A flag set at the first change would
    // stay on here.
    undo();
    EXPECT_EQ(form->windowTitle(), saved) << "undone back to what the file holds";
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(form->windowTitle(), unsaved);
    // Saving makes the state with the sale the saved one, so from here on undo brings the star and
    // redo takes it away.
    child<QAction>("Speichern1").trigger();
    EXPECT_EQ(form->windowTitle(), saved);
    EXPECT_EQ(readFile(datei), dataNow());
    undo();
    EXPECT_EQ(form->windowTitle(), unsaved);
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(form->windowTitle(), saved);

    showTab(TMainForm::Stammdaten);
    typeOver(*groupPage().nameField(3), QStringLiteral("Eis"));
    EXPECT_EQ(form->windowTitle(), unsaved) << "a group's name typed";
    dialogs->fileNames = {path(QStringLiteral("anders.zat"))};
    child<QAction>("Speichernunter1").trigger();
    // The 12 characters cut off are "betrieb.zat]", 11 for the name and 1 for the bracket. The new
    // name follows without a star.
    EXPECT_EQ(form->windowTitle(), saved.chopped(12) + QStringLiteral("anders.zat]"));
}

TEST_F(UndoTest, ClosingAsksWhenTheWorkingCopyCannotBeWritten) {
    startActive();
    {
        // Smaller than the journal's header: the sale cannot be recorded in it either.
        const FileSizeLimit full(60);
        // The sale stays in memory although writing it fails, and the failure is reported once.
        form->change([](Betrieb& b) { return b.run(RecordSale{0, QDate(2024, 3, 6), 1}); });
        ASSERT_EQ(dialogs->errors().size(), 1);
        dialogs->choices = {1};
        // close() returns false when the window refuses to close.
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->isVisible()) << "Abbrechen keeps the window open";
        ASSERT_EQ(dialogs->choicesAsked.size(), 1);
        const ScriptedDialogs::Choice& asked = dialogs->choicesAsked.first();
        EXPECT_EQ(asked.message.title, "Beenden");
        EXPECT_EQ(asked.message.text,
                  QStringLiteral("Die Arbeitskopie konnte nicht geschrieben werden: Die Datei „%1“ konnte nicht "
                                 "geschrieben werden: Die Datei wird zu groß. Trotzdem beenden?")
                      .arg(workingCopyPath(false)));
        EXPECT_EQ(asked.buttons, QStringList({"Beenden", "Abbrechen"}));
        EXPECT_EQ(asked.safe, 1) << "Abbrechen is the safe default";
    }
    // Taken after the limit has ended with its block. It includes the sale that could not be
    // written before.
    const QByteArray changed = dataNow();
    EXPECT_TRUE(form->close()) << "written now, so no question";
    // The count runs over the whole test, so 1 means that this closing asked nothing.
    EXPECT_EQ(dialogs->choicesAsked.size(), 1);
    EXPECT_EQ(workingCopy(), changed);

    // Closing only hid the window; the form still exists and can be shown again.
    form->show();
    {
        const FileSizeLimit full(60);
        // A new change is needed, because the last closing wrote everything and there would be
        // nothing left to fail.
        form->change([](Betrieb& b) { return b.run(RecordSale{0, QDate(2024, 3, 6), 1}); });
        dialogs->choices = {0};
        EXPECT_TRUE(form->close()) << "Beenden closes all the same";
    }
    EXPECT_EQ(dialogs->choicesAsked.size(), 2);
}

// A text field with typing of its own to undo takes Ctrl+Z; without, the window's step is undone.
TEST_F(UndoTest, CtrlZInATextFieldUndoesTheTypingFirst) {
    startActive();
    // Gives the window a step of its own, which must wait until the typing is undone.
    form->change([](Betrieb& b) { return b.run(DeleteIngredient{1}); });
    const QByteArray deleted = dataNow();
    showTab(TMainForm::Zutaten);
    auto& search = child<QLineEdit>("SuchEd");
    typeOver(search, QStringLiteral("Me"));
    // How many steps the field makes of the two letters is left open, so the loop asks it each
    // time. The limit of 3 keeps a field that never runs out from looping for ever.
    for (int i = 0; i < 3 && search.isUndoAvailable(); ++i) {
        undo(&search);
        EXPECT_EQ(dataNow(), deleted) << "the typing, not the data";
    }
    EXPECT_EQ(search.text(), "");
    // The field has nothing left to undo, so the same key in the same place now reaches the
    // window.
    undo(&search);
    // Butter is back, and stands before Mehl although SetUp() added it second.
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Butter", "Mehl"})) << "then the window's step";
    EXPECT_EQ(search.text(), "");
}

} // namespace
} // namespace tw::testing
