// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filestamp.h"
#include "engine/storage/journal.h"
#include "support/MainFormFixture.h"
#include "support/filesizelimit.h"
#include "ui/kit/DecimalField.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <csignal>

namespace tw::testing {
namespace {

// The window on a working copy with a soup, on the sales tab with the soup selected.
class JournalTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        addZutat(business, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        const int suppe = addRezept(business, QStringLiteral("Suppe"), 1, 11.9, 0);
        addZeile(business, suppe, 0, 0.5);
        writeWorkingCopy(business);
        startOnSales();
    }

    void startOnSales() {
        start();
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
        ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
    }
    void recordSale(QDate day) {
        child<QCalendarWidget>("MonthCalendar1").setSelectedDate(day);
        auto& field = child<DecimalField>("PortionEd");
        field.selectAll();
        QTest::keyClicks(&field, QStringLiteral("2"));
        QTest::mouseClick(&child<QPushButton>("VerkaufBtn"), Qt::LeftButton);
    }
    static QString journalPath() { return workingCopyPath(false) + QStringLiteral(".journal"); }
    static qint64 journalSize() { return QFileInfo(journalPath()).size(); }
    static FileStamp workingCopyStamp() { return stampFile(workingCopyPath(false), {}); }
    QByteArray dataNow() const { return serializeDatenbestand(form->daten()); }

    Datenbestand business;
};

bool sameFile(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.fileId == b.fileId && a.size == b.size && a.changedNs == b.changedNs;
}

// A sale goes into the journal and leaves the working copy as it is; closing writes the working copy with it and
// starts the journal anew.
TEST_F(JournalTest, ASaleIsAppendedToTheJournalAndClosingRewritesTheWorkingCopy) {
    const QByteArray before = workingCopyFile();
    const FileStamp stamp = workingCopyStamp();
    const qint64 journalBefore = journalSize();
    recordSale(QDate(2024, 3, 5));
    recordSale(QDate(2024, 3, 6));
    ASSERT_EQ(form->daten().rezepte[0].verkaeufe.count(), 2u);
    EXPECT_TRUE(dialogs->errors().isEmpty());
    EXPECT_EQ(workingCopyFile(), before);
    EXPECT_TRUE(sameFile(workingCopyStamp(), stamp)) << "the working copy is not rewritten";
    EXPECT_GT(journalSize(), journalBefore);
    EXPECT_EQ(parseJournal(readFile(journalPath())).entries.size(), 2);
    EXPECT_EQ(workingCopy(), dataNow()) << "a start would replay both sales";

    const QByteArray closed = dataNow();
    form->close();
    EXPECT_EQ(workingCopyFile(), closed);
    EXPECT_EQ(journalSize(), journalHeader({}).size());
}

// A window that ended without closing (a crash) shows its sales again at the next start, with its undo history.
TEST_F(JournalTest, AStartAfterACrashReplaysTheSalesWithTheirHistory) {
    recordSale(QDate(2024, 3, 5));
    form->change([](Betrieb& b) { return b.run(SetGroupName{0, QStringLiteral("Eintöpfe")}); });
    const QByteArray crashed = dataNow();
    form.reset();
    startOnSales();
    EXPECT_TRUE(dialogs->errors().isEmpty());
    EXPECT_EQ(dataNow(), crashed);
    EXPECT_EQ(form->betrieb().history().size(), 2u);
    EXPECT_EQ(form->betrieb().history().undoName(), QStringLiteral("Gruppe 1 umbenennen"));
    form->change([](Betrieb& b) { return b.undo(); });
    form->change([](Betrieb& b) { return b.undo(); });
    EXPECT_EQ(dataNow(), serializeDatenbestand(business));
    form.reset();
    start();
    EXPECT_EQ(dataNow(), serializeDatenbestand(business)) << "the undos were journaled too";
    EXPECT_EQ(form->betrieb().history().redoName(), QStringLiteral("Abverkauf „Suppe“ erfassen"));
}

// A group's name typed on "Stammdaten" is in the journal letter by letter, so a crash right after typing keeps it
// without any further command.
TEST_F(JournalTest, AGroupNameTypedIsKeptByACrashWithoutAFurtherCommand) {
    auto* page = form->findChild<GroupSettingsPage*>();
    ASSERT_NE(page, nullptr);
    child<QTabWidget>("PageControl1").setCurrentWidget(page);
    QLineEdit* name = page->nameField(0);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Eintopf"));
    ASSERT_EQ(form->daten().gruppen.GetGruppe(0), QStringLiteral("Eintopf"));
    const QByteArray typed = dataNow();
    form.reset();
    start();
    EXPECT_TRUE(dialogs->errors().isEmpty());
    EXPECT_EQ(dataNow(), typed);
    EXPECT_EQ(form->betrieb().history().size(), 1u) << "the letters make one step, as they did when typed";
}

// Closing when the working copy cannot be rewritten (here: a file may not grow beyond 1000 bytes, the working copy
// takes more) loses nothing while the journal holds every change: the window closes without asking, and the next
// start replays the journal.
TEST_F(JournalTest, ClosingWithoutRewritingLosesNothingWhenTheJournalHoldsEverything) {
    recordSale(QDate(2024, 3, 5));
    const QByteArray closed = dataNow();
    ASSERT_GT(closed.size(), 1000);
    {
        const FileSizeLimit full(1000);
        EXPECT_TRUE(form->close());
    }
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
    EXPECT_EQ(workingCopyFile(), serializeDatenbestand(business));
    EXPECT_EQ(workingCopy(), closed);
}

// A file-size limit reached by a journal append is a failed write like any other: the window, whose start ignores
// SIGXFSZ, shows the error, and the sale it could not append goes into the journal with the next command.
TEST_F(JournalTest, AnAppendBeyondTheFileSizeLimitIsReportedAndLosesNothing) {
    form.reset();
    std::signal(SIGXFSZ, SIG_DFL);
    startOnSales();
    recordSale(QDate(2024, 3, 5));
    const QByteArray acknowledged = dataNow();
    {
        const FileSizeLimit full(static_cast<rlim_t>(journalSize()), FileSizeLimit::Signal::LeftToTheProgram);
        recordSale(QDate(2024, 3, 6));
    }
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(
        dialogs->errors().first().text,
        QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Die Datei wird zu groß.").arg(journalPath()));
    EXPECT_EQ(workingCopy(), acknowledged) << "the journal holds the sale before, whole";

    recordSale(QDate(2024, 3, 7));
    EXPECT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(form->daten().rezepte[0].verkaeufe.count(), 3u);
    EXPECT_EQ(workingCopy(), dataNow());
}

// A working copy that another program put in place after a crash never gets the changes of the journal: the
// user is told where the journal was set aside.
TEST_F(JournalTest, AJournalOfOtherDataIsNeverReplayedAndTheUserIsTold) {
    recordSale(QDate(2024, 3, 5));
    form.reset();
    Datenbestand other;
    addZutat(other, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
    writeFile(workingCopyPath(false), serializeDatenbestand(other));
    start();
    EXPECT_EQ(dataNow(), serializeDatenbestand(other));
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors().first().text.contains(QStringLiteral("gehört nicht zur Arbeitskopie")))
        << dialogs->errors().first().text.toStdString();
    EXPECT_TRUE(dialogs->errors().first().text.contains(QStringLiteral("zutaten-journal-")));
}

// The data folder copied with the journal of a window that ended without closing (a backup restored, a move to
// another computer): the copied working copy has the same bytes, so the sale comes back there.
TEST_F(JournalTest, ACopiedDataFolderReplaysTheJournal) {
    recordSale(QDate(2024, 3, 5));
    const QByteArray withSale = dataNow();
    form.reset();
    const QDir from = QFileInfo(workingCopyPath(false)).dir();
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("moved")).toLocal8Bit());
    const QDir to = QFileInfo(workingCopyPath(false)).dir();
    ASSERT_TRUE(QDir().mkpath(to.path()));
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
    start();
    EXPECT_TRUE(dialogs->errors().isEmpty()) << dialogs->errors().value(0).text.toStdString();
    EXPECT_EQ(dataNow(), withSale);
}

} // namespace
} // namespace tw::testing
