// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafolder.h"
#include "engine/text/datetext.h"
#include "painting/pdfprint.h"
#include "support/MainFormFixture.h"
#include "support/pdftext.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/costing/CalcAmountsForm.h"
#include "ui/kit/DecimalField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace tw::testing {
namespace {

// Prints from the main window, the recipe editor and the scaling dialog and reads the text back
// from the PDF files that result. SetUp starts the form with one cake and its flour. Without a
// chosen printer, printing goes through a save dialog whose reply a test queues beforehand; with
// one set up through the menu, it goes straight to the printer's output file. Both ways end in a
// PDF, so the tests can check what a printout says as well as which questions and messages appear.
class PrintingTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Weizenmehl"), 1.2, 1, QStringLiteral("kg"));
        const int kuchen = addRezept(daten, QStringLiteral("Apfelkuchen"), 12, 3.5, 7);
        addZeile(daten, kuchen, 0, 0.5);
        writeWorkingCopy(daten);
        start();
    }
    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    void drucken() { child<QAction>("DruckenBtn").trigger(); }
    QString today() const { return shortDateText(QDate::currentDate(), german()); }
};

// The user's home folder, pointed elsewhere for one test.
class HomeFolder {
public:
    // The old value is read in the initializer, before the body replaces it; the other way round
    // there would be nothing to restore.
    explicit HomeFolder(const QString& path) : before_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(path)); }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~HomeFolder() { qputenv("HOME", before_); }
    // A copy would put the old value back a second time, possibly while another object has set a
    // new one.
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray before_;
};

// The save dialog proposes the documents folder, or the home folder on a fresh account that has none yet: a dialog
// proposing a folder that is not there fails when the user accepts it.
TEST_F(PrintingTest, WithoutAPrinterThePdfIsProposedInAFolderThatIsThere) {
    for (const bool withDocuments : {true, false}) {
        SCOPED_TRACE(withDocuments ? "with a documents folder" : "on a fresh account");
        // Each round has a home folder of its own, so the documents folder made in the first round
        // cannot turn up in the second.
        const QString user = path(withDocuments ? QStringLiteral("home-mit") : QStringLiteral("home-ohne"));
        ASSERT_TRUE(QDir().mkpath(user));
        if (withDocuments) {
            ASSERT_TRUE(QDir(user).mkdir(QStringLiteral("Documents")));
        }
        // Lives for one round of the loop, so HOME is restored before the next round sets it.
        const HomeFolder homeFolder(user);
        // The dialog of the previous round is still recorded and would upset the count below.
        dialogs->saveDialogs.clear();
        // Cancels the dialog: only its proposal matters here, and no PDF is written that would add
        // to the folder entries counted below.
        dialogs->fileNames = {QString()};
        drucken();
        ASSERT_EQ(dialogs->saveDialogs.size(), 1);
        // The proposal is a complete file path; absolutePath() gives its folder without the file
        // name.
        const QString folder = QFileInfo(dialogs->saveDialogs.constFirst().initialPath).absolutePath();
        EXPECT_EQ(folder, withDocuments ? QDir(user).filePath(QStringLiteral("Documents")) : user);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QDir(user).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), withDocuments ? 1 : 0)
            << "no folder is made behind the user's back";
    }
}

TEST_F(PrintingTest, WithoutAPrinterDruckenProposesAPdfInTheDocumentsAndSaysWhereItWent) {
    const QString user = path(QStringLiteral("home"));
    ASSERT_TRUE(QDir(user).mkpath(QStringLiteral("Documents")));
    const HomeFolder homeFolder(user);
    // Differs in name and folder from what is proposed, so finding the text here shows that the
    // user's choice is used.
    const QString pdf = path(QStringLiteral("zutaten.pdf"));
    dialogs->fileNames = {pdf};
    drucken();
    ASSERT_EQ(dialogs->saveDialogs.size(), 1);
    const Dialogs::FileDialog& asked = dialogs->saveDialogs.constFirst();
    EXPECT_EQ(asked.title, u"Kein Drucker gefunden – als PDF speichern");
    EXPECT_EQ(asked.filter, u"PDF-Dateien (*.pdf)");
    EXPECT_TRUE(asked.confirmOverwrite);
    const QFileInfo proposed(asked.initialPath);
    // The proposed name carries the day in ISO form, as in "Zutaten 2026-12-16.pdf", unlike the
    // heading of the printout, which uses the German short date.
    EXPECT_EQ(proposed.fileName(), QStringLiteral("Zutaten %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(proposed.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Zutaten ") + today())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Weizenmehl"))) << text.toStdString();
    EXPECT_EQ(dialogs->messages,
              QList<ScriptedDialogs::Message>(
                  {{Dialogs::Icon::Information, "", "Der Ausdruck „Zutaten“ wurde als PDF gespeichert: " + pdf}}));

    // Second run, on another tab and with a cancelled dialog: neither a file nor a message may
    // result.
    dialogs->messages.clear();
    dialogs->fileNames = {QString()};
    showTab(TMainForm::Rezepte);
    drucken();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("rezepte.pdf")))) << "a cancelled dialog prints nothing";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST(ProposedPdfName, TitleAndDayWithoutCharactersAFileNameCannotHold) {
    const QDate day(2026, 12, 16);
    EXPECT_EQ(proposedPdfName(QStringLiteral("Auswertung"), day), u"Auswertung 2026-12-16.pdf");
    // Slash, colon, question mark and both quotation marks become one underscore each, while
    // spaces stay, which gives "Filet_Rotwein_ _Haus__".
    EXPECT_EQ(proposedPdfName(QStringLiteral("Filet/Rotwein: \"Haus\"?"), day),
              u"Filet_Rotwein_ _Haus__ 2026-12-16.pdf");
    // The leading dot and the slash are replaced and the second dot stays, so the name neither
    // points to a parent folder nor begins with a dot.
    EXPECT_EQ(proposedPdfName(QStringLiteral("../etc"), day), u"_._etc 2026-12-16.pdf");
    // A title of nothing but blanks falls back to "Ausdruck".
    EXPECT_EQ(proposedPdfName(QStringLiteral(" "), day), u"Ausdruck 2026-12-16.pdf");
}

TEST_F(PrintingTest, StammdatenCannotBePrinted) {
    showTab(TMainForm::Stammdaten);
    drucken();
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>(
                                     {{Dialogs::Icon::Error, "", "Dieser Reiter kann nicht ausgedruckt werden."}}));
    // The refusal comes before the save dialog, so the user is not asked for a file that would
    // never be written.
    EXPECT_TRUE(dialogs->saveDialogs.isEmpty());
}

TEST_F(PrintingTest, TheEvaluationsTableAndDiagramSayWhatTheyShow) {
    showTab(TMainForm::Auswertung);
    const QDate now = QDate::currentDate();
    // The period runs from 1 January to the last day of the current month, not to today: in
    // February 2026 it would read 01.01.2026–28.02.2026.
    const QString shown = QStringLiteral("Umsatz netto · 01.01.%1–%2 · Originaldaten")
                              .arg(now.year())
                              .arg(shortDateText(QDate(now.year(), now.month(), now.daysInMonth()), german()));
    const QString table = path(QStringLiteral("auswertung.pdf"));
    dialogs->fileNames = {table};
    drucken();
    EXPECT_TRUE(pdfText(table).contains(shown)) << pdfText(table).toStdString();

    // Page 1 of the inner tabs is the diagram. Printing follows the page in view, so the same
    // command now gives the diagram with its own heading and the same description of the period.
    child<QTabWidget>("PageControl2").setCurrentIndex(1);
    const QString diagram = path(QStringLiteral("diagramm.pdf"));
    dialogs->fileNames = {diagram};
    drucken();
    const QString text = pdfText(diagram);
    EXPECT_TRUE(text.contains(QStringLiteral("Umsatz netto Gruppe: Alle"))) << text.toStdString();
    EXPECT_TRUE(text.contains(shown)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("€"))) << text.toStdString();
}

TEST_F(PrintingTest, AChosenPrinterPrintsWithoutAskingAndNamesTheJob) {
    // Has to be set before the setup command runs, since that is when the scripted dialog passes
    // it to the printer.
    dialogs->printerOutputFile = path(QStringLiteral("drucker.pdf"));
    child<QAction>("Druckereinrichten1").trigger();
    showTab(TMainForm::Verkaeufe);
    drucken();
    EXPECT_TRUE(dialogs->saveDialogs.isEmpty());
    // The job is named after the printout's title, which is "Abverkäufe" although the tab is
    // called "Verkäufe".
    EXPECT_EQ(form->printer().docName(), "Abverkäufe");
    EXPECT_TRUE(pdfText(dialogs->printerOutputFile).contains(QStringLiteral("Abverkäufe ") + today()))
        << pdfText(dialogs->printerOutputFile).toStdString();
}

TEST_F(PrintingTest, APrinterPrintingIntoAnExistingFileAsksBeforeItReplacesIt) {
    dialogs->printerOutputFile = path(QStringLiteral("drucker.pdf"));
    QFile old(dialogs->printerOutputFile);
    // Three known bytes are put in the way, so a size of 3 later shows that the file was left
    // alone.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    old.close();
    child<QAction>("Druckereinrichten1").trigger();

    // Replies are button positions: 1 is "Abbrechen" and 0 is "Überschreiben".
    dialogs->choices = {1};
    drucken();
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    EXPECT_EQ(dialogs->choicesAsked[0].buttons, QStringList({"Überschreiben", "Abbrechen"}));
    // The button marked as the safe one is "Abbrechen", the choice that leaves the file as it is.
    EXPECT_EQ(dialogs->choicesAsked[0].safe, 1);
    EXPECT_EQ(QFileInfo(dialogs->printerOutputFile).size(), 3) << "kept when the user cancels";

    dialogs->choices = {0};
    drucken();
    EXPECT_TRUE(pdfText(dialogs->printerOutputFile).contains(QStringLiteral("Zutaten ") + today()));
}

TEST_F(PrintingTest, APrinterIsNeverSetToPrintIntoTheDataFile) {
    dialogs->printerOutputFile = workingCopyPath(false);
    child<QAction>("Druckereinrichten1").trigger();
    // Read after the setup and before printing, so the comparison covers just the print command.
    const QByteArray kept = workingCopy();
    drucken();
    EXPECT_EQ(workingCopy(), kept);
    // The working copy is refused outright; the user is not even offered to overwrite it.
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors()[0].text.contains(u"ist die Arbeitskopie und wird nicht überschrieben"));
}

TEST_F(PrintingTest, ThePrinterPrintsAtItsOwnResolutionNotTheScreens) {
    dialogs->printerOutputFile = path(QStringLiteral("drucker.pdf"));
    child<QAction>("Druckereinrichten1").trigger();
    drucken();
    EXPECT_GE(form->printer().resolution(), 300) << "the printouts' distances and fonts follow it";
}

TEST_F(PrintingTest, TheEditorPrintsItsCalculationAsShown) {
    showTab(TMainForm::Rezepte);
    // Selects by record number, not by position in the list; 0 is the cake.
    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    const QString pdf = path(QStringLiteral("kalkulation.pdf"));
    dialogs->fileNames = {pdf};
    // Queued before the click that opens the editor. The handler changes the name, prints and then
    // rejects the dialog, so the new name in the PDF can only come from the editor's fields and
    // not from saved data.
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        // The fixture's own child() looks in the main window, so the free function is named
        // explicitly to search the editor.
        testing::child<QLineEdit>(editor, "Edit1").setText(QStringLiteral("Apfelkuchen groß"));
        QTest::mouseClick(editor.printCalculationButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(&child<QPushButton>("EditRezeptBtn"), Qt::LeftButton);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Apfelkuchen groß"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Weizenmehl"))) << text.toStdString();
}

// The kitchen's order for 40 Frikadellen from a recipe of 4 with 1 kg of potatoes that lose 18 %: the scaling
// dialog and its printout show the 10 kg the recipe uses and the 12,1951 kg to buy, and the figures of all 40.
TEST_F(PrintingTest, TheScalingDialogPrintsWhatToBuyForAllPortions) {
    changeData([](Datenbestand& daten) {
        const int kartoffeln = addZutat(daten, QStringLiteral("Kartoffeln"), 1, 1, QStringLiteral("kg"));
        const int frikadellen = addRezept(daten, QStringLiteral("Frikadellen"), 4, 3.9, 0);
        addZeile(daten, frikadellen, kartoffeln, 1, 18);
    });
    // Fills the lists again after the data were changed directly, so that the new recipe can be
    // selected.
    form->ListRezepte();
    showTab(TMainForm::Rezepte);
    // The cake from SetUp is recipe 0, so Frikadellen has number 1.
    ASSERT_TRUE(list("ListView2").selectRowWithNr(1));
    const QString pdf = path(QStringLiteral("bestellung.pdf"));
    dialogs->fileNames = {pdf};
    // Both dialogs are scripted before the first click because they nest: the button pressed in
    // this handler opens the scaling dialog while the editor is still up.
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        editor.portionenField()->setValue(40);
        QTest::mouseClick(&testing::child<QPushButton>(editor, "CalcAmountsBtn"), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    dialogs->expectDialog<TCalcAmountsForm>([](TCalcAmountsForm& dialog) {
        // 40 portions from a recipe of 4 need ten times 1 kg, so 10 kg are used. With 18 % lost,
        // 10 / 0.82 = 12.1951 kg have to be bought. At 1 per kg that costs 12.1951, rounded to
        // 12.20 and shown with four decimals.
        EXPECT_EQ(dialog.lineTable().rows.value(0), QStringList({"Kartoffeln", "10,0000", "12,1951", "kg", "12,2000"}));
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "PrintKalkBtn"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(&child<QPushButton>("EditRezeptBtn"), Qt::LeftButton);
    // Shows that both dialogs really opened; without this the checks inside a handler that never
    // ran would go missing unnoticed.
    EXPECT_TRUE(dialogs->scriptDone());
    const QString text = pdfText(pdf);
    for (const char* shown :
         {"Einkaufspreis für 40 Portionen: 12,20", "Zutaten für 40 Portionen:", "Einkaufsmenge", "10,0000", "12,1951"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

} // namespace
} // namespace tw::testing
