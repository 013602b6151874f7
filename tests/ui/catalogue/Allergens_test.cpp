// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/storage/allergensection.h"
#include "support/MainFormFixture.h"
#include "support/pdftext.h"
#include "ui/catalogue/AllergenImportDialog.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/kit/Mnemonics.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tw::testing {
namespace {

// Drives the main window and its dialogs to check how allergen and additive codes are shown,
// edited, imported and printed. SetUp writes a small catalogue as the working copy and starts the
// window on it. A test that needs a dialog or a file name queues it first and then clicks the
// button that uses it, so that order matters. The results are read from form->daten(), the list
// columns, the undo caption and the working copy. The helper here dereferences what fromTexts
// returns, so the code texts passed to it must be readable ones.
AllergenSet codes(const char* allergens, const char* additives = "") {
    return *AllergenSet::fromTexts(QString::fromUtf8(allergens), QString::fromUtf8(additives));
}

// A click on the box's square, at the left of its label.
void tick(QWidget& dialog, const char* name) {
    // The position is given because mouseClick aims at the widget's centre by default, which can
    // miss the square and its label in a wide box. The click toggles: on a ticked box it takes the
    // tick away.
    auto& box = testing::child<QCheckBox>(dialog, name);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
}

bool ticked(const QWidget& dialog, const char* box) {
    return testing::child<QCheckBox>(dialog, box).isChecked();
}

QString fieldText(const QWidget& dialog, const char* field) {
    return testing::child<QLineEdit>(dialog, field).text();
}

// The tests address records by number, the position in the data: ingredients 0 Mehl, 1 Butter, 2
// Eier, recipes 0 Kuchen, 1 Bier. A record put in between would shift those numbers, so add new
// ones at the end.
class AllergensTest : public MainFormTest {
protected:
    // Flour (wheat) and butter (milk) in a cake, eggs unused, and a beer without lines.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Butter"), 2.5, 0.25, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Eier"), 0.3, 1, QStringLiteral("Stück"));
        // The codes go straight into the records: a sub-code for the flour and a whole group for
        // the butter. The eggs keep an empty set, which the import test fills later.
        daten.zutats[0].allergene = codes("A1");
        daten.zutats[1].allergene = codes("G");
        // The result is the new recipe's number, which the two addZeile calls need.
        const int kuchen = addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
        addZeile(daten, kuchen, 0, 0.5);
        addZeile(daten, kuchen, 1, 0.25);
        addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
        // The marks are put into the data before it is written, and the window starts last, so it
        // opens with the codes in place.
        storeAllergenMarks(daten);
        writeWorkingCopy(daten);
        start();
    }

    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }
    QString undoText() const { return shownCaption(child<QAction>("Rueckgaengig1").text()); }
    QStringList shownCodes(const char* listName, int column) const { return shownColumn(list(listName), column); }
};

// The lists show the codes: an ingredient's own, a recipe's rolled up from its lines.
TEST_F(AllergensTest, TheListsShowTheCodes) {
    EXPECT_EQ(shownColumn(list("ListView1")), QStringList({"Butter", "Eier", "Mehl"}));
    // The rows are sorted by name, not by number, so the codes come as Butter "G", Eier "" and
    // Mehl "A1".
    EXPECT_EQ(shownCodes("ListView1", ZutatenSpalte::Allergene), QStringList({"G", "", "A1"}));
    showTab(TMainForm::Rezepte);
    EXPECT_EQ(list("ListView2").listModel().table().columns.at(RezepteSpalte::Allergene).caption, "Allergene");
    // The rows are looked up by name, so the checks below do not depend on how the recipe list is
    // sorted.
    const QStringList names = shownColumn(list("ListView2"));
    const QStringList shown = shownCodes("ListView2", RezepteSpalte::Allergene);
    // A1 comes from the flour line and G from the butter line. With no additives there is no "; "
    // part.
    EXPECT_EQ(shown.at(names.indexOf("Kuchen")), "A1,G");
    EXPECT_EQ(shown.at(names.indexOf("Bier")), "");
}

// The dialog's grid shows the codes, a sub-code ticks its group, clearing the group clears its sub-codes; OK stores
// the codes as one step of their own, and the recipes that use the ingredient follow.
TEST_F(AllergensTest, TheIngredientDialogsGridSetsTheCodes) {
    // The argument is the record number, not the row: Mehl is number 0 although it is shown last.
    ASSERT_TRUE(list("ListView1").selectRowWithNr(0));
    // This only queues the script. It runs when the click on "ZutatEditBtn" below opens the
    // dialog, and scriptDone() then confirms that it did.
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        EXPECT_TRUE(ticked(dialog, "AllergenA1"));
        EXPECT_TRUE(ticked(dialog, "AllergenA")) << "a sub-code ticks its group";
        EXPECT_FALSE(ticked(dialog, "AllergenA2"));
        EXPECT_EQ(testing::child<QCheckBox>(dialog, "AllergenA2").toolTip(), "A2 Roggen");
        EXPECT_EQ(testing::child<QCheckBox>(dialog, "Zusatzstoff8").toolTip(), "8 mit Phosphat");
        // The group is ticked at this point because of A1, so this click clears it and A1 with it.
        // Ticking A5 next brings the group back.
        tick(dialog, "AllergenA");
        EXPECT_FALSE(ticked(dialog, "AllergenA1")) << "clearing the group clears its sub-codes";
        tick(dialog, "AllergenA5");
        EXPECT_TRUE(ticked(dialog, "AllergenA"));
        tick(dialog, "AllergenN");
        tick(dialog, "Zusatzstoff8");
        tick(dialog, "Zusatzstoff2");
        // The text follows the order of the codes, not of the clicks: 8 was ticked before 2 but
        // stands after it. The group A is not listed beside its sub-code A5, and "; " parts
        // allergens from additives.
        EXPECT_EQ(dialog.allergens().text(), "A5,N; 2,8");
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        return dialog.result();
    });
    click("ZutatEditBtn");
    ASSERT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(form->daten().zutats[0].allergene, codes("A5,N", "2,8"));
    EXPECT_EQ(form->daten().zutats[0].name, "Mehl");
    // Mehl is the last row in the order by name.
    EXPECT_EQ(shownCodes("ListView1", ZutatenSpalte::Allergene).last(), "A5,N; 2,8");
    const QStringList names = shownColumn(list("ListView2"));
    // The flour now gives A5, N, 2 and 8, and the butter still gives G. Merged in order that is
    // "A5,G,N; 2,8", although only the ingredient was edited.
    EXPECT_EQ(shownCodes("ListView2", RezepteSpalte::Allergene).at(names.indexOf("Kuchen")), "A5,G,N; 2,8");
    EXPECT_EQ(undoText(), "Rückgängig: Allergene der Zutat „Mehl“ ändern");
    // The working copy must already match the data in memory, so the change was written without a
    // separate save.
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));

    // The second script goes through the same dialog for a new ingredient. The empty set shows
    // that the flour's codes from the first opening are not carried over.
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        EXPECT_TRUE(dialog.allergens().isEmpty()) << "a new ingredient starts without codes";
        testing::child<QLineEdit>(dialog, "Edit1").setText(QStringLiteral("Senf"));
        tick(dialog, "AllergenM");
        QTest::mouseClick(&testing::child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        return dialog.result();
    });
    click("NewZutatBtn");
    // Three ingredients from SetUp and the new one, which therefore has number 3.
    ASSERT_EQ(form->daten().zutats.count(), 4u);
    EXPECT_EQ(form->daten().zutats[3].allergene, codes("M"));
}

// Selecting the old text first makes the typed keys replace it. Without that they would be
// inserted into what the field already holds.
void typeOver(QWidget& dialog, const char* field, const QString& text) {
    auto& edit = testing::child<QLineEdit>(dialog, field);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// The editor shows the lines' codes, following each line taken out, and takes the codes typed beside them; codes
// that do not read keep it open. The added codes then stay through a change of the lines.
TEST_F(AllergensTest, TheRecipeEditorShowsTheLinesCodesAndEditsTheAddedOnes) {
    showTab(TMainForm::Rezepte);
    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    // The Yes is for the question asked when "DelZutatBtn" takes a line out.
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->expectDialog<TRezeptForm>([this](TRezeptForm& editor) {
        EXPECT_EQ(fieldText(editor, "ZutatenAllergeneEd"), "A1,G");
        EXPECT_TRUE(testing::child<QLineEdit>(editor, "ZutatenAllergeneEd").isReadOnly());
        EXPECT_EQ(fieldText(editor, "ZusatzAllergeneEd"), "");
        // Position 1 is the butter line, the only source of G, so "A1,G" shrinks to "A1".
        editor.lineList()->selectPosition(1);
        QTest::mouseClick(&testing::child<QPushButton>(editor, "DelZutatBtn"), Qt::LeftButton);
        EXPECT_EQ(fieldText(editor, "ZutatenAllergeneEd"), "A1") << "the butter's milk leaves with its line";

        typeOver(editor, "ZusatzAllergeneEd", QStringLiteral("h2, Q"));
        QTest::mouseClick(&testing::child<QPushButton>(editor, "OKBtn"), Qt::LeftButton);
        // Rejected is the result a QDialog has before it is accepted, so the click on OK has not
        // closed the editor. One unreadable code, Q, refuses the whole text, and the message
        // quotes it as typed.
        EXPECT_EQ(editor.result(), QDialog::Rejected) << "still open";
        EXPECT_TRUE(dialogs->messages.last().text.contains(QStringLiteral("„h2, Q“")));
        // Lower case is read as well: "h2; 1" is stored as the allergen H2 and the additive 1.
        typeOver(editor, "ZusatzAllergeneEd", QStringLiteral("h2; 1"));
        QTest::mouseClick(&testing::child<QPushButton>(editor, "OKBtn"), Qt::LeftButton);
        return editor.result();
    });
    click("EditRezeptBtn");
    ASSERT_TRUE(dialogs->scriptDone());
    const TRezeptRec& kuchen = form->daten().rezepte[0];
    EXPECT_EQ(kuchen.zeilen.count(), 1u);
    EXPECT_EQ(kuchen.zusatzAllergene, codes("H2", "1"));
    // Both the lines and the added codes changed. The caption names the codes, so their step is
    // the one that undo would take back first.
    EXPECT_EQ(undoText(), "Rückgängig: Allergene des Rezepts „Kuchen“ ändern");
    const QStringList names = shownColumn(list("ListView2"));
    // A1 comes from the remaining flour line, H2 and 1 were added by hand, and G went with the
    // butter.
    EXPECT_EQ(shownCodes("ListView2", RezepteSpalte::Allergene).at(names.indexOf("Kuchen")), "A1,H2; 1");
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));

    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_EQ(fieldText(editor, "ZusatzAllergeneEd"), "H2; 1") << "filled from the recipe";
        // Only the name changes here, so the undo caption checked below must be that of the recipe
        // and not that of its codes.
        testing::child<QLineEdit>(editor, "Edit1").setText(QStringLiteral("Torte"));
        QTest::mouseClick(&testing::child<QPushButton>(editor, "OKBtn"), Qt::LeftButton);
        return editor.result();
    });
    click("EditRezeptBtn");
    EXPECT_EQ(undoText(), "Rückgängig: Rezept „Torte“ ändern") << "unchanged codes make no step";
    EXPECT_EQ(form->daten().rezepte[0].zusatzAllergene, codes("H2", "1"));
}

// The import previews each ingredient's codes before and after and sets them as one step; a file with a bad line
// shows it and cannot be applied.
TEST_F(AllergensTest, TheImportOnZutatenPreviewsAndAppliesTheList) {
    // Writes the lines to one fixed path and returns it; Truncate lets the second call replace the
    // first file. The QFile closes when the lambda ends, so the content is on disk before the
    // import reads it. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    const auto fileWith = [this](const QByteArray& lines) {
        const QString csv = path(QStringLiteral("allergene.csv"));
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines) == lines.size());
        return csv;
    };
    dialogs->fileNames = {fileWith("Name;Allergene;Zusatzstoffe\nEier;C;\nbutter;G;8\nZucker;;\nMehl;Q;\n")};
    dialogs->expectDialog<AllergenImportDialog>([](AllergenImportDialog& preview) {
        EXPECT_EQ(preview.problems().count(), 2);
        EXPECT_EQ(preview.problems().item(0)->text(), "Zeile 4: Es gibt keine Zutat „Zucker“.");
        EXPECT_FALSE(preview.applyButton().isEnabled()) << "one bad line refuses the whole file";
        QTest::mouseClick(&testing::child<QPushButton>(preview, "CancelBtn"), Qt::LeftButton);
        return preview.result();
    });
    click("AllergeneImportBtn");
    ASSERT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
    // The line for Eier was good, yet its C was not taken, because the file was refused as a
    // whole.
    EXPECT_EQ(form->daten().zutats[2].allergene, AllergenSet());

    // This list has no header line and is read all the same, and "butter" finds "Butter" despite
    // the small letter.
    dialogs->fileNames = {fileWith("Eier;C;\nbutter;G;8\n")};
    dialogs->expectDialog<AllergenImportDialog>([](AllergenImportDialog& preview) {
        EXPECT_FALSE(preview.problems().isVisibleTo(&preview));
        EXPECT_EQ(shownColumn(preview.updates()), QStringList({"Butter", "Eier"}));
        // Columns 2 and 3 hold the codes before and after. Butter is the first row and goes from
        // "G" to "G; 8".
        EXPECT_EQ(preview.updates().listModel().shownRow(0).mid(2, 2), QStringList({"G", "G; 8"}));
        QTest::mouseClick(&preview.applyButton(), Qt::LeftButton);
        return preview.result();
    });
    click("AllergeneImportBtn");
    ASSERT_TRUE(dialogs->scriptDone());
    EXPECT_EQ(form->daten().zutats[2].allergene, codes("C"));
    EXPECT_EQ(form->daten().zutats[1].allergene, codes("G", "8"));
    EXPECT_EQ(undoText(), "Rückgängig: Allergen-Import (2 Zutaten)");
    EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
}

// Both printouts on "Rezepte" print the dishes of the filter as set.
TEST_F(AllergensTest, RezeptePrintsTheAllergenListAndTheMenuCardOfTheFilter) {
    showTab(TMainForm::Rezepte);
    // Entry 1 narrows the list to food, so the beer must be absent from the printed list.
    child<QComboBox>("FilterCombo").setCurrentIndex(1);
    // Inside this test the name hides the fixture's list() helper.
    const QString list = path(QStringLiteral("allergene.pdf"));
    const QString card = path(QStringLiteral("karte.pdf"));
    // The names are used up in the order of the clicks: the allergen list takes the first, the
    // menu card the second.
    dialogs->fileNames = {list, card};
    click("AllergenlisteBtn");
    click("SpeisekarteBtn");
    const QString listText = pdfText(list);
    EXPECT_TRUE(listText.contains(QStringLiteral("Allergen- und Zusatzstoffliste"))) << listText.toStdString();
    EXPECT_TRUE(listText.contains(QStringLiteral("Kuchen")));
    EXPECT_FALSE(listText.contains(QStringLiteral("Bier"))) << "the food alone";
    const QString cardText = pdfText(card);
    EXPECT_TRUE(cardText.contains(QStringLiteral("(A1,G)"))) << cardText.toStdString();
    // The card also explains the codes it uses, here G, besides printing them with the dish.
    EXPECT_TRUE(cardText.contains(QStringLiteral("G Milch (einschließlich Laktose)"))) << cardText.toStdString();
}

} // namespace
} // namespace tw::testing
