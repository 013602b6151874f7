// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/journal.h"
#include "support/MainFormFixture.h"
#include "support/tmpfs.h"
#include "ui/kit/DecimalField.h"
#include "ui/shell/ShippedFiles.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <sys/mount.h>
#include <unistd.h>

namespace tw::testing {
namespace {

// A business with a soup to sell, in the data file d.zat; the window's sessions end as in a crash (the window is
// destroyed without closing) or by closing.
class CrashRecoveryTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        addZutat(business, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        const int suppe = addRezept(business, QStringLiteral("Suppe"), 1, 11.9, 0);
        addZeile(business, suppe, 0, 0.5);
        dataFile = path(QStringLiteral("d.zat"));
        writeFile(dataFile, serializeDatenbestand(business));
    }

    void sell(QDate day, const QString& portions) {
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
        ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
        child<QCalendarWidget>("MonthCalendar1").setSelectedDate(day);
        auto& field = child<DecimalField>("PortionEd");
        field.selectAll();
        QTest::keyClicks(&field, portions);
        QTest::mouseClick(&child<QPushButton>("VerkaufBtn"), Qt::LeftButton);
    }
    int portionsSold() const {
        int sold = 0;
        for (const TVerkaufRec& sale : form->daten().rezepte[0].verkaeufe)
            sold += sale.portionen;
        return sold;
    }
    void crash() { form.reset(); }
    void trigger(const char* action) { child<QAction>(action).trigger(); }

    static QString dataFolder() { return QFileInfo(workingCopyPath(false)).path(); }
    static QString journalPath() { return workingCopyPath(false) + QStringLiteral(".journal"); }
    static qsizetype journalEntries(const QString& file) { return parseJournal(readFile(file)).entries.size(); }
    static QStringList journalsSetAside() {
        QStringList kept;
        for (const QString& name : QDir(dataFolder()).entryList({QStringLiteral("zutaten-journal-*.journal")}))
            kept << QDir(dataFolder()).filePath(name);
        return kept;
    }
    QString restoreQuestion(const QString& file) const {
        return QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden.").arg(file);
    }

    Datenbestand business;
    QString dataFile;
};

// The disk fills while the journal's last page still has room: the sales go into the journal, but the origin
// record cannot say so any more. The user reads that, and a double click on the data file after the crash, with the
// disk still full, offers the sales back; discarding them keeps the journal aside.
TEST_F(CrashRecoveryTest, ANearlyFullDiskThenACrashThenADoubleClickLosesNothing) {
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        SmallFileSystem disk("64k");
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a small file system needs root";
        qputenv("XDG_DATA_HOME", disk.path().toLocal8Bit());
        start({dataFile});
        awaitWorkingCopy();
        const QByteArray origin = readFile(workingCopyPath(false) + QStringLiteral(".herkunft"));
        {
            QFile filler(disk.filePath(QStringLiteral("filler")));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(4096, 'x')) == 4096) {
            }
        }

        sell(QDate(2024, 3, 5), QStringLiteral("2"));
        sell(QDate(2024, 3, 6), QStringLiteral("3"));
        ASSERT_EQ(portionsSold(), 5);
        EXPECT_EQ(journalEntries(journalPath()), 2) << "both sales are on the disk";
        const QString noteFailed = QStringLiteral("Die Datei „%1.herkunft“ konnte nicht geschrieben werden: Auf dem "
                                                  "Datenträger ist kein Platz mehr frei.")
                                       .arg(workingCopyPath(false));
        ASSERT_EQ(dialogs->errors().size(), 2);
        EXPECT_EQ(dialogs->errors()[0].text, noteFailed);
        EXPECT_EQ(dialogs->errors()[1].text, noteFailed) << "each command tries again";
        EXPECT_EQ(readFile(workingCopyPath(false) + QStringLiteral(".herkunft")), origin) << "nothing unsaved, it says";
        crash();

        start({dataFile}, [&](ScriptedDialogs& script) { script.choices = {choice}; });
        ASSERT_EQ(dialogs->choicesAsked.size(), 1);
        EXPECT_EQ(dialogs->choicesAsked[0].message.text, restoreQuestion(dataFile));
        EXPECT_EQ(dialogs->choicesAsked[0].buttons, QStringList({"Wiederherstellen", "Verwerfen"}));
        EXPECT_EQ(form->afilename(), dataFile);
        EXPECT_EQ(readFile(dataFile), serializeDatenbestand(business)) << "the file changes only by saving";
        if (choice == 0) {
            EXPECT_EQ(portionsSold(), 5);
            EXPECT_TRUE(form->windowTitle().endsWith(QLatin1Char('*')));
            EXPECT_TRUE(journalsSetAside().isEmpty());
            form->close();
            EXPECT_EQ(dialogs->choicesAsked.size(), 1) << "the journal holds everything: closing does not ask";
            EXPECT_NE(readFile(dataFile), serializeDatenbestand(business)) << "closing saves the sales into the file";
        } else {
            EXPECT_EQ(portionsSold(), 0);
            const QStringList kept = journalsSetAside();
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(journalEntries(kept[0]), 2);
            // The working copy is copied from the file after the start; the next command that writes says it failed.
            EXPECT_TRUE(dialogs->errors().isEmpty());
            trigger("Speichern1");
            ASSERT_EQ(dialogs->errors().size(), 1);
            EXPECT_EQ(
                dialogs->errors()[0].text,
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist kein Platz "
                               "mehr frei.")
                    .arg(workingCopyPath(false)));
            EXPECT_EQ(workingCopy(), serializeDatenbestand(business)) << "a start finds the file's data";
            ASSERT_EQ(dialogs->messagesWith(Dialogs::Icon::Information).size(), 1);
            EXPECT_EQ(dialogs->messagesWith(Dialogs::Icon::Information)[0],
                      (ScriptedDialogs::Message{
                          Dialogs::Icon::Information,
                          {},
                          QStringLiteral("Die ungespeicherten Änderungen wurden als „%1“ aufbewahrt.").arg(kept[0])}));
        }
        form.reset();
        writeFile(dataFile, serializeDatenbestand(business));
    }
}

// The question says which data the changes belong to when the origin names another file or none, and
// "Wiederherstellen" goes on with them as they were: with their own file, or with none.
TEST_F(CrashRecoveryTest, ChangesToAnotherFileOrToNoneAreOfferedForWhatTheyAre) {
    const QString other = path(QStringLiteral("anderer.zat"));
    writeFile(other, serializeDatenbestand(business));
    struct Case {
        QStringList session;
        QString question;
        QString restoredFile;
    };
    const Case cases[] = {
        {{other},
         QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden. „Wiederherstellen“ "
                        "arbeitet mit ihnen an „%1“ weiter, „Verwerfen“ öffnet „%2“.")
             .arg(other, dataFile),
         other},
        {{},
         QStringLiteral("Die Arbeitskopie enthält Änderungen, die in keiner Datei gespeichert wurden. "
                        "„Wiederherstellen“ arbeitet mit ihnen weiter, „Verwerfen“ öffnet „%1“.")
             .arg(dataFile),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restoredFile.toStdString());
        writeWorkingCopy(business);
        QFile::remove(workingCopyPath(false) + QStringLiteral(".herkunft"));
        start(c.session);
        sell(QDate(2024, 3, 5), QStringLiteral("2"));
        crash();
        start({dataFile}, [](ScriptedDialogs& script) { script.choices = {0}; });
        ASSERT_EQ(dialogs->choicesAsked.size(), 1);
        EXPECT_EQ(dialogs->choicesAsked[0].message.text, c.question);
        EXPECT_EQ(form->afilename(), c.restoredFile);
        EXPECT_EQ(portionsSold(), 2);
        form->close();
        form.reset();
    }
    EXPECT_NE(readFile(other), serializeDatenbestand(business)) << "the restored file got its changes at closing";
    EXPECT_EQ(readFile(dataFile), serializeDatenbestand(business));
}

// Saved, then a crash before any further command: the file holds what the journal gives, so it opens without a
// question and nothing is kept aside.
TEST_F(CrashRecoveryTest, AFileThatHoldsTheJournaledChangesOpensWithoutAQuestion) {
    start({dataFile});
    sell(QDate(2024, 3, 5), QStringLiteral("2"));
    trigger("Speichern1");
    crash();
    start({dataFile});
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
    EXPECT_EQ(portionsSold(), 2);
    EXPECT_TRUE(journalsSetAside().isEmpty());
}

// A restart without a file after a crash goes on with the file the changes belong to, as unsaved changes to it
// that closing saves there, and says that they were recovered; changes to no file are recovered without one, and
// changes the file holds already reopen it silently.
TEST_F(CrashRecoveryTest, ARestartWithoutAFileGoesOnWithTheChangesAndTheirFile) {
    struct Case {
        QStringList session;
        bool savedBeforeCrash;
        QString file;
        QString message;
    };
    const Case cases[] = {
        {{dataFile},
         false,
         dataFile,
         QStringLiteral("Die Arbeitskopie enthielt Änderungen an „%1“, die nicht gespeichert waren; sie wurden "
                        "wiederhergestellt. „Speichern“ schreibt sie in die Datei.")
             .arg(dataFile)},
        {{},
         false,
         QString(),
         QStringLiteral("Die Arbeitskopie enthielt Änderungen, die in keiner Datei gespeichert waren; sie wurden "
                        "wiederhergestellt.")},
        {{dataFile}, true, dataFile, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        writeFile(dataFile, serializeDatenbestand(business));
        writeWorkingCopy(business);
        QFile::remove(workingCopyPath(false) + QStringLiteral(".herkunft"));
        start(c.session);
        sell(QDate(2024, 3, 5), QStringLiteral("2"));
        if (c.savedBeforeCrash)
            trigger("Speichern1");
        const QString title = form->windowTitle();
        crash();

        start();
        EXPECT_EQ(portionsSold(), 2);
        EXPECT_EQ(form->afilename(), c.file);
        EXPECT_EQ(form->windowTitle(), title) << "the title names the file as before the crash";
        EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
        EXPECT_TRUE(dialogs->errors().isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->messages.isEmpty());
        } else {
            ASSERT_EQ(dialogs->messagesWith(Dialogs::Icon::Information).size(), 1);
            EXPECT_EQ(dialogs->messagesWith(Dialogs::Icon::Information)[0].text, c.message);
        }
        EXPECT_TRUE(journalsSetAside().isEmpty());
        form->close();
        form.reset();
        if (!c.file.isEmpty()) {
            Datenbestand saved;
            ASSERT_TRUE(parseDatenbestand(readFile(dataFile), saved).ok());
            EXPECT_EQ(saved.rezepte[0].verkaeufe.count(), 1u) << "closing saved the sale into the file";
        }
        start();
        EXPECT_TRUE(dialogs->messages.isEmpty()) << "a start after closing has nothing to recover";
        EXPECT_TRUE(form->afilename().isEmpty());
        form.reset();
    }
}

// "Neu...", "Öffnen..." and "Beispielbetrieb öffnen" start the journal anew: changes no data file holds are kept
// aside first, and the user reads where; changes saved in the open file are not piled up.
TEST_F(CrashRecoveryTest, DocumentCommandsKeepTheJournalsUnsavedChangesAside) {
    ASSERT_FALSE(exampleBusinessFile().isEmpty());
    struct Command {
        const char* action;
        std::function<void(ScriptedDialogs&)> answers;
    };
    const QString opened = path(QStringLiteral("geöffnet.zat"));
    writeFile(opened, serializeDatenbestand(business));
    const Command commands[] = {
        {"Neu1", [](ScriptedDialogs& d) { d.answers = {Dialogs::Answer::Yes}; }},
        {"ffnen1",
         [&](ScriptedDialogs& d) {
             d.answers = {Dialogs::Answer::Yes};
             d.fileNames = {opened};
         }},
        {"Beispielbetrieb1", [](ScriptedDialogs& d) { d.answers = {Dialogs::Answer::Yes}; }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.action);
        for (const bool saved : {false, true}) {
            SCOPED_TRACE(saved);
            for (const QString& kept : journalsSetAside())
                QFile::remove(kept);
            start({dataFile});
            sell(QDate(2024, 3, 5), QStringLiteral("2"));
            sell(QDate(2024, 3, 6), QStringLiteral("3"));
            if (saved)
                trigger("Speichern1");
            command.answers(*dialogs);
            trigger(command.action);
            awaitWorkingCopy();
            EXPECT_TRUE(dialogs->errors().isEmpty());
            EXPECT_EQ(journalEntries(journalPath()), 0) << "the journal starts anew";
            const QStringList kept = journalsSetAside();
            if (saved) {
                EXPECT_TRUE(kept.isEmpty());
                EXPECT_TRUE(dialogs->messages.isEmpty());
            } else {
                ASSERT_EQ(kept.size(), 1);
                EXPECT_EQ(journalEntries(kept[0]), 2);
                ASSERT_EQ(dialogs->messages.size(), 1);
                EXPECT_TRUE(dialogs->messages[0].text.contains(kept[0]));
            }
            form->close();
            form.reset();
            writeFile(dataFile, serializeDatenbestand(business));
        }
    }
}

// The folder at `path` read-only from now on, for whatever opens a file in it anew, while files already open go on
// being written (a read-only view mounted over it). Mounting needs root; `mounted()` is false elsewhere.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path.toLocal8Bit()) {
        if (::geteuid() != 0 || ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        mounted_ = true;
        readOnly_ = ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder() {
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool readOnly() const { return readOnly_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

// A journal that cannot be set aside is not started anew: the command changes nothing and says why.
TEST_F(CrashRecoveryTest, UnsavedChangesThatCannotBeKeptAsideAreNotReplaced) {
    start({dataFile});
    sell(QDate(2024, 3, 5), QStringLiteral("2"));
    {
        const ReadOnlyFolder folder(dataFolder());
        if (!folder.readOnly())
            GTEST_SKIP() << "mounting needs root";
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("Neu1");
    }
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors()[0].text,
              QStringLiteral("Das Journal „%1“ mit den ungespeicherten Änderungen konnte nicht beiseitegelegt werden; "
                             "die Daten wurden nicht ersetzt.")
                  .arg(journalPath()));
    EXPECT_EQ(portionsSold(), 2);
    EXPECT_EQ(form->afilename(), dataFile);
    EXPECT_EQ(journalEntries(journalPath()), 1);
    sell(QDate(2024, 3, 6), QStringLiteral("3"));
    EXPECT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten())) << "the next change is on the disk";
}

} // namespace
} // namespace tw::testing
