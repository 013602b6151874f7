// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainFormFixture.h"
#include "support/filesizelimit.h"

#include "engine/storage/filestamp.h"
#include "engine/storage/safewrite.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

#include <unistd.h>

namespace tw::testing {
namespace {

// Checks what the main window, and the command-line tool beside it, do to files when a lock is
// taken or cannot be made, a write fails, a crash leaves changes behind or another program has
// changed the file. SetUp puts a business with one ingredient and one recipe into the working
// copy; the window's usual change deletes the recipe, so comparing bytes tells which state a file
// holds. Answers to dialogs are scripted before the command that asks. `form.reset()` without a
// close() before it stands for a crash, while close() saves first.
void fillBusiness(Datenbestand& daten) {
    addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Brot"), 10, 3.5, 0);
}

// Builds the business anew on each call, so the expected bytes do not depend on what a test has
// done to its own data.
QByteArray businessBytes() {
    Datenbestand daten;
    fillBusiness(daten);
    return serializeDatenbestand(daten);
}

// The business after the window's change in these tests: its recipes deleted.
QByteArray withoutRecipes() {
    Datenbestand daten;
    fillBusiness(daten);
    // This equals the window's DeleteRecipe{0} because fillBusiness adds a single recipe. With a
    // second one there, the window would keep a recipe that this drops, and the comparisons would
    // fail.
    daten.FreeRezepte();
    return serializeDatenbestand(daten);
}

// A third state, different from the two above: the recipe is still there and an ingredient has
// been added. A file with these bytes has been overwritten neither by the window's old data nor by
// its new data.
QByteArray otherProgramsBytes() {
    Datenbestand daten;
    fillBusiness(daten);
    addZutat(daten, QStringLiteral("Zucker"), 2, 1, QStringLiteral("kg"));
    return serializeDatenbestand(daten);
}

// The working copy is on the disk before a window exists. Tests call start() themselves, so that
// they can first put locks, links or data files in place.
class FileSafetyTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        fillBusiness(daten);
        writeWorkingCopy(daten);
    }
    void trigger(const char* action) { child<QAction>(action).trigger(); }
    // A change by a command of the window, which reaches the working copy only.
    void changeInWindow() { deleteRecipe(*form); }
    // Goes through TMainForm::change instead of altering the data directly, so that the window
    // notices the change and writes it down. The recipe number 0 is the one that fillBusiness
    // made.
    static void deleteRecipe(TMainForm& window) {
        window.change([](Betrieb& betrieb) { return betrieb.run(DeleteRecipe{0}); });
    }
    QString changedElsewhere(const QString& file) const {
        return QStringLiteral("„%1“ wurde inzwischen von einem anderen Programm geändert. Überschreiben Sie die "
                              "Datei, gehen diese Änderungen verloren.")
            .arg(file);
    }
    // Both values go into one arg() call, so a place marker that happened to stand in the path
    // would not be replaced by the reason.
    QString cannotWrite(const QString& file, const char* reason) const {
        return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
            .arg(file, QString::fromUtf8(reason));
    }
};

TEST_F(FileSafetyTest, ASecondWindowReadsTheWorkingCopyButNeverOverwritesIt) {
    start();
    auto secondDialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the pointer moves into the window; afterwards `secondDialogs` is empty and this
    // reference is the way to the messages. It can be used as long as the second window exists.
    ScriptedDialogs& asked = *secondDialogs;
    auto second = std::make_unique<TMainForm>(std::move(secondDialogs), QStringList{}, german());
    ASSERT_EQ(asked.errors().size(), 1);
    EXPECT_EQ(asked.errors()[0].text,
              QStringLiteral("Die Arbeitskopie „%1“ wird schon von einem Tellerwerk-Fenster (Prozess %2) benutzt "
                             "(Sperrdatei „%1.lock“). Dieses Fenster überschreibt sie nicht; Ihre Änderungen sichern "
                             "Sie mit „Speichern unter...“.")
                  .arg(workingCopyPath(false))
                  .arg(::getpid()));
    EXPECT_EQ(second->daten().zutats.count(), 1u) << "the second window shows the data all the same";
    EXPECT_TRUE(second->windowTitle().endsWith(QStringLiteral(" (Arbeitskopie nur zum Lesen)")));
    EXPECT_EQ(testing::child<QLabel>(*second, "ReadOnlyBar").text(), asked.errors()[0].text);

    // Clearing the business is a change that could not go unnoticed: had the second window written
    // it, on the change or on closing, the working copy would have lost its ingredient and recipe.
    second->change([](Betrieb& betrieb) { return betrieb.clear(); });
    second->close();
    EXPECT_EQ(workingCopy(), businessBytes());
    EXPECT_EQ(asked.errors().size(), 1) << "its writes are left out without further messages";

    // Comes after the second window has closed, and so also shows that its closing did not stop
    // the first one from writing.
    changeInWindow();
    Datenbestand expected;
    fillBusiness(expected);
    expected.FreeRezepte();
    EXPECT_EQ(workingCopy(), serializeDatenbestand(expected)) << "the first window goes on writing";
    form->close();
    form.reset();

    // `second` is closed but not yet destroyed here; it does not keep the new window from taking
    // the lock that the first one gave back.
    start();
    EXPECT_TRUE(dialogs->errors().isEmpty()) << "a window closed lets the next one write";
}

// A lock that cannot be made (here a folder or a dangling link in the lock file's place; on a network share without
// locks the same) keeps the window from writing as another window's lock does. The window opens the working copy
// read-only and says why in its title and in a bar above the tabs; it saves neither the working copy, also under
// the working copy's name, nor a data file without its lock.
TEST_F(FileSafetyTest, WithoutItsLockTheWindowWritesNothing) {
    const QString lock = workingCopyPath(false) + QStringLiteral(".lock");
    // A folder under the lock file's name cannot be opened as a file, so the lock fails even for
    // root, whom file permissions would not stop.
    ASSERT_TRUE(QDir().mkdir(lock));
    const QString dataFile = path(QStringLiteral("betrieb.zat"));
    writeFile(dataFile, businessBytes());
    // Nothing is created under the name the link points to, so it dangles. The data file's lock is
    // blocked in another way than the working copy's, and the reasons in the messages differ
    // accordingly.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("fehlt")), dataFile + QStringLiteral(".lock")));
    start({dataFile});
    const QString readOnly =
        QStringLiteral("Die Arbeitskopie „%1“ kann nicht gesperrt werden (Sperrdatei „%2“: Das ist ein Ordner). Dieses "
                       "Fenster überschreibt sie nicht; Ihre Änderungen sichern Sie mit „Speichern unter...“.")
            .arg(workingCopyPath(false), lock);
    // One message at the start, although two locks are blocked: it is about the working copy. The
    // data file's lock is first reported when saving.
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors()[0].text, readOnly);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - [%1] (Arbeitskopie nur zum Lesen)").arg(dataFile)))
        << form->windowTitle().toStdString();
    const auto& bar = child<QLabel>("ReadOnlyBar");
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.text(), readOnly);

    changeInWindow();
    trigger("Speichern1");
    // The working copy's own name as the target of "Speichern unter" must not become a way around
    // its missing lock.
    dialogs->fileNames = {workingCopyPath(false)};
    trigger("Speichernunter1");
    // In order: the working copy at the start, the data file at "Speichern", the working copy at
    // "Speichern unter". The list is not cleared, so the positions count from the start.
    ASSERT_EQ(dialogs->errors().size(), 3);
    EXPECT_EQ(dialogs->errors()[1].text,
              QStringLiteral("Die Datei „%1“ kann nicht gesperrt werden (Sperrdatei „%1.lock“: Das ist eine "
                             "symbolische Verknüpfung); sie wurde nicht gespeichert.")
                  .arg(dataFile));
    EXPECT_EQ(dialogs->errors()[2].text,
              QStringLiteral("Die Datei „%1“ kann nicht gesperrt werden (Sperrdatei „%2“: Das ist ein Ordner); sie "
                             "wurde nicht gespeichert.")
                  .arg(workingCopyPath(false), lock));
    // The first button agrees to overwriting, yet the data file still has no lock. Closing
    // therefore adds a fourth error, and the file keeps its bytes.
    dialogs->choices = {0};
    form->close();
    EXPECT_EQ(dialogs->choicesAsked.size(), 1) << "overwriting what it has not written is asked, and refused";
    EXPECT_EQ(dialogs->errors().size(), 4);
    EXPECT_EQ(readFile(dataFile), businessBytes());
    EXPECT_EQ(workingCopyFile(), businessBytes());
    // The window has made a change by now, which would have started a journal had it been allowed
    // to write. Neither the journal nor the origin note may appear beside a working copy it has
    // not locked.
    EXPECT_FALSE(QFile::exists(workingCopyPath(false) + QStringLiteral(".journal")));
    EXPECT_FALSE(QFile::exists(workingCopyPath(false) + QStringLiteral(".herkunft")));
}

TEST_F(FileSafetyTest, WritesThatFailNameTheReasonAndKeepTheOldFiles) {
    start();
    const QString saved = path(QStringLiteral("betrieb.zat"));
    // Saving under a name first gives the window a data file, so that "Speichern" below writes
    // there without asking for one.
    dialogs->fileNames = {saved};
    trigger("Speichernunter1");
    ASSERT_EQ(readFile(saved), businessBytes());

    {
        // Smaller than the journal's header: nothing can be appended. The change makes "Speichern" write the file.
        const FileSizeLimit full(60);
        changeInWindow();
        trigger("Speichern1");
    }
    // One error for the change, which could not enter the journal, and one for the save, in the
    // order of the two steps. The limit ended with its block, so the checks and the next change
    // run without it.
    ASSERT_EQ(dialogs->errors().size(), 2);
    EXPECT_EQ(dialogs->errors()[0].text,
              cannotWrite(workingCopyPath(false) + QStringLiteral(".journal"), "Die Datei wird zu groß."));
    EXPECT_EQ(dialogs->errors()[1].text, cannotWrite(saved, "Die Datei wird zu groß."));
    EXPECT_EQ(readFile(saved), businessBytes());
    // The window itself holds the deletion at this point; the disk still has the state before it.
    EXPECT_EQ(workingCopy(), businessBytes());

    // The expected bytes come from the window's data, with the recipe gone and the group renamed.
    // A journal that took just this change, without the failed one, would give back the recipe and
    // fail the comparison.
    form->change([](Betrieb& betrieb) { return betrieb.run(SetGroupName{0, QStringLiteral("Eintöpfe")}); });
    EXPECT_EQ(dialogs->errors().size(), 2);
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten())) << "the change that failed is written with the next";
}

// A CSV export, a PDF when there is no printer, and a printer that prints into a file: none replaces a file that
// holds or guards the data, named or reached through a link.
TEST_F(FileSafetyTest, ExportsAndPrintoutsNeverOverwriteTheProgramsOwnFiles) {
    const QString dataFile = path(QStringLiteral("betrieb.zat"));
    writeFile(dataFile, businessBytes());
    start({dataFile});
    // Gives the journal an entry, so that the byte comparison below would show its loss.
    changeInWindow();
    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten);
    const QString workingCopy = workingCopyPath(false);
    const QString journal = workingCopy + QStringLiteral(".journal");
    ASSERT_TRUE(QFile::link(journal, path(QStringLiteral("verweis.csv"))));
    // A hard link, unlike the symbolic one above, has no target that could be followed; only the
    // file's identity tells that it is the lock file. Both names must lie on the same file system,
    // or link() fails.
    ASSERT_EQ(::link(QFile::encodeName(workingCopy + QStringLiteral(".lock")).constData(),
                     QFile::encodeName(path(QStringLiteral("zweitname.pdf"))).constData()),
              0);
    // For the two links, the message gives the name the user chose but describes the file behind
    // it: "verweis.csv" is reported as the journal.
    const struct {
        QString target;
        const char* what;
    } cases[] = {
        {dataFile, "die Datendatei selbst"},
        {workingCopy, "die Arbeitskopie"},
        {journal, "das Journal der Arbeitskopie"},
        {workingCopy + QStringLiteral(".herkunft"), "die Herkunftsnotiz der Arbeitskopie"},
        {workingCopy + QStringLiteral(".lock"), "die Sperrdatei der Arbeitskopie"},
        {dataFile + QStringLiteral(".lock"), "die Sperrdatei der Datendatei"},
        {path(QStringLiteral("verweis.csv")), "das Journal der Arbeitskopie"},
        {path(QStringLiteral("zweitname.pdf")), "die Sperrdatei der Arbeitskopie"},
    };
    for (const auto& c : cases) {
        const QString refused = QStringLiteral("Die Ausgabe „%1“ ist %2 und wird nicht überschrieben.")
                                    .arg(c.target, QString::fromUtf8(c.what));
        const QByteArray before = readFile(c.target);
        // The name is scripted once for the export and once more for the printout, since both
        // commands ask for a file.
        dialogs->fileNames = {c.target};
        child<QPushButton>("BitBtn5").click();
        dialogs->fileNames = {c.target};
        trigger("Drucken1");
        ASSERT_EQ(dialogs->errors().size(), 2) << c.target.toStdString();
        EXPECT_EQ(dialogs->errors()[0].text, refused);
        EXPECT_EQ(dialogs->errors()[1].text, refused);
        EXPECT_EQ(readFile(c.target), before) << c.target.toStdString();
        // Errors are counted from the messages, so without this the second round would find four
        // instead of two.
        dialogs->messages.clear();
    }

    // Now the file name comes with the printer chosen in the setup, not from a file dialog at
    // printing. The target has to be checked on this way too.
    dialogs->printerOutputFile = journal;
    trigger("Druckereinrichten1");
    const QByteArray journalBefore = readFile(journal);
    trigger("Drucken1");
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(
        dialogs->errors()[0].text,
        QStringLiteral("Die Ausgabe „%1“ ist das Journal der Arbeitskopie und wird nicht überschrieben.").arg(journal));
    EXPECT_EQ(readFile(journal), journalBefore);
}

TEST_F(FileSafetyTest, ALockFileLeftByACrashIsTakenOver) {
    // An empty lock file and one with unreadable content: neither names a process that could still
    // hold the lock, and neither may keep the window from writing.
    for (const QByteArray& leftover : {QByteArray(""), QByteArray("\xff\xfe kaputt")}) {
        writeFile(workingCopyPath(false) + QStringLiteral(".lock"), leftover);
        start();
        changeInWindow();
        EXPECT_TRUE(dialogs->errors().isEmpty());
        EXPECT_EQ(workingCopy(), withoutRecipes());
        // The window goes without closing, so the deletion stays in the journal. The working copy
        // is put back and the journal removed, or the second round would start with no recipe left
        // to delete.
        form.reset();
        writeFile(workingCopyPath(false), businessBytes());
        QFile::remove(workingCopyPath(false) + QStringLiteral(".journal"));
    }
}

// A window that ends without closing (a crash) leaves its changes in the working copy only; starting with the
// file again offers them back.
// The journal, the origin note and the locks guard the data: saving the data under one of their names is refused
// and leaves it as it is, also through a link.
TEST_F(FileSafetyTest, SavingAsOneOfTheWorkingCopysOwnFilesIsRefused) {
    start();
    // Makes sure that the window has something unsaved and that the journal exists before the link
    // to it is made.
    changeInWindow();
    const QString journal = workingCopyPath(false) + QStringLiteral(".journal");
    const QString link = path(QStringLiteral("verweis.zat"));
    ASSERT_TRUE(QFile::link(journal, link));
    struct Case {
        QString target;
        const char* what;
    };
    for (const Case& c :
         {Case{journal, "das Journal der Arbeitskopie"},
          Case{workingCopyPath(false) + QStringLiteral(".herkunft"), "die Herkunftsnotiz der Arbeitskopie"},
          Case{link, "das Journal der Arbeitskopie"}}) {
        SCOPED_TRACE(c.target.toStdString());
        const QByteArray before = readFile(c.target);
        // The messages are not cleared between the rounds, so each round counts from its own
        // beginning and expects exactly one more.
        const qsizetype errors = dialogs->errors().size();
        dialogs->fileNames = {c.target};
        trigger("Speichernunter1");
        ASSERT_EQ(dialogs->errors().size(), errors + 1);
        EXPECT_EQ(dialogs->errors().constLast().text,
                  QStringLiteral("„%1“ ist %2; die Daten werden nicht darin gespeichert.")
                      .arg(c.target, QString::fromUtf8(c.what)));
        EXPECT_EQ(readFile(c.target), before);
    }
    // A refused name must not become the window's current file either, or the next "Speichern"
    // would aim at the journal through the link.
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("verweis.zat")));
}

TEST_F(FileSafetyTest, StartingWithAFileAfterACrashOffersTheChangesOnlyTheWorkingCopyHolds) {
    const QString dataFile = path(QStringLiteral("d.zat"));
    const QString offered =
        QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden.").arg(dataFile);
    for (const int choice : {0, 1}) {
        // Closing in the first round has saved the deletion into the file. Without restoring it,
        // the second round would have no recipe to delete and nothing to offer.
        writeFile(dataFile, businessBytes());
        start({dataFile});
        changeInWindow();
        form.reset();

        // The question comes while the window starts, so the answer is scripted through the
        // callback; setting it after start() would be too late.
        start({dataFile}, [&](ScriptedDialogs& script) { script.choices = {choice}; });
        ASSERT_EQ(dialogs->choicesAsked.size(), 1) << choice;
        EXPECT_EQ(dialogs->choicesAsked[0].message.text, offered);
        EXPECT_EQ(dialogs->choicesAsked[0].buttons, QStringList({"Wiederherstellen", "Verwerfen"}));
        // Restoring (0) gives the state after the deletion, so no recipe; discarding (1) opens the
        // file as it is, with its one recipe.
        EXPECT_EQ(form->daten().rezepte.count(), choice == 0 ? 0u : 1u) << choice;
        EXPECT_EQ(form->afilename(), dataFile);
        EXPECT_EQ(readFile(dataFile), businessBytes()) << "the file is changed only by saving";
        form->close();
        EXPECT_EQ(readFile(dataFile), choice == 0 ? withoutRecipes() : businessBytes());
        form.reset();
    }
    // The last round discarded the changes and closed the window properly. A question here would
    // mean that discarded changes come back.
    start({dataFile});
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty()) << "nothing to offer after the window was closed";
}

TEST_F(FileSafetyTest, AChangeByAnotherProgramIsOverwrittenOnlyWhenTheUserSaysSo) {
    const QString dataFile = path(QStringLiteral("d.zat"));
    writeFile(dataFile, businessBytes());
    start({dataFile});
    changeInWindow();
    // Stands for the other program: the file changes behind the window's back while the window has
    // an unsaved change of its own.
    ASSERT_TRUE(writeFileSafely(dataFile, otherProgramsBytes()).ok());

    // The second button, "Abbrechen": the save is dropped and the other program's bytes stay.
    dialogs->choices = {1};
    trigger("Speichern1");
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    EXPECT_EQ(dialogs->choicesAsked[0].message.text, changedElsewhere(dataFile));
    EXPECT_EQ(dialogs->choicesAsked[0].buttons, QStringList({"Überschreiben", "Abbrechen"}));
    EXPECT_EQ(readFile(dataFile), otherProgramsBytes());

    // On closing, the second button reads differently: the window still closes, and its data stays
    // in the working copy, from where the next start can offer it.
    dialogs->choices = {1};
    form->close();
    ASSERT_EQ(dialogs->choicesAsked.size(), 2);
    EXPECT_EQ(dialogs->choicesAsked[1].message.text,
              changedElsewhere(dataFile) +
                  QStringLiteral(" Sonst bleiben die Daten dieses Fensters nur in der Arbeitskopie."));
    EXPECT_EQ(dialogs->choicesAsked[1].buttons, QStringList({"Überschreiben", "Nur in der Arbeitskopie"}));
    EXPECT_EQ(readFile(dataFile), otherProgramsBytes());
    EXPECT_EQ(workingCopy(), withoutRecipes());
    form.reset();

    // The window's data comes back from the working copy and is saved over the file without a further question.
    start({dataFile}, [](ScriptedDialogs& script) { script.choices = {0}; });
    trigger("Speichern1");
    EXPECT_EQ(readFile(dataFile), withoutRecipes());

    // The file changes once more after the window's own save. The overwriting agreed to before
    // does not cover this, so the question has to come again.
    ASSERT_TRUE(writeFileSafely(dataFile, otherProgramsBytes()).ok());
    dialogs->choices = {0};
    trigger("Speichern1");
    // The restart began a new list: one question to restore at the start, one to overwrite just
    // now. The save between them added none.
    EXPECT_EQ(dialogs->choicesAsked.size(), 2);
    EXPECT_EQ(readFile(dataFile), withoutRecipes());
    EXPECT_TRUE(dialogs->errors().isEmpty());
}

// With nothing changed since the file was opened or saved, "Speichern" and closing write neither the file nor the
// working copy nor its journal; a change undone back to the saved mark leaves the file alone but not the journal.
TEST_F(FileSafetyTest, NothingChangedIsNotWrittenAgain) {
    // Compares identity and change time instead of content, since writing the same bytes again
    // would leave the content equal. A file replaced by a new one shows in fileId, one written in
    // place in changedNs; a file that is gone does not count as the same.
    const auto same = [](const QString& file, const FileStamp& before) {
        const FileStamp now = stampFile(file, {});
        return now.exists && now.fileId == before.fileId && now.changedNs == before.changedNs;
    };
    const QString dataFile = path(QStringLiteral("d.zat"));
    const QString journal = workingCopyPath(false) + QStringLiteral(".journal");
    writeFile(dataFile, businessBytes());
    start({dataFile});
    // The working copy is written after the start. Stamps taken before it is finished would differ
    // later, though neither saving nor closing had written anything.
    awaitWorkingCopy();
    const FileStamp file = stampFile(dataFile, {});
    const FileStamp copy = stampFile(workingCopyPath(false), {});
    const FileStamp log = stampFile(journal, {});
    trigger("Speichern1");
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(same(dataFile, file));
    EXPECT_TRUE(same(workingCopyPath(false), copy));
    EXPECT_TRUE(same(journal, log));
    form.reset();

    start({dataFile});
    awaitWorkingCopy();
    const FileStamp opened = stampFile(workingCopyPath(false), {});
    changeInWindow();
    // Deleting and undoing lead back to the saved data, so the data file needs no write. The
    // journal has recorded the steps all the same, and by the time the window is closed the
    // working copy has been written anew, with the same business in it.
    form->change([](Betrieb& betrieb) { return betrieb.undo(); });
    trigger("Speichern1");
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(same(dataFile, file)) << "the file holds the data";
    EXPECT_FALSE(same(workingCopyPath(false), opened)) << "the journal held entries";
    EXPECT_EQ(workingCopy(), businessBytes());
    EXPECT_TRUE(dialogs->errors().isEmpty());
}

// The window holds the lock of the file it has open; the tool names it and changes nothing until it is closed.
TEST_F(FileSafetyTest, TheCommandLineToolLeavesAFileOpenInAWindowAlone) {
    const QString dataFile = path(QStringLiteral("d.zat"));
    writeFile(dataFile, businessBytes());
    // Runs the tool as a process of its own, so it meets the window's lock from outside. Gives
    // back the exit code and the error output; the wait of 120000 ms is two minutes, and running
    // past it fails the test.
    const auto recordSale = [&] {
        QProcess tool;
        tool.start(QStringLiteral(TW_CLI_PATH),
                   {"record-sale", dataFile, "--recipe", "0", "--date", "2024-03-05", "--portions", "4"});
        EXPECT_TRUE(tool.waitForFinished(120000));
        return std::pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()));
    };
    start({dataFile});
    EXPECT_EQ(recordSale(), std::pair(2, QStringLiteral("tellerwerk-cli: Die Datei „%1“ wird von einem "
                                                        "Tellerwerk-Fenster (Prozess %2) benutzt (Sperrdatei "
                                                        "„%1.lock“); sie wurde nicht geändert.\n")
                                             .arg(dataFile)
                                             .arg(::getpid())));
    EXPECT_EQ(readFile(dataFile), businessBytes());
    form->close();
    form.reset();

    // The same call as before; the closed window is the one difference, so the refusal above was
    // due to the lock and not to the arguments.
    EXPECT_EQ(recordSale().first, 0);
    Datenbestand daten;
    ASSERT_TRUE(LoadOptionsFile(daten, dataFile).ok());
    // One sale, not two: the refused call left nothing behind that was added later.
    EXPECT_EQ(daten.rezepte[0].verkaeufe.count(), 1u);
}

} // namespace
} // namespace tw::testing
