// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "support/MainFormFixture.h"
#include "support/pdftext.h"
#include "ui/catalogue/PriceListDialog.h"
#include "ui/kit/ReportListModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tw::testing {
namespace {

// Butter from Metro and flour from Müller, both in the soup; a price list with a header that raises both and names
// yeast the catalogue lacks.
class PriceListDialogTest : public MainFormTest {
protected:
    // Ingredient 0 is Butter and 1 is Mehl, and the soup is recipe 0. The price list is written
    // after the start, as it is read only when "PreislisteBtn" is clicked.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Butter"), 8, 1, QStringLiteral("kg"));
        daten.zutats[0].lieferant = QStringLiteral("Metro");
        // The price per unit is kept as text beside price and amount, so both must be set to
        // agree: 8 for 1 kg is "8", and 6 for 10 kg is "0,6" below.
        daten.zutats[0].preisjeeinheit = QStringLiteral("8");
        addZutat(daten, QStringLiteral("Mehl"), 6, 10, QStringLiteral("kg"));
        daten.zutats[1].lieferant = QStringLiteral("Müller");
        daten.zutats[1].preisjeeinheit = QStringLiteral("0,6");
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 4, 9.9, 0);
        addZeile(daten, suppe, 0, 0.1);
        // The last argument is the line's weight loss in percent, which raises the cost of the
        // flour.
        addZeile(daten, suppe, 1, 0.5, 10);
        writeWorkingCopy(daten);
        start();
        priceList = path(QStringLiteral("preise.csv"));
        // "butter" and "METRO" differ from the catalogue in case only and must still match. The
        // column for the price per unit is empty, so that price has to come from total and amount.
        writeFile(priceList, "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n"
                             "butter;METRO;;;12;1;kg\r\nMehl;Müller;;;2,5;3;kg\r\nHefe;Metro;;;1;1;kg\r\n");
        // Queued here for the file question behind "PreislisteBtn"; a test that needs other files
        // replaces the list or adds to it.
        dialogs->fileNames = {priceList};
    }

    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    // Static, so that the dialog scripts, which capture nothing, can click a button they already
    // hold.
    static void click(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    static QStringList items(const QListWidget& list) {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }

    QString priceList;
};

// The preview names the new row, shows both lists, and "Übernehmen" applies the prices as one step that undo takes
// back; the lists and the working copy follow.
TEST_F(PriceListDialogTest, UebernehmenAppliesThePricesAsOneStep) {
    dialogs->expectDialog<PriceListDialog>([](PriceListDialog& dialog) {
        EXPECT_EQ(items(dialog.notApplied()),
                  QStringList({QStringLiteral("Zeile 4: „Hefe“ von „Metro“ gibt es nicht im Katalog (neu).")}));
        EXPECT_FALSE(dialog.notApplied().isHidden());
        // The three lines read are those after the header. Butter and Mehl match, and the soup is
        // the one recipe that uses them.
        EXPECT_EQ(testing::child<QLabel>(dialog, "SummaryLabel").text(),
                  QStringLiteral("3 Zeilen gelesen: 2 Zutaten werden übernommen. 1 Rezept verwendet sie, 0 davon über "
                                 "der Soll-WE-Quote ihrer Gruppe."));
        EXPECT_EQ(shownColumn(dialog.ingredients(), PreislisteZutatSpalte::GesamtpreisNeu),
                  QStringList({"12,0000", "2,5000"}));
        // 2,5 for 3 kg is 0,8333 per kg, kept with 15 decimals. The total price beside it is shown
        // with four.
        EXPECT_EQ(shownColumn(dialog.ingredients(), PreislisteZutatSpalte::PreisJeEinheitNeu),
                  QStringList({"12", "0,833333333333333"}));
        // The change is that of the price per unit: 8 to 12 is 50 %, and 0,6 to 0,8333 is 38,89 %,
        // although the flour's total price falls from 6 to 2,5.
        EXPECT_EQ(shownColumn(dialog.ingredients(), PreislisteZutatSpalte::Aenderung), QStringList({"50,00", "38,89"}));
        EXPECT_EQ(shownColumn(dialog.recipes()), QStringList({"Suppe"}));
        // 0,1 kg butter at 12 is 1,20. 0,5 kg flour at 0,8333 is 0,4167, divided by 0,9 for the 10
        // % loss 0,4630. Together 1,6630 for 4 portions gives 0,4157.
        EXPECT_EQ(dialog.recipes().listModel().shownRow(0).value(PreislisteRezeptSpalte::EkPreisNeu), "0,4157");
        EXPECT_TRUE(dialog.applyButton().isEnabled());
        click(dialog.applyButton());
        return dialog.result();
    });
    // Taken before the click, to be compared byte for byte with the file after undo.
    const QByteArray before = workingCopy();
    click("PreislisteBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(dialogs->openDialogs.constLast().title, QStringLiteral("Preisliste prüfen"));
    EXPECT_EQ(form->daten().zutats[0].preis, 12);
    // The amount is taken over with the price: 3 kg in place of 10.
    EXPECT_EQ(form->daten().zutats[1].menge, 3);
    EXPECT_EQ(form->daten().zutats[1].preisjeeinheit, QStringLiteral("0,833333333333333"));
    EXPECT_EQ(shownColumn(list("ListView1"), ZutatenSpalte::Gesamtpreis), QStringList({"12,0000", "2,5000"}));
    EXPECT_EQ(shownColumn(list("ListView2"), RezepteSpalte::EkPreis), QStringList({"0,4157"}));
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
    // Two ingredients changed, but there is a single step, so one undo takes back both.
    EXPECT_EQ(form->betrieb().history().size(), 1u);
    EXPECT_EQ(form->betrieb().history().undoName(), QStringLiteral("Preisliste übernehmen (2 Zutaten)"));

    // The undo goes through form->change, as the working copy on disk is expected to follow it.
    ASSERT_FALSE(form->change([](Betrieb& betrieb) { return betrieb.undo(); }).refused());
    EXPECT_EQ(workingCopy(), before);
}

// "Abbrechen" changes nothing; with the header box unticked the first line is a row of its own, and new.
TEST_F(PriceListDialogTest, AbbrechenChangesNothingAndTheHeaderBoxCounts) {
    child<QCheckBox>("DoNotImportColumnsCheck").setChecked(false);
    dialogs->expectDialog<PriceListDialog>([](PriceListDialog& dialog) {
        EXPECT_EQ(items(dialog.notApplied()).first(),
                  QStringLiteral("Zeile 1: „Name“ von „Lieferant“ gibt es nicht im Katalog (neu)."));
        // The former header and Hefe are the two rows without a match.
        EXPECT_EQ(dialog.notApplied().count(), 2);
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
        return dialog.result();
    });
    const QByteArray before = workingCopy();
    click("PreislisteBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(form->daten().zutats[0].preis, 8);
    EXPECT_FALSE(form->betrieb().history().canUndo());
    EXPECT_EQ(workingCopy(), before);
}

// A list where no row matches has nothing to apply; a file that cannot be opened says so.
TEST_F(PriceListDialogTest, NothingToApplyAndAFileThatCannotBeOpened) {
    // Replaces the file from SetUp under the same name, so the queued file name still serves.
    writeFile(priceList, "Hefe;Metro;;;1;1;kg\n");
    dialogs->expectDialog<PriceListDialog>([](PriceListDialog& dialog) {
        EXPECT_FALSE(dialog.applyButton().isEnabled());
        EXPECT_EQ(dialog.ingredients().listModel().rowCount(), 0);
        return int(QDialog::Rejected);
    });
    click("PreislisteBtn");
    EXPECT_TRUE(dialogs->scriptDone());

    // This path is not written anywhere, so opening it fails. No dialog is queued, since the
    // preview is not expected to appear.
    dialogs->fileNames = {path(QStringLiteral("fehlt.csv"))};
    click("PreislisteBtn");
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>(
                                     {{Dialogs::Icon::Error, "", QStringLiteral("Konnte die Datei nicht öffnen.")}}));
}

// Each list prints through the window's printer (here into a PDF, since there is none) and exports as CSV.
TEST_F(PriceListDialogTest, BothListsPrintAndExport) {
    const QString pdf = path(QStringLiteral("rezepte.pdf"));
    const QString csv = path(QStringLiteral("zutaten.csv"));
    // Added behind the price list's own name: the import takes that one first, the export then
    // takes the CSV and the printout the PDF. Exporting before printing keeps to this order.
    dialogs->fileNames << csv << pdf;
    dialogs->expectDialog<PriceListDialog>([](PriceListDialog& dialog) {
        click(dialog.exportButton());
        // Export and print act on the page that is open: the CSV holds the ingredients, and after
        // this switch the PDF holds the recipes.
        dialog.pages().setCurrentIndex(PriceListDialog::Recipes);
        click(dialog.printButton());
        return int(QDialog::Rejected);
    });
    click("PreislisteBtn");

    EXPECT_TRUE(dialogs->scriptDone());
    const QString exported = QString::fromUtf8(readFile(csv));
    EXPECT_TRUE(exported.contains(QStringLiteral("\"Gesamtpreis neu\""))) << exported.toStdString();
    EXPECT_TRUE(exported.contains(QStringLiteral("\"0,833333333333333\""))) << exported.toStdString();
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Preisliste Rezepte"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Suppe"))) << printed.toStdString();
    // The preview was closed without applying, so printing and exporting have left the old price
    // in place.
    EXPECT_EQ(form->daten().zutats[0].preis, 8);
}

} // namespace
} // namespace tw::testing
