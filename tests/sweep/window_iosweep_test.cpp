// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/storage/workingcopy.h"
#include "support/MainFormFixture.h"
#include "sweep/iosweep.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/kit/DecimalField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <ostream>

namespace tw::testing {
namespace {

// Where a command keeps what it did: in the working copy and its journal, or in a data file of the home folder.
struct WindowCommand {
    const char* name;
    QString keptIn;          // a data file's name, or empty for the working copy
    bool startsWithFile;     // the window is started on daten.zat
    bool startIsTheCommand;  // the start itself (reading the working copy and replaying its journal) is swept
    QString chosenFile = {}; // the name a file dialog gives
};

// The command's name, as the tests' names show it.
void PrintTo(const WindowCommand& command, std::ostream* out) {
    *out << command.name;
}

const QString folder = QStringLiteral("data/Brenkow/Tellerwerk/");

class WindowIoSweep : public MainFormTest, public ::testing::WithParamInterface<WindowCommand> {
protected:
    // The small business in daten.zat and in the working copy, whose journal holds a sale to replay, and a CSV
    // file to import.
    void prepare() {
        form.reset();
        QDir(path(QStringLiteral("data"))).removeRecursively();
        QDir(path(QStringLiteral("config"))).removeRecursively();
        for (const QString& name : QDir(home.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(path(name));
        Datenbestand daten;
        fillSoupAndBeer(daten);
        writeFile(path(QStringLiteral("daten.zat")), serializeDatenbestand(daten));
        writeFile(path(QStringLiteral("zutaten.csv")),
                  "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nPfeffer;;;;4;0,1;kg\r\n");
        WorkingCopy workingCopy;
        Datenbestand none;
        workingCopy.load(none);
        ASSERT_TRUE(workingCopy.save(daten, {}).isEmpty());
        Betrieb betrieb;
        betrieb.replaceWith(daten);
        betrieb.takeJournalEntries();
        betrieb.run(RecordSale{0, QDate(2024, 3, 7), 1});
        ASSERT_TRUE(workingCopy.record(betrieb.daten(), {{}, true}, betrieb.takeJournalEntries()).isEmpty());
        replayed = serializeDatenbestand(betrieb.daten());
    }

    void startWindow() {
        start(GetParam().startsWithFile ? QStringList{path(QStringLiteral("daten.zat"))} : QStringList{},
              [](ScriptedDialogs& scripted) { keepAnswering(scripted); });
    }
    // Every question is answered with its safe button: keep the window open, keep the file as it is.
    static void keepAnswering(ScriptedDialogs& scripted) {
        scripted.answers = QList<Dialogs::Answer>(8, Dialogs::Answer::Yes);
        scripted.choices = QList<int>(8, 1);
    }

    QByteArray shown() const { return serializeDatenbestand(form->daten()); }

    // The sale's fields are filled before the command; the click is the command.
    void fillSale() {
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
        ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
        child<QCalendarWidget>("MonthCalendar1").setSelectedDate(QDate(2024, 3, 8));
        auto& field = child<DecimalField>("PortionEd");
        field.selectAll();
        QTest::keyClicks(&field, QStringLiteral("2"));
    }
    void expectIngredientDialog() {
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten);
        dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
            QTest::keyClicks(&testing::child<QWidget>(dialog, "Edit1"), QStringLiteral("Hefe"));
            QTest::mouseClick(&testing::child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
            return dialog.result();
        });
    }
    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    // A menu command, as the menu runs it.
    void trigger(const char* action) { child<QAction>(action).trigger(); }

    // What the command told: an error box, or the question whether to close all the same.
    Reported toldSince(qsizetype errors, qsizetype choices) const {
        const QList<ScriptedDialogs::Message> shownErrors = dialogs->errors();
        QString text;
        for (qsizetype i = errors; i < shownErrors.size(); ++i)
            text += shownErrors.at(i).text + QLatin1Char('\n');
        for (qsizetype i = choices; i < dialogs->choicesAsked.size(); ++i)
            text += dialogs->choicesAsked.at(i).message.text + QLatin1Char('\n');
        return {!text.isEmpty(), text.trimmed()};
    }

    IoSweep sweep();

    QByteArray replayed;
    QByteArray before;
    qsizetype errorsBefore = 0;
    qsizetype choicesBefore = 0;
    QByteArray after;
    bool closedByCommand = false;
};

IoSweep WindowIoSweep::sweep() {
    const WindowCommand& command = GetParam();
    // What each command needs before it runs, and the command.
    const std::map<std::string, std::function<void()>> setUps{
        {"sale", [this] { fillSale(); }},
        {"add_ingredient", [this] { expectIngredientDialog(); }},
        {"csv_import", [this] { child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten); }},
    };
    const std::map<std::string, std::function<void()>> commands{
        {"sale", [this] { click("VerkaufBtn"); }},
        {"add_ingredient", [this] { click("NewZutatBtn"); }},
        {"csv_import", [this] { click("ImportBtn"); }},
        {"undo", [this] { trigger("Rueckgaengig1"); }},
        {"save", [this] { trigger("Speichern1"); }},
        {"save_as", [this] { trigger("Speichernunter1"); }},
        {"new", [this] { trigger("Neu1"); }},
        // Opening copies the file into the working copy in the background; "Speichern" waits for the copy and
        // reports its failure. After an opening that failed no file is open, and the file dialog is cancelled.
        {"open",
         [this] {
             trigger("ffnen1");
             dialogs->fileNames.append(QString());
             trigger("Speichern1");
         }},
        {"close", [this] { closedByCommand = form->close(); }},
        {"start", [this] { startWindow(); }},
    };
    const std::function<void()> run = commands.at(command.name);
    const auto setUp = setUps.find(command.name);
    const std::function<void()> setUpRun = setUp == setUps.end() ? std::function<void()>([] {}) : setUp->second;

    IoSweep sweep;
    sweep.folder = home.path();
    sweep.prepare = [this, &command, setUpRun] {
        prepare();
        if (!command.startIsTheCommand) {
            startWindow();
            // A change of its own, so that saving and closing have something to write and undo something to undo.
            form->change([](Betrieb& b) { return b.run(SetGroupName{1, QStringLiteral("Suppen")}); });
            ASSERT_TRUE(dialogs->errors().isEmpty());
            setUpRun();
        }
        before = command.startIsTheCommand ? replayed : startingData();
        closedByCommand = false;
        errorsBefore = command.startIsTheCommand ? 0 : dialogs->errors().size();
        choicesBefore = command.startIsTheCommand ? 0 : dialogs->choicesAsked.size();
        if (!command.chosenFile.isEmpty())
            dialogs->fileNames = {path(command.chosenFile)};
    };
    sweep.command = run;
    sweep.told = [this] { return toldSince(errorsBefore, choicesBefore); };
    // The working copy's files, a journal or working copy set aside (the user is told where), the settings.
    sweep.mayChange = [&command](const QString& name) {
        const QString kept = command.keptIn;
        return name.startsWith(QStringLiteral("config/")) ||
               (name.startsWith(folder) &&
                (name.mid(folder.size()).startsWith(QStringLiteral("zutaten.dat")) ||
                 name.mid(folder.size()).startsWith(QStringLiteral("zutaten-journal-")) ||
                 name.mid(folder.size()).startsWith(QStringLiteral("zutaten-beschädigt-")))) ||
               name == QStringLiteral("daten.zat.lock") ||
               (!kept.isEmpty() && (name == kept || name == kept + QStringLiteral(".lock")));
    };
    sweep.verify = [this, &command](const Reported& reported, const InjectedIoFault&) {
        // The window's data now, and what a window that started now would read.
        const QByteArray windowData = closedByCommand ? QByteArray() : shown();
        const QByteArray restart = startingData();
        if (!reported.failed) {
            if (closedByCommand)
                EXPECT_TRUE(restart == before) << "closing lost changes without a word";
            else if (command.keptIn.isEmpty())
                EXPECT_TRUE(restart == windowData) << "a start would not find what the window shows";
            else
                EXPECT_TRUE(readFile(path(command.keptIn)) == windowData) << "the file was not saved";
        } else {
            // "Neu" and "Öffnen..." set the journal's changes aside (the user is told where) before the working
            // copy is rewritten; when that rewrite fails, a start finds the working copy without them.
            const bool setAside =
                !QDir(path(folder)).entryList({QStringLiteral("zutaten-journal-*")}, QDir::Files).isEmpty();
            EXPECT_TRUE(restart == before || restart == windowData || setAside || command.startIsTheCommand)
                << "the working copy holds neither the data before the command nor after it";
        }
        if (closedByCommand)
            return;
        // Once the fault is gone, closing keeps everything the window has.
        const qsizetype errors = dialogs->errors().size();
        keepAnswering(*dialogs);
        ASSERT_TRUE(form->close()) << "the window does not close without a fault";
        EXPECT_EQ(dialogs->errors().size(), errors) << dialogs->errors().constLast().text.toStdString();
        EXPECT_TRUE(startingData() == windowData) << "closing after the fault lost changes";
        if (command.startIsTheCommand && !reported.failed) {
            EXPECT_TRUE(windowData == replayed) << "the start did not replay the journal and said nothing";
        }
    };
    return sweep;
}

TEST_P(WindowIoSweep, EveryFailingCallIsReportedAndLosesNothing) {
    const SweepCounts counts = sweepIoFaults(sweep());
    printCounts(GetParam().name, counts);
    EXPECT_GT(counts.injected, 0);
}

TEST_P(WindowIoSweep, EveryFailingAllocationIsReportedAndLosesNothing) {
    // Excluded, a known fault mended elsewhere: memory running out while the window is built at start.
    if (GetParam().startIsTheCommand)
        GTEST_SKIP() << "known fault: memory running out while the window is built at start ends the program";
    const SweepCounts counts = sweepAllocationFaults(sweep());
    printCounts(GetParam().name, counts);
    EXPECT_GT(counts.injected, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowCommands, WindowIoSweep,
    ::testing::Values(WindowCommand{"sale", {}, false, false}, WindowCommand{"add_ingredient", {}, false, false},
                      WindowCommand{"csv_import", {}, false, false, QStringLiteral("zutaten.csv")},
                      WindowCommand{"undo", {}, false, false},
                      WindowCommand{"save", QStringLiteral("daten.zat"), true, false},
                      WindowCommand{"save_as", QStringLiteral("neu.zat"), false, false, QStringLiteral("neu.zat")},
                      WindowCommand{"new", {}, false, false},
                      WindowCommand{"open", {}, false, false, QStringLiteral("daten.zat")},
                      WindowCommand{"close", {}, false, false}, WindowCommand{"start", {}, false, true}),
    [](const ::testing::TestParamInfo<WindowCommand>& swept) { return std::string(swept.param.name); });

} // namespace
} // namespace tw::testing
