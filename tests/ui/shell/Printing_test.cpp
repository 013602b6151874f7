#include "engine/core/datetext.h"
#include "support/MainFormFixture.h"
#include "support/pdftext.h"
#include "ui/catalogue/RezeptForm.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace tw::testing {
namespace {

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
    const QList<Dialogs::FileDialog> pdfDialog{{QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"), true}};
};

TEST_F(PrintingTest, WithoutAPrinterDruckenPrintsTheTabIntoAPdfTheUserNames) {
    const QString pdf = path(QStringLiteral("zutaten.pdf"));
    dialogs->fileNames = {pdf};
    drucken();
    EXPECT_EQ(dialogs->saveDialogs, pdfDialog);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Zutaten ") + today())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Weizenmehl"))) << text.toStdString();

    dialogs->fileNames = {QString()};
    showTab(TMainForm::Rezepte);
    drucken();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("rezepte.pdf")))) << "a cancelled dialog prints nothing";
    EXPECT_TRUE(dialogs->errors().isEmpty());
}

TEST_F(PrintingTest, StammdatenCannotBePrinted) {
    showTab(TMainForm::Stammdaten);
    drucken();
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>(
                                     {{Dialogs::Icon::Error, "", "Dieser Reiter kann nicht ausgedruckt werden."}}));
    EXPECT_TRUE(dialogs->saveDialogs.isEmpty());
}

TEST_F(PrintingTest, TheDiagramSubPagePrintsTheDiagram) {
    showTab(TMainForm::Auswertung);
    child<QTabWidget>("PageControl2").setCurrentIndex(1);
    const QString pdf = path(QStringLiteral("diagramm.pdf"));
    dialogs->fileNames = {pdf};
    drucken();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Umsatz netto Gruppe: Alle"))) << pdfText(pdf).toStdString();
}

TEST_F(PrintingTest, AChosenPrinterPrintsWithoutAskingAndNamesTheJob) {
    dialogs->printerOutputFile = path(QStringLiteral("drucker.pdf"));
    child<QAction>("Druckereinrichten1").trigger();
    showTab(TMainForm::Verkaeufe);
    drucken();
    EXPECT_TRUE(dialogs->saveDialogs.isEmpty());
    EXPECT_EQ(form->printer().docName(), "Abverkäufe");
    EXPECT_TRUE(pdfText(dialogs->printerOutputFile).contains(QStringLiteral("Abverkäufe ") + today()))
        << pdfText(dialogs->printerOutputFile).toStdString();
}

TEST_F(PrintingTest, ThePrinterPrintsAtItsOwnResolutionNotTheScreens) {
    dialogs->printerOutputFile = path(QStringLiteral("drucker.pdf"));
    child<QAction>("Druckereinrichten1").trigger();
    drucken();
    EXPECT_GE(form->printer().resolution(), 300) << "the printouts' distances and fonts follow it";
}

TEST_F(PrintingTest, TheEditorPrintsItsCalculationAsShown) {
    showTab(TMainForm::Rezepte);
    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    const QString pdf = path(QStringLiteral("kalkulation.pdf"));
    dialogs->fileNames = {pdf};
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        testing::child<QLineEdit>(editor, "Edit1").setText(QStringLiteral("Apfelkuchen groß"));
        QTest::mouseClick(editor.printCalculationButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(&child<QPushButton>("EditRezeptBtn"), Qt::LeftButton);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Apfelkuchen groß"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Weizenmehl"))) << text.toStdString();
}

} // namespace
} // namespace tw::testing
