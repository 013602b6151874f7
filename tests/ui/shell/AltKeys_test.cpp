// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/catalogue/PriceListDialog.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/kit/TabPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace tw::testing {
namespace {

// The letter a caption's "&" marks, or nothing.
QChar mnemonic(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// Every button and every label of a field in `scope` (not in the dialogs it owns) with its Alt letter; the
// letters of `taken` count as used. Returns the captions with a letter used before, and those without one although
// one of their letters stayed free.
QStringList withoutOwnLetter(const QWidget& scope, QString taken) {
    QStringList captions;
    for (const QAbstractButton* button : scope.findChildren<QAbstractButton*>()) {
        if (button->window() == scope.window() && !qobject_cast<const QToolButton*>(button) &&
            !button->text().isEmpty())
            captions << button->text();
    }
    for (const QLabel* label : scope.findChildren<QLabel*>()) {
        if (label->window() == scope.window() && label->buddy())
            captions << label->text();
    }
    QStringList wrong;
    for (const QString& caption : captions) {
        const QChar letter = mnemonic(caption);
        if (!letter.isNull() && taken.contains(letter))
            wrong << caption;
        taken += letter;
    }
    // A caption may go without only when every letter it has went to another.
    for (const QString& caption : captions) {
        const bool hadAChoice = std::any_of(caption.cbegin(), caption.cend(), [&taken](QChar c) {
            return c.isLetterOrNumber() && !taken.contains(c.toLower());
        });
        if (mnemonic(caption).isNull() && hadAChoice)
            wrong << caption;
    }
    return wrong;
}

class AltKeysTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1);
        addRezept(daten, QStringLiteral("Brot"), 1, 4, 0);
        writeWorkingCopy(daten);
        start();
    }
};

TEST_F(AltKeysTest, EveryPageAndTheRecipeEditorGiveEachControlALetterOfItsOwn) {
    QString menuLetters;
    for (const QAction* menu : form->menuBar()->actions())
        menuLetters += mnemonic(menu->text());
    EXPECT_EQ(menuLetters, u"debh");

    auto& tabs = child<QTabWidget>("PageControl1");
    for (int i = 0; i < tabs.count(); ++i) {
        if (qobject_cast<const TabPage*>(tabs.widget(i))) {
            EXPECT_EQ(withoutOwnLetter(*tabs.widget(i), menuLetters), QStringList()) << tabs.tabText(i).toStdString();
        }
    }

    tabs.setCurrentIndex(TMainForm::Rezepte);
    ASSERT_TRUE(list("ListView2").selectRowWithNr(0));
    dialogs->expectDialog<TRezeptForm>([](TRezeptForm& editor) {
        EXPECT_EQ(withoutOwnLetter(editor, {}), QStringList());
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(&child<QPushButton>("EditRezeptBtn"), Qt::LeftButton);
    EXPECT_TRUE(dialogs->scriptDone());
}

TEST_F(AltKeysTest, ThePriceListPreviewGivesEachControlALetterOfItsOwn) {
    const QString prices = path(QStringLiteral("preise.csv"));
    writeFile(prices, "Mehl;;;;1,3;1;kg\nHefe;;;;1;1;kg\n");
    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten);
    dialogs->fileNames = {prices};
    dialogs->expectDialog<PriceListDialog>([](PriceListDialog& preview) {
        EXPECT_EQ(withoutOwnLetter(preview, {}), QStringList());
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(&child<QPushButton>("PreislisteBtn"), Qt::LeftButton);
    EXPECT_TRUE(dialogs->scriptDone());
}

} // namespace
} // namespace tw::testing
