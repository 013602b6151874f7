// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/costing/CalcAmountsForm.h"

#include "support/forms.h"
#include "support/testdata.h"
#include "support/widgets.h"
#include "ui/kit/DecimalField.h"
#include "ui/kit/ReportListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The editor showing the cream soup: 2 portions, lines of 250 g flour at 3,33 with 25 % loss and 1 cup of cream at
// 0,83.
ScalingInput rahmsuppe(const QString& n) {
    // All values are texts with a decimal comma, as the editor's fields hold them. `n` is the
    // number of portions asked for; `portionen` is the number the lines are written for.
    ScalingInput editor;
    editor.name = QStringLiteral("Rahmsuppe");
    editor.n = n;
    editor.portionen = QStringLiteral("2,0000");
    // These figures are per portion, unlike the lines, which are for the whole recipe. They
    // therefore scale by n, the lines by n / portionen. The third one, 25,0021, is a ratio and
    // does not scale at all.
    editor.figures = {QStringLiteral("2,0800"), QStringLiteral("6,2393"), QStringLiteral("25,0021"),
                      QStringLiteral("8,2506"), QStringLiteral("6,9333"), QStringLiteral("9,9000"),
                      QStringLiteral("8,3193")};
    // Each line gives name, amount, unit, price and loss. Sahne leaves out the loss, which covers
    // a line with no such text.
    editor.lines = {{QStringLiteral("Mehl"), QStringLiteral("250"), QStringLiteral("g"), QStringLiteral("3,33"),
                     QStringLiteral("25")},
                    {QStringLiteral("Sahne"), QStringLiteral("1"), QStringLiteral("Becher"), QStringLiteral("0,83")}};
    return editor;
}

// The rows of the line list as shown, "Name|Menge|Einkaufsmenge|Einheit|Preis".
QStringList rows(const ReportListView& list) {
    QStringList texts;
    for (int position = 0; position < list.listModel().rowCount(); ++position)
        texts.append(list.listModel().shownRow(position).join(QLatin1Char('|')));
    return texts;
}

// The dialog on its own, without main form or working copy: fill() takes in all it shows as plain
// input. German number formats are set in the constructor, and the expected texts with their
// decimal commas depend on them.
class CalcAmountsFormTest : public ::testing::Test {
protected:
    CalcAmountsFormTest() : form(german()) {}

    // The text as displayed, so that rounding and the four decimals are checked along with the
    // value.
    QString field(const char* name) const { return child<DecimalField>(form, name).text(); }
    ReportListView& lineList() { return child<ReportListView>(form, "ListView2"); }

    TCalcAmountsForm form;
};

TEST_F(CalcAmountsFormTest, ShowsTheRecipeScaledToTenPortions) {
    form.fill(rahmsuppe(QStringLiteral("10")));

    EXPECT_EQ(child<QLineEdit>(form, "Edit1").text(), "Rahmsuppe");
    // The form is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() tells whether the box would appear once the form does.
    EXPECT_FALSE(child<QCheckBox>(form, "GrundrezepteAufloesen").isVisibleTo(&form)) << "no base recipe to expand";
    EXPECT_EQ(field("RxSpinEdit1"), "10,0000");
    // The factor is 10 / 2 = 5. Mehl: 250 × 5 = 1250, to be bought as 1250 / (1 − 0.25) =
    // 1666.6667, at 3.33 × 5 = 16.65. Sahne has no loss, so both amounts are 5.
    EXPECT_EQ(rows(lineList()),
              (QStringList{"Mehl|1250,0000|1666,6667|g|16,6500", "Sahne|5,0000|5,0000|Becher|4,1500"}));
    QStringList captions;
    for (const TableColumn& column : lineList().listModel().table().columns)
        captions.append(column.caption);
    EXPECT_EQ(captions, (QStringList{"Name", "Menge", "Einkaufsmenge", "Einheit", "Preis"}));
    // Read in the order of the input figures, which is not the order of the field numbers:
    // RxSpinEdit2 comes sixth.
    const QStringList figures{field("RxSpinEdit3"), field("RxSpinEdit4"), field("RxSpinEdit5"), field("RxSpinEdit6"),
                              field("RxSpinEdit7"), field("RxSpinEdit2"), field("RxSpinEdit9")};
    // Per-portion figures times ten, such as 2.08 × 10 = 20.8; only the ratio in third place stays
    // as it was.
    EXPECT_EQ(figures, (QStringList{"20,8000", "62,3930", "25,0021", "82,5060", "69,3330", "99,0000", "83,1930"}));
    EXPECT_EQ(buddies(form),
              (QStringList{"Name: Edit1", "Menge in Portionen: RxSpinEdit1", "Einkaufspreis: RxSpinEdit3",
                           "Deckungsbeitrag: RxSpinEdit4", "Wareneinsatz-Quote: RxSpinEdit5",
                           "Kalkulierter VK-Preis brutto: RxSpinEdit6", "Kalkulierter VK-Preis netto: RxSpinEdit7",
                           "Tatsächlicher VK-Preis brutto: RxSpinEdit2", "Tatsächlicher VK-Preis netto: RxSpinEdit9"}));
    // Filling the same form again must replace the old rows, not add to them. The cost follows the
    // new number of portions, 2.08 × 3 = 6.24, even without lines.
    ScalingInput ohneZeilen = rahmsuppe(QStringLiteral("3"));
    ohneZeilen.lines.clear();
    form.fill(ohneZeilen);
    EXPECT_EQ(lineList().listModel().rowCount(), 0) << "each use refills the list";
    EXPECT_EQ(field("RxSpinEdit3"), "6,2400");
}

TEST_F(CalcAmountsFormTest, ScalesARecipeOfManyLines) {
    ScalingInput roulade;
    roulade.name = QStringLiteral("Rinderroulade mit Rotkohl");
    roulade.n = QStringLiteral("25");
    roulade.portionen = QStringLiteral("4,0000");
    roulade.figures = {QStringLiteral("4,1275"),  QStringLiteral("9,5532"),  QStringLiteral("27,5167"),
                       QStringLiteral("17,8000"), QStringLiteral("14,9580"), QStringLiteral("16,5000"),
                       QStringLiteral("13,6807")};
    // Goes through fromUtf8() because names and units contain umlauts.
    const auto line = [](const char* name, const char* menge, const char* einheit, const char* preis,
                         const char* verlust) {
        return ScalingLine{QString::fromUtf8(name), QString::fromUtf8(menge), QString::fromUtf8(einheit),
                           QString::fromUtf8(preis), QString::fromUtf8(verlust)};
    };
    roulade.lines = {
        line("Rinderoberschale", "720", "g", "12,96", "20"), line("Speck, durchwachsen", "80", "g", "1,12", "0"),
        line("Gewürzgurken", "2", "Stück", "0,38", "0"),     line("Zwiebeln", "150", "g", "0,21", "10"),
        line("Senf, mittelscharf", "40", "g", "0,16", "0"),  line("Rotkohl", "1", "kg", "1,49", "15"),
        line("Rotwein", "0,25", "l", "0,19", "0"),           line("Kartoffeln", "800", "g", "0,00", "18")};
    form.fill(roulade);
    form.show();

    // The factor is 25 / 4 = 6.25. 720 g become 4500 g, with 20 % loss 4500 / 0.8 = 5625 g to buy,
    // and 12.96 becomes 81. Rotwein below starts from a fraction: 0.25 × 6.25 = 1.5625.
    EXPECT_EQ(lineList().listModel().shownRow(0).join(QLatin1Char('|')),
              "Rinderoberschale|4500,0000|5625,0000|g|81,0000");
    EXPECT_EQ(lineList().listModel().shownRow(6).join(QLatin1Char('|')), "Rotwein|1,5625|1,5625|l|1,1875");
    EXPECT_EQ(field("RxSpinEdit5"), "27,5167");
    saveScreenshot(form, QStringLiteral("dialog-mengen-berechnen.png"));
}

TEST_F(CalcAmountsFormTest, OnlyTheNamesCanBeEditedInPlace) {
    form.fill(rahmsuppe(QStringLiteral("10")));
    form.show();
    ReportListView& list = lineList();
    // QApplication::focusWidget() reports a widget only in the active window, and the lambda below
    // finds the editor through it.
    QApplication::setActiveWindow(&form);
    // Asks to edit a cell of the first row with F2; the in-place editor that opens, if any.
    const auto openEditor = [&list](int column) -> QLineEdit* {
        list.setCurrentIndex(list.listModel().index(0, column));
        list.setFocus();
        QTest::keyClick(list.viewport(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Item views create their editors as children of the viewport. Checking the parent keeps
        // another line edit that happens to have the focus from being taken for one.
        return editor && editor->parent() == list.viewport() ? editor : nullptr;
    };

    // The locked columns are tried first, while no editor is open that could hold the focus.
    for (int column = 1; column < 5; ++column)
        EXPECT_EQ(openEditor(column), nullptr) << "column " << column;
    QLineEdit* editor = openEditor(0);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Weizenmehl"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over once Return is handled

    EXPECT_EQ(rows(list),
              (QStringList{"Weizenmehl|1250,0000|1666,6667|g|16,6500", "Sahne|5,0000|5,0000|Becher|4,1500"}));
    // The new name must reach the table behind the list too, not just the display.
    EXPECT_EQ(form.lineTable().rows.first().first(), "Weizenmehl");
    for (const char* name : {"Edit1", "RxSpinEdit1", "RxSpinEdit3", "RxSpinEdit9"})
        EXPECT_FALSE(child<QWidget>(form, name).isEnabled()) << name;
}

TEST_F(CalcAmountsFormTest, PrintButtonsHandOverTheFieldsAsShown) {
    form.fill(rahmsuppe(QStringLiteral("10")));
    QStringList printed;
    // The inner lambda copies `what`, because record() has returned long before a signal arrives.
    // `printed` is held by reference and collects the calls of both buttons in order.
    const auto record = [&printed](const char* what) {
        return [&printed, what](const RecipeFields& fields, const TextTable& lines) {
            // One arg() call with all the texts replaces the markers in a single pass, so a
            // percent sign in a name is not taken for another marker. figures[5] is the actual
            // gross price, 9.9 × 10 = 99.
            printed.append(QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(QString::fromLatin1(what), fields.name, fields.portionen, fields.figures[5],
                                    lines.rows.value(1).value(0)));
        };
    };
    QObject::connect(&form, &TCalcAmountsForm::kalkulationDruckenClicked, &form, record("Kalkulation"));
    QObject::connect(&form, &TCalcAmountsForm::rezeptDruckenClicked, &form, record("Rezept"));
    // open() shows the dialog and returns at once; exec() would block here until it was closed.
    form.open();

    child<QPushButton>(form, "PrintKalkBtn").click();
    child<QPushButton>(form, "BitBtn6").click();

    EXPECT_EQ(printed,
              (QStringList{"Kalkulation Rahmsuppe 10,0000 99,0000 Sahne", "Rezept Rahmsuppe 10,0000 99,0000 Sahne"}));
    EXPECT_EQ(shownCaption(child<QPushButton>(form, "PrintKalkBtn").text()), "Kalkulation drucken");
    EXPECT_EQ(shownCaption(child<QPushButton>(form, "BitBtn6").text()), "Rezept drucken");
    EXPECT_TRUE(form.isVisible()) << "printing leaves the dialog open";
}

} // namespace
} // namespace tw::testing
