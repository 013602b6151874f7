// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/PageContext.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/GroupSettingsPage.h"
#include "ui/shell/ProgramInfo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <new>
#include <stdexcept>

namespace tw::testing {
namespace {

// Drives the main window through starting, opening, saving, emptying and closing a business and
// checks titles, lists, dialogs and file bytes after each step. A test first puts a working copy
// or data file on disk and then starts the form, since the form reads them as it starts. Replies
// to dialogs are queued before the action that asks for them, and what was asked is read back
// afterwards. Expected file contents come from serializing the same small businesses again, so a
// file is compared byte for byte. Many tests end by closing the form, because closing writes the
// working copy and the open file.
const QString maincap = QStringLiteral("Brenkow Tellerwerk 1.0");
// Compared with the complete list of file dialogs shown, so a second, unexpected dialog fails the
// comparison just as a wrong filter does.
const QList<Dialogs::FileDialog> dataFileDialogs{{QStringLiteral("Tellerwerk Datei (*.zat)"), QStringLiteral("zat")}};

// The title of a window with an open file. Callers append an asterisk themselves where the file
// does not hold the data in memory.
QString titleWith(const QString& fileName) {
    return maincap + QStringLiteral(" - [") + fileName + QLatin1Char(']');
}

// Two ingredients, a cake among the food and a beer among the drinks, and a renamed group.
void fillBusiness(Datenbestand& daten) {
    // The order of these calls matters: recipe lines refer to ingredients by number, Mehl being 0
    // and Butter 1, while the lists show them by name with Butter first.
    addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
    addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
    const int kuchen = addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
    // Half a kilogram of ingredient 0, then a quarter of ingredient 1; both numbers depend on the
    // order above.
    addZeile(daten, kuchen, 0, 0.5);
    addZeile(daten, kuchen, 1, 0.25);
    addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
    // Group 7 is the cake's own group. Its standard name is "Kuchen und Torten", so the new name
    // shows whether the group table was loaded along with the data.
    daten.gruppen.SetGruppe(7, QStringLiteral("Torten"));
}

// Another business, kept in a data file of its own.
void fillOtherBusiness(Datenbestand& daten) {
    addZutat(daten, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    // Group 0 is renamed and group 7 left at its standard name, so opening this file over the
    // first business has to change both names.
    daten.gruppen.SetGruppe(0, QStringLiteral("Eintöpfe"));
}

// Built from a fresh business at every call, so changes a test makes in the form cannot leak into
// the expected bytes.
QByteArray businessBytes() {
    Datenbestand daten;
    fillBusiness(daten);
    return serializeDatenbestand(daten);
}

QByteArray otherBusinessBytes() {
    Datenbestand daten;
    fillOtherBusiness(daten);
    return serializeDatenbestand(daten);
}

// Returns the address of the target on success and null on a parse error, so that one ASSERT_TRUE
// both fills the target and guards the checks that follow. The caller keeps ownership.
Datenbestand* parsed(const QByteArray& bytes, Datenbestand& target) {
    return parseDatenbestand(bytes, target).ok() ? &target : nullptr;
}

class DocumentTest : public MainFormTest {
protected:
    // The working copy has to be on disk before start(), which loads it; the arguments stand for
    // the command line.
    void startWithBusiness(const QStringList& arguments = {}) {
        Datenbestand daten;
        fillBusiness(daten);
        writeWorkingCopy(daten);
        start(arguments);
    }
    // Writes the same file again at every call and returns its path, so a test that needs the
    // untouched bytes must not call it a second time.
    QString otherFile() {
        const QString name = path(QStringLiteral("anderer.zat"));
        writeFile(name, otherBusinessBytes());
        return name;
    }
    // The tests look at the results right after this returns, so replies to any dialog the action
    // opens must be queued beforehand.
    void trigger(const char* action) { child<QAction>(action).trigger(); }
    // Dereferences the result of the search unchecked, so the form has to be started first.
    GroupSettingsPage& groupPage() const { return *form->findChild<GroupSettingsPage*>(); }
};

TEST_F(DocumentTest, FirstStartWithoutWorkingCopyShowsAnEmptyBusiness) {
    start();
    EXPECT_EQ(form->windowTitle(), maincap);
    EXPECT_TRUE(form->afilename().isEmpty());
    auto& tabs = child<QTabWidget>("PageControl1");
    QStringList tabTexts;
    for (int i = 0; i < tabs.count(); ++i)
        tabTexts.append(tabs.tabText(i));
    EXPECT_EQ(tabTexts, QStringList({"Stammdaten", "Zutaten", "Rezepte", "Verkäufe", "Auswertung"}));
    EXPECT_EQ(tabs.currentIndex(), TMainForm::Zutaten);
    // With no data loaded the lists are empty, but their captions must be there already.
    for (const char* name : {"ListView1", "ListView2", "ListView3"}) {
        EXPECT_EQ(list(name).listModel().rowCount(), 0) << name;
        EXPECT_EQ(list(name).listModel().headerData(0, Qt::Horizontal).toString(), "Name") << "captions show at once";
    }
    for (const char* name : {"FilterCombo", "FilterCombo2"}) {
        auto& box = child<QComboBox>(name);
        // Before any business is loaded the filters offer nothing but "Alle"; once the working
        // copy has been read, FilterCombo has 45 entries.
        ASSERT_EQ(box.count(), 1) << name;
        EXPECT_EQ(box.itemText(0), "Alle");
        EXPECT_EQ(box.currentIndex(), 0);
    }
    EXPECT_TRUE(form->daten().gruppen == Gruppentabelle());
    EXPECT_TRUE(workingCopy().isEmpty()) << "reading never creates the data folder";
    EXPECT_TRUE(dialogs->errors().isEmpty());

    // Closing creates the working copy even though nothing was entered, and it equals a serialized
    // empty business.
    form->close();
    EXPECT_EQ(workingCopy(), serializeDatenbestand(Datenbestand()));
}

TEST_F(DocumentTest, StartShowsTheWorkingCopy) {
    startWithBusiness();
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Butter", "Mehl"}));
    EXPECT_EQ(shownColumn(list("ListView2")), QStringList({"Bier", "Kuchen"}));
    EXPECT_EQ(shownColumn(list("ListView3")), QStringList({"Bier", "Kuchen"}));
    auto& filter = child<QComboBox>("FilterCombo");
    ASSERT_EQ(filter.count(), 45);
    // Three selectors come before the groups, so group g stands at index 3 + g: group 7 at index
    // 10.
    EXPECT_EQ(filter.itemText(3 + 7), "Torten");
    EXPECT_EQ(filter.currentIndex(), 0);
    EXPECT_EQ(groupPage().nameField(7)->text(), "Torten");
    EXPECT_EQ(form->windowTitle(), maincap);
}

TEST_F(DocumentTest, DamagedWorkingCopyIsSetAsideBeforeClosingWritesANewOne) {
    // Cutting off the last three bytes leaves a file that begins correctly but ends too early,
    // which the reader has to notice.
    const QByteArray damaged = businessBytes().chopped(3);
    writeFile(workingCopyPath(true), damaged);
    start();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors()[0].title, "Tellerwerk");
    EXPECT_TRUE(dialogs->errors()[0].text.contains(QStringLiteral("aufbewahrt")))
        << dialogs->errors()[0].text.toStdString();

    form->close();
    // Part of the kept file's name varies, hence the wildcard. Exactly one match shows that
    // starting and closing together set the file aside once.
    const QStringList kept = QDir(GetProgramDir(false)).entryList({QStringLiteral("zutaten-beschädigt-*.dat")});
    ASSERT_EQ(kept.size(), 1);
    // The kept file must still have the damaged bytes unchanged, while the working copy under its
    // usual name has been written anew by closing.
    EXPECT_EQ(readFile(QDir(GetProgramDir(false)).filePath(kept[0])), damaged);
    EXPECT_EQ(workingCopy(), serializeDatenbestand(Datenbestand()));
}

TEST_F(DocumentTest, FileArgumentThatDoesNotExistIsCreatedAtClose) {
    const QString neu = path(QStringLiteral("neu.zat"));
    startWithBusiness({neu});
    EXPECT_EQ(form->windowTitle(), titleWith(neu) + QLatin1Char('*')) << "the file does not hold the data yet";
    EXPECT_EQ(form->afilename(), neu);
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Butter", "Mehl"})) << "the working data stays";
    EXPECT_TRUE(dialogs->errors().isEmpty());

    form->close();
    // Closing writes both places: the named file comes into being now, and the working copy is
    // saved as well.
    EXPECT_EQ(readFile(neu), businessBytes());
    EXPECT_EQ(workingCopy(), businessBytes());
}

TEST_F(DocumentTest, FileArgumentIsOpenedWhenTheWindowIsFirstShown) {
    const QString datei = otherFile();
    // Only the first argument counts. If the second were opened, its name would appear in the
    // title and Salz would not be listed from the first.
    startWithBusiness({datei, QStringLiteral("ignoriert.zat")});
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Salz"}));
    EXPECT_EQ(groupPage().nameField(0)->text(), "Eintöpfe");
    EXPECT_EQ(form->windowTitle(), titleWith(datei));

    // Neu drops the file name first. If a later showing opened the argument again, the file name
    // would come back into the title.
    dialogs->answers = {Dialogs::Answer::Yes};
    trigger("Neu1");
    form->hide();
    form->show();
    EXPECT_EQ(form->windowTitle(), maincap) << "only the first showing opens the file";
}

// A file that exists but cannot be read must not be overwritten with the working data when the program closes.
class RejectedFileTest : public DocumentTest, public ::testing::WithParamInterface<bool> {
protected:
    // The test parameter chooses the way in: true for the Öffnen command, false for the command
    // line.
    bool viaOpenCommand() const { return GetParam(); }
    // Öffnen works on a running form, so its replies are queued and the action triggered. A
    // command line is read at start, so that way writes the working copy and starts a new form.
    void open(const QString& name) {
        if (viaOpenCommand()) {
            dialogs->answers = {Dialogs::Answer::Yes};
            dialogs->fileNames = {name};
            trigger("ffnen1");
        } else {
            startWithBusiness({name});
        }
    }
};

TEST_P(RejectedFileTest, KeepsThePreviousFileNameAndLeavesTheFileAlone) {
    const QString damaged = path(QStringLiteral("beschaedigt.zat"));
    // Seven bytes are missing at the end, so the file exists and can be read but does not parse.
    const QByteArray damagedBytes = otherBusinessBytes().chopped(7);
    writeFile(damaged, damagedBytes);
    // A folder with the ending of a data file is the second way to exist without being readable as
    // one.
    const QString folder = path(QStringLiteral("ordner.zat"));
    ASSERT_TRUE(QDir().mkpath(folder));

    QString previous;
    // Only a running form can have an earlier file to go back to. On the command line the previous
    // name stays empty and the title is the bare caption.
    if (viaOpenCommand()) {
        startWithBusiness();
        previous = otherFile();
        open(previous);
        ASSERT_EQ(form->afilename(), previous);
    }
    for (const QString& rejected : {damaged, folder}) {
        // The command-line way needs a new window for each file, so the old one is destroyed
        // before open() starts the next.
        if (!viaOpenCommand())
            form.reset();
        open(rejected);
        ASSERT_EQ(dialogs->errors().size(), 1) << rejected.toStdString();
        // Taking the message out of the list lets the next round expect exactly one error again.
        EXPECT_EQ(dialogs->messages.takeFirst().title, "Tellerwerk");
        EXPECT_EQ(form->afilename(), previous);
        EXPECT_EQ(form->windowTitle(), previous.isEmpty() ? maincap : titleWith(previous));
        EXPECT_EQ(shownColumn(list("ListView1")),
                  viaOpenCommand() ? QStringList({"Salz"}) : QStringList({"Butter", "Mehl"}))
            << "the data in memory stays";
    }
    form->close();
    EXPECT_EQ(readFile(damaged), damagedBytes);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The working copy holds what was in memory: the other business after Öffnen, the first one
    // after a command-line start.
    EXPECT_EQ(workingCopy(), viaOpenCommand() ? otherBusinessBytes() : businessBytes());
}

// Bool() runs the test with false and true. The names avoid the umlaut because GoogleTest accepts
// only ASCII letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(CommandLineAndOpen, RejectedFileTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) {
                             return std::string(test.param ? "Oeffnen" : "CommandLine");
                         });

TEST_F(DocumentTest, NeuEmptiesTheDataButKeepsTheGroupTable) {
    const QString datei = otherFile();
    startWithBusiness();
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->fileNames = {datei};
    trigger("ffnen1");
    // An edit made after opening. Together with "Eintöpfe" from the file it shows that Neu keeps
    // the table as it stands in memory, not as it was last saved.
    groupPage().nameField(1)->setText(QStringLiteral("Kalte Vorspeisen"));

    dialogs->answers = {Dialogs::Answer::Yes};
    trigger("Neu1");
    // One question came from Öffnen and one from Neu, so last() is the one under test.
    ASSERT_EQ(dialogs->questions.size(), 2);
    EXPECT_EQ(dialogs->questions.last().title, "Neue Datei");
    EXPECT_EQ(dialogs->questions.last().text, "Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen "
                                              "diese nun verloren! Trotzdem neue Datei anfangen?");
    for (const char* name : {"ListView1", "ListView2", "ListView3"})
        EXPECT_EQ(list(name).listModel().rowCount(), 0) << name;
    EXPECT_EQ(child<QComboBox>("FilterCombo").count(), 45);
    EXPECT_EQ(form->windowTitle(), maincap);
    EXPECT_TRUE(form->afilename().isEmpty());
    EXPECT_EQ(workingCopyFile(), serializeDatenbestand(form->daten())) << "Neu starts the working copy anew";

    form->close();
    // Were the file still open, closing would have written the emptied lists and the renamed group
    // 1 into it.
    EXPECT_EQ(readFile(datei), otherBusinessBytes()) << "the file is no longer open";
    Datenbestand saved;
    ASSERT_TRUE(parsed(workingCopy(), saved));
    EXPECT_EQ(saved.zutats.count(), 0u);
    EXPECT_EQ(saved.rezepte.count(), 0u);
    EXPECT_EQ(saved.gruppen.GetGruppe(0), "Eintöpfe");
    EXPECT_EQ(saved.gruppen.GetGruppe(1), "Kalte Vorspeisen");
}

TEST_F(DocumentTest, AnswersOtherThanYesAndCancelledDialogsChangeNothing) {
    const QString datei = otherFile();
    startWithBusiness({datei});
    const QString title = form->windowTitle();
    // Taken before the first command, so the comparison at the end covers all the cases together.
    const QByteArray started = workingCopy();
    struct Case {
        const char* action;
        Dialogs::Answer answer;
        // Null means that no file dialog may appear in this case; otherwise this is the file
        // dialog's reply.
        const char* fileName;
    };
    const Case cases[] = {
        {"Neu1", Dialogs::Answer::No, nullptr},   {"Neu1", Dialogs::Answer::Cancel, nullptr},
        {"ffnen1", Dialogs::Answer::No, nullptr}, {"ffnen1", Dialogs::Answer::Cancel, nullptr},
        {"ffnen1", Dialogs::Answer::Yes, ""},     {"Speichernunter1", Dialogs::Answer::Yes, ""},
    };
    for (const Case& c : cases) {
        // Speichern unter asks no question. A queued answer would be left over and fail the check
        // below that the script was used up.
        if (QByteArray(c.action) != "Speichernunter1")
            dialogs->answers = {c.answer};
        if (c.fileName)
            dialogs->fileNames = {QString::fromUtf8(c.fileName)};
        trigger(c.action);
        // Leftover replies would mean that an expected dialog did not appear, and they would be
        // taken by the next case.
        EXPECT_TRUE(dialogs->answers.isEmpty());
        EXPECT_TRUE(dialogs->fileNames.isEmpty()) << c.action;
        EXPECT_EQ(form->windowTitle(), title) << c.action;
        EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Salz"})) << c.action;
    }
    EXPECT_EQ(dialogs->openDialogs.size(), 1) << "only Yes leads to the file dialog";
    // The first two questions came from the two Neu cases, so index 2 is the first one asked by
    // Öffnen.
    EXPECT_EQ(dialogs->questions.at(2).title, "Datei Öffnen");
    EXPECT_EQ(dialogs->questions.at(2).text, "Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen "
                                             "diese beim Öffnen einer anderen Datei verloren! Trotzdem öffnen?");
    EXPECT_EQ(readFile(datei), otherBusinessBytes());
    EXPECT_EQ(workingCopy(), started);
}

TEST_F(DocumentTest, OeffnenReplacesTheDataAndTakesTheName) {
    const QString datei = otherFile();
    startWithBusiness();
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->fileNames = {datei};
    trigger("ffnen1");
    EXPECT_EQ(dialogs->openDialogs, dataFileDialogs);
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Salz"}));
    // Index 3 is group 0, the first entry after the three selectors.
    EXPECT_EQ(child<QComboBox>("FilterCombo").itemText(3), "Eintöpfe");
    // The loaded table replaces the old one completely: "Torten" from the first business is gone
    // and the standard name is back.
    EXPECT_EQ(groupPage().nameField(7)->text(), "Kuchen und Torten");
    EXPECT_EQ(form->windowTitle(), titleWith(datei));
    // The new working copy has to be waited for before its bytes are read from disk.
    awaitWorkingCopy();
    EXPECT_EQ(workingCopyFile(), serializeDatenbestand(form->daten())) << "opening starts the working copy anew";

    // The same command with a name nobody has written yet: the name is taken over, the data stay,
    // and the asterisk shows that the file is still to be written.
    const QString fehlt = path(QStringLiteral("fehlt.zat"));
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->fileNames = {fehlt};
    trigger("ffnen1");
    EXPECT_EQ(form->windowTitle(), titleWith(fehlt) + QLatin1Char('*'))
        << "a name of a file that does not exist is taken, and the file does not hold the data";
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Salz"}));
    EXPECT_TRUE(dialogs->errors().isEmpty());
}

TEST_F(DocumentTest, SpeichernAndSpeichernUnterWriteTheDataFile) {
    startWithBusiness();
    const QString erste = path(QStringLiteral("erste.zat"));
    dialogs->fileNames = {erste};
    trigger("Speichern1");
    EXPECT_EQ(dialogs->saveDialogs, dataFileDialogs) << "no file yet: Speichern unter";
    EXPECT_EQ(readFile(erste), businessBytes());
    EXPECT_EQ(form->windowTitle(), titleWith(erste));

    // A changed rate makes the second save differ from the first, so reading back 7 proves that
    // the file was written again.
    groupPage().mwstField(0)->setValue(7);
    trigger("Speichern1");
    // The count stays at one because Speichern now has a file name and does not ask for another.
    EXPECT_EQ(dialogs->saveDialogs.size(), 1);
    Datenbestand saved;
    ASSERT_TRUE(parsed(readFile(erste), saved));
    EXPECT_DOUBLE_EQ(saved.gruppen.GetGruppeMwst(0), 7);

    const QString vorhanden = otherFile();
    dialogs->fileNames = {vorhanden};
    trigger("Speichernunter1");
    // Both files must be equal, which means the other business in the existing file has been
    // replaced entirely.
    EXPECT_EQ(readFile(vorhanden), readFile(erste)) << "replaced without a question";
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_EQ(form->windowTitle(), titleWith(vorhanden));
    EXPECT_TRUE(dialogs->errors().isEmpty());
}

TEST_F(DocumentTest, FailedWritesShowTheErrorBox) {
    startWithBusiness();
    // The parent folders do not exist, so the file cannot be created whatever the user's rights
    // are.
    const QString unerreichbar = path(QStringLiteral("fehlt/ordner/daten.zat"));
    dialogs->fileNames = {unerreichbar};
    trigger("Speichernunter1");
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors().first().title, "Tellerwerk");
    EXPECT_TRUE(dialogs->errors().first().text.contains(QStringLiteral("daten.zat")));
    // The new name is kept although writing failed; the asterisk says that the file does not hold
    // the data.
    EXPECT_EQ(form->windowTitle(), titleWith(unerreichbar) + QLatin1Char('*'));

    form->close();
    EXPECT_EQ(dialogs->errors().size(), 2) << "closing tries the file again and reports it";
    // The failing data file must not keep the working copy from being saved.
    EXPECT_EQ(workingCopy(), businessBytes());
}

TEST_F(DocumentTest, MenuToolBarAndShortcuts) {
    start();
    // Removes the ampersands with which Qt marks the access keys. The text is taken by value
    // because remove() changes it in place.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    QStringList menuBar;
    for (const QAction* action : form->menuBar()->actions())
        menuBar.append(plain(action->text()));
    EXPECT_EQ(menuBar, QStringList({"Datei", "Bearbeiten", "Über...", "Hilfe"}));
    QStringList datei;
    // A submenu such as "Zuletzt geöffnet" is an action of its parent menu too, so it appears in
    // this list in its place.
    for (const QAction* action : child<QMenu>("Datei1").actions())
        datei.append(action->isSeparator() ? QStringLiteral("-") : plain(action->text()));
    EXPECT_EQ(datei, QStringList({"Neu...", "Öffnen...", "Zuletzt geöffnet", "Beispielbetrieb öffnen", "Speichern",
                                  "Speichern unter...", "-", "Drucker einrichten...", "Drucken", "-", "Beenden"}));

    QStringList toolTips;
    for (const QAction* action : child<QToolBar>("ToolBar1").actions()) {
        toolTips.append(action->toolTip());
        EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
    }
    EXPECT_EQ(toolTips, QStringList({"Neu", "Öffnen", "Speichern", "Speichern unter...", "Drucken"}));

    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"Neu1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"ffnen1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Speichern1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Speichernunter1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Drucken1", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Beenden1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(child<QAction>(name).shortcut(), keys) << name;
}

TEST_F(DocumentTest, DruckenInTheMenuIsEnabledOutsideStammdaten) {
    start();
    auto& tabs = child<QTabWidget>("PageControl1");
    auto& menu = child<QMenu>("Datei1");
    // Stammdaten comes up twice, so the action has to be switched off again after it was enabled
    // for Rezepte.
    for (const int tab : {TMainForm::Stammdaten, TMainForm::Rezepte, TMainForm::Stammdaten, TMainForm::Auswertung}) {
        tabs.setCurrentIndex(tab);
        // popup() returns at once, unlike exec(), so the state of the action can be read while the
        // menu is open.
        menu.popup(form->mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(child<QAction>("Drucken1").isEnabled(), tab != TMainForm::Stammdaten) << tab;
        // The toolbar has an action of its own that stays enabled; on Stammdaten it answers with a
        // message instead.
        EXPECT_TRUE(child<QAction>("DruckenBtn").isEnabled());
        menu.hide();
    }
}

TEST_F(DocumentTest, BeendenClosesTheWindowWhichSaves) {
    startWithBusiness();
    groupPage().nameField(2)->setText(QStringLiteral("Rohkost"));
    // Closing by the menu must save like closing the window, so the edited group name has to be in
    // the working copy.
    trigger("Beenden1");
    EXPECT_FALSE(form->isVisible());
    Datenbestand saved;
    ASSERT_TRUE(parsed(workingCopy(), saved));
    EXPECT_EQ(saved.gruppen.GetGruppe(2), "Rohkost");
    EXPECT_EQ(saved.zutats.count(), 2u);
}

TEST_F(DocumentTest, UeberShowsTheProgramInformation) {
    start();
    QStringList texts;
    // The handler is registered before the action and runs while the dialog is up. It collects the
    // label texts there, as the dialog need not outlive the command; its return value is the
    // dialog's result.
    dialogs->expectDialog<TAboutBox>([&texts](TAboutBox& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts.append(label->text());
        return int(QDialog::Accepted);
    });
    trigger("ber1");
    EXPECT_EQ(dialogs->shownDialogs, QStringList({"Info"}));
    EXPECT_TRUE(texts.contains("Brenkow Tellerwerk"));
    EXPECT_TRUE(texts.contains("Version " + programVersion()));
    // Compares only the beginning, so more text may follow the version number.
    EXPECT_TRUE(programVersion().startsWith("1.1.0")) << programVersion().toStdString();
    EXPECT_TRUE(texts.contains("Lizenz: GNU General Public License, Version 3 oder später"));
}

TEST_F(DocumentTest, DruckerEinrichtenKeepsThePrinterForLaterPrintouts) {
    start();
    trigger("Druckereinrichten1");
    trigger("Druckereinrichten1");
    ASSERT_EQ(dialogs->printerSetups.size(), 2);
    // Comparing addresses shows that both calls set up the form's one printer object, so a choice
    // made once is there for later printouts.
    EXPECT_EQ(dialogs->printerSetups.at(0), &form->printer());
    EXPECT_EQ(dialogs->printerSetups.at(1), &form->printer());
}

TEST_F(DocumentTest, DamagedWorkingCopyThatCannotBeSetAsideIsNeverOverwritten) {
    // A data folder so deep that the working copy's name fits in a path but the longer name of a kept copy does
    // not: neither renaming nor copying can set it aside, whoever runs the test.
    const QString base = path(QStringLiteral("d"));
    QString deep = base;
    const QString tail = QStringLiteral("/Brenkow/Tellerwerk/zutaten.dat");
    // Each step adds 2 bytes and the tail takes 31, so the loop ends with a working copy path of
    // 4078 or 4079 bytes, below the Linux limit of 4096. A kept name is at least 13 bytes longer,
    // plus its varying part. Bytes are counted, not characters, because the limit is in bytes.
    while ((deep + QStringLiteral("/x") + tail).toLocal8Bit().size() < 4080)
        deep += QStringLiteral("/x");
    ASSERT_TRUE(QDir().mkpath(deep + QStringLiteral("/Brenkow/Tellerwerk")));
    // Has to be set before workingCopyPath() and start(), which both find the data folder through
    // it.
    qputenv("XDG_DATA_HOME", deep.toLocal8Bit());
    const QByteArray damaged = businessBytes().chopped(3);
    writeFile(workingCopyPath(false), damaged);
    // Makes sure that the file really could be written at this depth; otherwise the test would say
    // nothing about setting it aside.
    ASSERT_EQ(readFile(workingCopyPath(false)), damaged);

    start();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors().at(0).text.contains(QStringLiteral("nicht überschrieben")))
        << dialogs->errors().at(0).text.toStdString();
    // Neu normally starts the working copy anew, so it has to hold back here just as closing does.
    dialogs->answers = {Dialogs::Answer::Yes};
    trigger("Neu1");
    form->close();
    EXPECT_EQ(readFile(workingCopyPath(false)), damaged);
    EXPECT_EQ(dialogs->errors().size(), 1) << "closing writes nothing and says nothing more";
}

TEST_F(DocumentTest, ErrorsAndMemoryErrorsOfACommandAreShownOnceAndTheProgramGoesOn) {
    start();
    // An allocator that refuses every request, so the array's own memory error can be provoked
    // without using up real memory.
    struct NoMemory final : BlockAllocator {
        void* allocate(std::size_t) noexcept override { return nullptr; }
    } noMemory;
    // Declared after its allocator and therefore destroyed before it, so the allocator is there
    // for the array's whole life.
    TDynaArray<TZutatRec> failing(nullptr, noMemory);
    // The context uses the form's data and scripted dialogs, so messages from run() arrive in the
    // list checked below.
    PageContext context{form->daten(), form->dialogs(), german(), form.get(), [] {}, {}, {}, {}, {}};
    // Three kinds of failure in a row: an ordinary exception, the array's memory error and a
    // bad_alloc. run() has to catch each one, or the exception would end the test here.
    context.run([] { throw std::runtime_error("Der Datenträger ist voll."); });
    context.run([&failing] { failing.Add(); });
    context.run([] { throw std::bad_alloc(); });

    // One message per failure, in order. The byte count is that of 100 records, the room the array
    // asks for at its first Add().
    const QList<ScriptedDialogs::Message> expected{
        {Dialogs::Icon::Error, "Tellerwerk", "Der Datenträger ist voll."},
        {Dialogs::Icon::Error, "",
         QStringLiteral("Error 1 while trying to allocate %1 bytes of RAM. Not enough memory.")
             .arg(100 * sizeof(TZutatRec))},
        {Dialogs::Icon::Error, "Tellerwerk", "Der Arbeitsspeicher reicht nicht aus."}};
    EXPECT_EQ(dialogs->messages, expected);
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace tw::testing
