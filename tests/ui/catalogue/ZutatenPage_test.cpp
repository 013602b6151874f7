// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "support/MainFormFixture.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/Mnemonics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace tw::testing {
namespace {

// These tests drive the ingredient page of the main form, and its edit dialog, through real mouse
// and key events. The fixture writes a small catalogue, starts the form over it and keeps the
// bytes of the working copy. A test first queues what the next dialog or question is to do and
// only then clicks, because the queued step runs inside that click. The outcome is then checked in
// three places: the records in memory, the written working copy and the lists as shown. The last
// test opens the dialog alone, without the main form.
const QString noSelection = QStringLiteral("Sie müssen zuerst eine Zutat anklicken.");

// Types the text key by key; letters beyond ASCII (ü) as keys that carry their text, as a German keyboard sends them.
void typeKeys(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(&widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces a field's text as the user does: everything selected, then typed over.
void typeInto(QWidget& field, const QString& text) {
    // An empty text selects everything but sends no key, so the field keeps its content; this
    // helper therefore cannot clear a field. A widget of another type is passed over without a
    // failure.
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) {
        edit->selectAll();
        typeKeys(*edit, text);
    } else if (auto* box = qobject_cast<QComboBox*>(&field)) {
        // Typing goes to the inner line edit, so the box has to be editable: lineEdit() is null
        // for one that is not.
        typeInto(*box->lineEdit(), text);
    } else if (auto* number = qobject_cast<DecimalField*>(&field)) {
        number->selectAll();
        typeKeys(*number, text);
    }
}

// The texts a drop-down of the dialog offers.
QStringList choices(const TZutatForm& form, const char* name) {
    const auto& box = child<QComboBox>(form, name);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// The dialog's fields as the user sees them, top to bottom.
QStringList shownFields(const TZutatForm& form) {
    // The order matches `names` in enter(), so that expected lists and typed lists read alike;
    // change both together.
    return {child<QLineEdit>(form, "Edit1").text(),
            child<QComboBox>(form, "Edit2").currentText(),
            child<QComboBox>(form, "ComboBox1").currentText(),
            child<QComboBox>(form, "ComboBox2").currentText(),
            child<DecimalField>(form, "RxSpinEdit1").text(),
            child<DecimalField>(form, "RxSpinEdit2").text()};
}

// Types the six fields, top to bottom (an empty text leaves a field as it is), and ends the dialog with the button
// named `button`.
int enter(TZutatForm& form, const QStringList& fields, const char* button = "BitBtn1") {
    // The list may be shorter than six, and the rest then stay untouched: {} types nothing at all,
    // and five texts stop at the amount. More than six would read past the end of this array.
    const char* names[] = {"Edit1", "Edit2", "ComboBox1", "ComboBox2", "RxSpinEdit1", "RxSpinEdit2"};
    for (int i = 0; i < fields.size(); ++i)
        typeInto(child<QWidget>(form, names[i]), fields.at(i));
    QTest::mouseClick(&child<QPushButton>(form, button), Qt::LeftButton);
    // Read after the click, since ending the dialog is what sets the result. The scripts pass it
    // on as their own return value.
    return form.result();
}

// Each test gets its own form over freshly written data. Rows are addressed by the name shown and
// records by their number, so a test can sort the list without its helpers hitting the wrong row.
class ZutatenPageTest : public MainFormTest {
protected:
    // Five ingredients; "Kuchen" (a food group) uses Weizenmehl, Zucker and Butter, "Bowle" (a drink) uses Safran;
    // Salz is unused.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        struct Zutat {
            const char* name;
            const char* lieferant;
            const char* gruppe;
            double preis;
            double menge;
            const char* einheit;
        };
        // The place in this list becomes the record number: Weizenmehl 0, Safran 1, Salz 2, Zucker
        // 3, Butter 4. "Metro" and "METRO" differ only in case, and Salz and Zucker each leave one
        // text empty; the drop-down checks depend on both.
        for (const Zutat& z :
             {Zutat{"Weizenmehl", "Metro", "Backwaren", 1.5, 1, "kg"},
              Zutat{"Safran", "METRO", "Gewürze", 12, 0.01, "g"}, Zutat{"Salz", "Metro", "", 0.4, 1, "kg"},
              Zutat{"Zucker", "", "Backwaren", 1.1, 1, "kg"}, Zutat{"Butter", "Molkerei", "Milch", 7, 0.25, "kg"}}) {
            const int nr = addZutat(daten, QString::fromUtf8(z.name), z.preis, z.menge, QString::fromUtf8(z.einheit));
            daten.zutats[nr].lieferant = QString::fromUtf8(z.lieferant);
            daten.zutats[nr].gruppe = QString::fromUtf8(z.gruppe);
        }
        addRezept(daten, QStringLiteral("Kuchen"), 8, 3.5, 7);
        addRezept(daten, QStringLiteral("Bowle"), 10, 4, 22);
        // The third argument is the ingredient's record number. Recipe 0 refers to 0, 3 and 4, and
        // recipe 1 to 1; number 2 appears nowhere, which is why Salz can be deleted.
        addZeile(daten, 0, 0, 0.5);
        addZeile(daten, 0, 3, 0.25);
        addZeile(daten, 0, 4, 0.25, 5);
        addZeile(daten, 1, 1, 0.002);
        // The data must be on disk before start(), so that the form opens with them. The snapshot
        // comes last, so that it holds the state a test really begins with.
        writeWorkingCopy(daten);
        start();
        before = workingCopy();
    }

    ReportListView& ingredients() const { return list("ListView1"); }
    void click(const char* button) { QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton); }

    // Looks the name up in the order now shown and returns the middle of its first cell.
    // visualRect() answers in viewport coordinates, so clicks must go to the viewport, not to the
    // list. A name that is not shown is reported, but the test runs on.
    QPoint rowPoint(const QString& name) const {
        const int position = static_cast<int>(shownColumn(ingredients()).indexOf(name));
        EXPECT_GE(position, 0) << name.toStdString();
        return ingredients().visualRect(ingredients().listModel().index(position, 0)).center();
    }
    void clickRow(const QString& name) {
        QTest::mouseClick(ingredients().viewport(), Qt::LeftButton, {}, rowPoint(name));
    }
    // The second click of a double click arrives as a double-click event.
    void doubleClickRow(const QString& name) {
        clickRow(name);
        QTest::mouseDClick(ingredients().viewport(), Qt::LeftButton, {}, rowPoint(name));
    }

    // Names in record order, which sorting the list does not affect.
    QStringList catalogueNames() const {
        QStringList names;
        for (const TZutatRec& z : form->daten().zutats)
            names.append(z.name);
        return names;
    }
    // The ingredient numbers of all recipe lines in one flat list, recipe after recipe: {0, 3, 4,
    // 1} at the start.
    QList<int> lineNumbers() const {
        QList<int> numbers;
        for (const TRezeptRec& rezept : form->daten().rezepte) {
            for (const TRezeptZeileRec& zeile : rezept.zeilen)
                numbers.append(zeile.zutatnr);
        }
        return numbers;
    }
    // Cost figures as displayed, in the order of the recipe list: entry 0 is Bowle and entry 1 is
    // Kuchen.
    QStringList ekPreise() const { return shownColumn(list("ListView2"), RezepteSpalte::EkPreis); }

    // Comparing the file with the serialized records shows that the change was saved completely,
    // not merely that something was written. The row count shows that the list was refilled.
    void expectWrittenAndShown() const {
        EXPECT_NE(workingCopy(), before);
        EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
        EXPECT_EQ(ingredients().listModel().rowCount(), static_cast<int>(form->daten().zutats.count()));
    }
    // Checks memory as well as disk: a record changed but not saved would leave the file equal and
    // still be wrong.
    void expectNothingChanged() const {
        EXPECT_EQ(workingCopy(), before);
        EXPECT_EQ(serializeDatenbestand(form->daten()), before);
    }

    // Bytes of the working copy right after the start; the two checks above compare against them.
    QByteArray before;
};

TEST_F(ZutatenPageTest, ANewIngredientIsEnteredInTheDialogAndAppended) {
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Zutat bearbeiten");
        EXPECT_EQ(shownFields(dialog), QStringList({"", "", "", "", "1,0000", "0,0000"}));
        // Each distinct text appears once, in the order of its first record, and case counts:
        // Metro (0), METRO (1), Metro again (2, dropped), empty (3), Molkerei (4).
        EXPECT_EQ(choices(dialog, "Edit2"), QStringList({"Metro", "METRO", "", "Molkerei"}));
        EXPECT_EQ(choices(dialog, "ComboBox1"), QStringList({"Backwaren", "Gewürze", "", "Milch"}));
        EXPECT_EQ(choices(dialog, "ComboBox2"), QStringList({"kg", "g"}));
        // "metro" is a third spelling, and "Backwaren " ends in a blank. Both lie close to offered
        // texts, so completion or trimming in the boxes would show up here.
        return enter(dialog, {"Hefe", "metro", "Backwaren ", "Würfel", "3", "2,5"});
    });
    click("NewZutatBtn");

    ASSERT_TRUE(dialogs->scriptDone());
    ASSERT_EQ(catalogueNames().size(), 6);
    const TZutatRec& hefe = form->daten().zutats[5];
    EXPECT_EQ(QStringList({hefe.name, hefe.lieferant, hefe.gruppe, hefe.einheit}),
              QStringList({"Hefe", "metro", "Backwaren ", "Würfel"}))
        << "typed texts are taken as typed";
    EXPECT_EQ(hefe.menge, 3);
    EXPECT_EQ(hefe.preis, 2.5);
    // Price divided by amount, 2.5 / 3, kept as text with a decimal comma and fifteen digits. The
    // list shows this text unrounded, while price and amount get four decimals.
    EXPECT_EQ(hefe.preisjeeinheit, "0,833333333333333");
    // Selects by record number, because the list is sorted by name: record 5 stands right after
    // Butter, not in the last row.
    EXPECT_TRUE(ingredients().selectRowWithNr(5));
    EXPECT_EQ(ingredients().listModel().shownRow(ingredients().selectedPosition()),
              QStringList({"Hefe", "metro", "Backwaren ", "0,833333333333333", "2,5000", "3,0000", "Würfel", "5", ""}));
    expectWrittenAndShown();
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ZutatenPageTest, AnAmountOfZeroGivesPricePerUnitZeroAndAddsNothingToRecipes) {
    clickRow(QStringLiteral("Butter"));
    const QStringList ek = ekPreise();
    // A save without typing comes first. It proves that reading the fields back changes no figure,
    // so the later difference can come only from the amount of zero.
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) { return enter(dialog, {}); });
    click("ZutatEditBtn");
    ASSERT_EQ(ekPreise(), ek) << "saving unchanged values changes no figure";

    clickRow(QStringLiteral("Butter"));
    // Typing stops at the amount, so the price of 7 stays and only the divisor becomes zero.
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) { return enter(dialog, {"Butter", "", "", "", "0"}); });
    click("ZutatEditBtn");
    // The price per unit was 7 / 0.25 = 28. With an amount of 0 there is no division, and the
    // stored text is a plain "0".
    EXPECT_EQ(form->daten().zutats[4].preisjeeinheit, "0");
    EXPECT_EQ(form->daten().zutats[4].menge, 0);
    EXPECT_EQ(form->daten().zutats[4].preis, 7);
    EXPECT_LT(ekPreise().value(1), ek.value(1)) << "Kuchen is listed after Bowle";
    expectWrittenAndShown();
}

TEST_F(ZutatenPageTest, EditingChangesTheRecordOfTheRowWhateverTheSortAndRefreshesRecipeFigures) {
    // The first click on this header sorts from the highest price down: 12, 7, 1.5, 1.1, 0.4.
    clickHeader(ingredients(), ZutatenSpalte::Gesamtpreis);
    ASSERT_EQ(shownColumn(ingredients()), QStringList({"Safran", "Butter", "Weizenmehl", "Zucker", "Salz"}));
    const QStringList ek = ekPreise();

    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        EXPECT_EQ(shownFields(dialog), QStringList({"Zucker", "", "Backwaren", "kg", "1,0000", "1,1000"}));
        EXPECT_EQ(choices(dialog, "Edit2"), QStringList({"Metro", "METRO", "", "Molkerei"}))
            << "the catalogue's current texts are offered";
        // Group and unit get empty texts and so keep "Backwaren" and "kg", which is checked below
        // for the group.
        return enter(dialog, {"Rohrzucker", "Metro", "", "", "", "2,2"});
    });
    doubleClickRow(QStringLiteral("Zucker"));

    ASSERT_TRUE(dialogs->scriptDone());
    // The record is changed in its own place; moving it would break the numbers by which recipe
    // lines refer to it.
    EXPECT_EQ(catalogueNames(), QStringList({"Weizenmehl", "Safran", "Salz", "Rohrzucker", "Butter"}));
    const TZutatRec& zucker = form->daten().zutats[3];
    EXPECT_EQ(zucker.lieferant, "Metro");
    EXPECT_EQ(zucker.gruppe, "Backwaren");
    EXPECT_EQ(zucker.preis, 2.2);
    EXPECT_EQ(zucker.preisjeeinheit, "2,2");
    // At 2.2 the sugar now costs more than the flour at 1.5, so it moves up one row.
    EXPECT_EQ(shownColumn(ingredients()), QStringList({"Safran", "Butter", "Rohrzucker", "Weizenmehl", "Salz"}))
        << "the refilled list keeps its sort";
    EXPECT_EQ(ekPreise().value(0), ek.value(0)) << "Bowle does not use it";
    EXPECT_NE(ekPreise().value(1), ek.value(1)) << "Kuchen follows the new price";
    expectWrittenAndShown();
}

TEST_F(ZutatenPageTest, ACancelledDialogChangesAndWritesNothing) {
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        // Valid values are typed before cancelling, so there would be something to save if the
        // button were treated as OK.
        return enter(dialog, {"Hefe", "", "", "", "3", "2"}, "AbbrechenBtn");
    });
    click("NewZutatBtn");
    clickRow(QStringLiteral("Salz"));
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        return enter(dialog, {"Meersalz", "", "", "", "3", "2"}, "AbbrechenBtn");
    });
    click("ZutatEditBtn");

    // Shows that both dialogs did open; without this, dead buttons would pass the checks that
    // nothing changed.
    EXPECT_EQ(dialogs->shownDialogs, QStringList({"Zutat bearbeiten", "Zutat bearbeiten"}));
    EXPECT_TRUE(dialogs->scriptDone());
    expectNothingChanged();
    EXPECT_EQ(shownColumn(ingredients()), QStringList({"Butter", "Safran", "Salz", "Weizenmehl", "Zucker"}));
}

// Enter on a row edits it and Delete asks to delete it, as the buttons do.
TEST_F(ZutatenPageTest, EnterEditsAndDeleteDeletesTheSelectedRow) {
    clickRow(QStringLiteral("Salz"));
    dialogs->expectDialog<TZutatForm>([](TZutatForm& dialog) {
        // Cancelling keeps the record's name, so the question that Delete brings up still says
        // „Salz“.
        return enter(dialog, {"Meersalz", "", "", "", "3", "2"}, "AbbrechenBtn");
    });
    QTest::keyClick(&ingredients(), Qt::Key_Return);
    // The answer has to be waiting before the key press, which asks the question while it is being
    // handled.
    dialogs->answers = {Dialogs::Answer::No};
    QTest::keyClick(&ingredients(), Qt::Key_Delete);

    EXPECT_EQ(dialogs->shownDialogs, QStringList({"Zutat bearbeiten"}));
    EXPECT_EQ(dialogs->questions.size(), 1);
    EXPECT_EQ(dialogs->questions.value(0).text, "Wollen Sie die Zutat „Salz“ wirklich löschen?");
    expectNothingChanged();
}

TEST_F(ZutatenPageTest, CommandsWithoutASelectedRowAskForOne) {
    click("ZutatEditBtn");
    click("DelZutatBtn");
    // A row is selected first, so the third message shows that a double click on the empty area
    // does not act on the earlier selection.
    clickRow(QStringLiteral("Salz"));
    doubleClick(ingredients(), belowTheRows(ingredients()));
    const ScriptedDialogs::Message expected{Dialogs::Icon::Information, "", noSelection};
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>({expected, expected, expected}));
    EXPECT_TRUE(dialogs->shownDialogs.isEmpty());
    EXPECT_TRUE(dialogs->questions.isEmpty());
    expectNothingChanged();
}

TEST_F(ZutatenPageTest, AnIngredientInUseIsNotDeletedAlsoWhenItsRecipeIsFilteredOut) {
    child<QComboBox>("FilterCombo").setCurrentIndex(1); // "Alle Speisen" hides the drink "Bowle"
    ASSERT_EQ(shownColumn(list("ListView2")), QStringList({"Kuchen"}));
    // Only Bowle uses Safran, and the filter hides Bowle. The search for uses must therefore cover
    // all recipes, not just the rows shown.
    clickRow(QStringLiteral("Safran"));
    click("DelZutatBtn");

    const ScriptedDialogs::Message refusal{Dialogs::Icon::Error, "Löschen",
                                           "Diese Zutat kann nicht gelöscht werden, da sie in „Bowle“ verwendet wird."};
    EXPECT_EQ(dialogs->messages, QList<ScriptedDialogs::Message>({refusal}));
    // The use is checked before any confirmation, so the user is not asked about a deletion that
    // would be refused.
    EXPECT_TRUE(dialogs->questions.isEmpty());
    expectNothingChanged();
}

TEST_F(ZutatenPageTest, OnlyYesDeletesAndTheLinesKeepTheirIngredients) {
    // The list is already sorted by name, so this click turns the order round.
    clickHeader(ingredients(), ZutatenSpalte::Name);
    ASSERT_EQ(shownColumn(ingredients()), QStringList({"Zucker", "Weizenmehl", "Salz", "Safran", "Butter"}));
    const QStringList ek = ekPreise();
    const ScriptedDialogs::Message confirmation{Dialogs::Icon::Question, "Löschen",
                                                "Wollen Sie die Zutat „Salz“ wirklich löschen?"};
    // Both answers must leave the record alone. No is also the default, so confirming without a
    // choice deletes nothing.
    for (const Dialogs::Answer answer : {Dialogs::Answer::No, Dialogs::Answer::Cancel}) {
        clickRow(QStringLiteral("Salz"));
        dialogs->answers = {answer};
        click("DelZutatBtn");
        EXPECT_EQ(dialogs->questions, QList<ScriptedDialogs::Message>({confirmation}));
        EXPECT_EQ(dialogs->questionDefaults, QList<Dialogs::Answer>({Dialogs::Answer::No}));
        // The recorded questions add up, so they are emptied for the next round to find exactly
        // one again.
        dialogs->questions.clear();
        dialogs->questionDefaults.clear();
        expectNothingChanged();
    }

    clickRow(QStringLiteral("Salz"));
    dialogs->answers = {Dialogs::Answer::Yes};
    click("DelZutatBtn");
    EXPECT_EQ(dialogs->questions, QList<ScriptedDialogs::Message>({confirmation}));
    EXPECT_EQ(catalogueNames(), QStringList({"Weizenmehl", "Safran", "Zucker", "Butter"}));
    // Removing record 2 moves the later ones down by one: Kuchen's 0, 3, 4 become 0, 2, 3, and
    // Bowle keeps 1. Without this shift the sugar line would point to Butter.
    EXPECT_EQ(lineNumbers(), QList<int>({0, 2, 3, 1}));
    // Equal costs confirm that every line still refers to the ingredient it had before.
    EXPECT_EQ(ekPreise(), ek);
    EXPECT_EQ(shownColumn(ingredients()), QStringList({"Zucker", "Weizenmehl", "Safran", "Butter"}));
    expectWrittenAndShown();
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST(ZutatFormTest, CaptionedFieldsInOrderWithFocusOnTheNameAndOkAsDefault) {
    TZutatForm dialog(german());
    const QList<QPair<QString, QString>> rows = {{"Name:", "Edit1"},        {"Lieferant:", "Edit2"},
                                                 {"Gruppe:", "ComboBox1"},  {"Einheit:", "ComboBox2"},
                                                 {"Menge:", "RxSpinEdit1"}, {"Preis:", "RxSpinEdit2"}};
    // Shown before the labels are measured, because the layout gives them their positions and
    // widths only then.
    dialog.show();
    QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // findChildren() follows the order of the child objects, which need not be the order on
    // screen, so the labels are sorted from top to bottom.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    // Stops the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(labels.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(shownCaption(labels.at(i)->text()), rows.at(i).first);
        ASSERT_NE(labels.at(i)->buddy(), nullptr);
        EXPECT_EQ(labels.at(i)->buddy()->objectName(), rows.at(i).second);
        EXPECT_GE(labels.at(i)->width(), labels.at(i)->sizeHint().width()) << "caption not cut off";
    }
    for (const char* name : {"RxSpinEdit1", "RxSpinEdit2"}) {
        EXPECT_EQ(child<DecimalField>(dialog, name).decimals(), 4);
        EXPECT_TRUE(child<DecimalField>(dialog, name).alignment() & Qt::AlignRight);
    }
    // The dialog's own focusWidget() names the child that holds the focus within it, even if the
    // window is not active.
    EXPECT_EQ(dialog.focusWidget(), &child<QLineEdit>(dialog, "Edit1"));
    EXPECT_TRUE(child<QPushButton>(dialog, "BitBtn1").isDefault());
    EXPECT_EQ(shownCaption(child<QPushButton>(dialog, "AbbrechenBtn").text()), "Abbrechen");

    // The line edit passes Return on to the dialog, which presses its default button. This checks
    // the effect of the isDefault() setting above.
    QTest::keyClick(&child<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "Enter is OK";
}

} // namespace
} // namespace tw::testing
