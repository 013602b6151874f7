// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/groups/vatrates.h"
#include "support/ScriptedDialogs.h"
#include "support/testdata.h"
#include "support/widgets.h"
#include "ui/kit/DecimalField.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Drives the group settings page as a user would and compares three views of the same data: the
// text in the fields, the group table inside the business, and the dated VAT history.
// PageOverBusiness closes the loop, since an edit leaves the page as an operation, runs on the
// business, and the page then shows the table again. Entries run from 0 to 39 over both tabs, food
// first and drinks from 20 on. Answers to questions are scripted, so they have to be set before
// the click that asks.
QStringList labelTexts(const QWidget& tab) {
    QStringList texts;
    for (const QLabel* label : tab.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// A page over the group table of a business of its own, whose changes go straight to it; the page shows what a
// command changed, as the window has it do.
struct PageOverBusiness {
    // Declaration order matters: the table reference below is taken from this business, and the
    // page is built from that reference and the dialogs, so all of them have to exist before it
    // and outlive it.
    Betrieb betrieb;
    const Gruppentabelle& gruppen = betrieb.daten().gruppen;
    testing::ScriptedDialogs dialogs;
    GroupSettingsPage page{gruppen,
                           [this](const PageContext::Operation& operation) {
                               operation(betrieb);
                               // The fields are not refilled while an entry is still being typed,
                               // so showing the table cannot interfere between two keystrokes.
                               if (!page.typing())
                                   page.showGruppen();
                           },
                           testing::german(), dialogs};
};

TEST(GroupSettingsPageTest, ShowsTwentyGroupsPerTabWithTheirHeadings) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    // Fatal on failure, because the loop below dereferences the widget of both tabs.
    ASSERT_EQ(page.count(), 2);
    EXPECT_EQ(page.tabText(0), "Speisen-Gruppen");
    EXPECT_EQ(page.tabText(1), "Getränke-Gruppen");
    EXPECT_EQ(page.currentIndex(), 0);

    for (int tab = 0; tab < 2; ++tab) {
        const QStringList labels = labelTexts(*page.widget(tab));
        EXPECT_EQ(labels.count("MwSt-Satz:"), 2);
        EXPECT_EQ(labels.count("Soll Waren-\neinsatzquoten:"), 2);
        // Numbering starts again at 1 on each tab. A count of exactly 1 catches a missing label as
        // well as a doubled one.
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(labels.count(QStringLiteral("Gruppe %1:").arg(k)), 1) << k;
    }
    // "Gruppe 11:" of the drinks is entry 30, with the label's buddy its name field.
    for (const QLabel* label : page.widget(1)->findChildren<QLabel*>()) {
        // Without a match this loop would check nothing; the counts above have already shown that
        // the label exists once on this tab.
        if (label->text() == "Gruppe 11:") {
            EXPECT_EQ(label->buddy(), page.nameField(30));
        }
    }
    EXPECT_EQ(page.nameField(0)->text(), "Suppen");
    EXPECT_EQ(page.nameField(8)->text(), "") << "an unnamed group shows an empty field";
    EXPECT_EQ(page.nameField(26)->text(), "Weine");
    EXPECT_EQ(page.weField(20)->text(), "25,00");
    EXPECT_EQ(page.mwstField(39)->text(), "19,00");
}

TEST(GroupSettingsPageTest, FieldsWriteIntoTheGroupTableAndShowItAgain) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    const Gruppentabelle& gruppen = over.gruppen;
    page.show();

    // Emptied first, because the typed letters would otherwise be added to the existing name.
    page.nameField(3)->clear();
    QTest::keyClicks(page.nameField(3), QStringLiteral("Wild"));
    EXPECT_EQ(gruppen.GetGruppe(3), "Wild");
    page.nameField(3)->clear();
    // An empty field makes the table answer with a numbered name that counts from 1, so entry 3
    // reads as "Speisen 4".
    EXPECT_EQ(gruppen.GetGruppe(3), "Speisen 4");

    // The value is rounded to two decimals before it reaches the table, so 7.1234 is both shown
    // and stored as 7.12.
    page.mwstField(0)->setValue(7.1234);
    EXPECT_EQ(page.mwstField(0)->text(), "7,12");
    EXPECT_DOUBLE_EQ(gruppen.GetGruppeMwst(0), 7.12);
    page.weField(39)->stepUp();
    EXPECT_DOUBLE_EQ(gruppen.GetGruppeWE(39), 26);

    Datenbestand daten;
    Gruppentabelle& gelesen = daten.gruppen;
    gelesen.SetGruppe(20, QStringLiteral("Säfte"));
    gelesen.SetGruppeMwst(20, 7);
    // This change does not pass through the page's callback, so the page has to be told to show
    // the table.
    over.betrieb.replaceWith(daten);
    page.showGruppen();
    EXPECT_EQ(page.nameField(20)->text(), "Säfte");
    EXPECT_EQ(page.mwstField(20)->text(), "7,00");
    EXPECT_EQ(page.nameField(3)->text(), "Fleischgerichte");
    // Built separately with the same two settings, so the comparison covers the untouched groups
    // too.
    Gruppentabelle expected;
    expected.SetGruppe(20, QStringLiteral("Säfte"));
    expected.SetGruppeMwst(20, 7);
    EXPECT_TRUE(gruppen == expected) << "showing the table does not write it back changed";
}

QLabel& hint(const GroupSettingsPage& page) {
    return testing::child<QLabel>(page, "MwstHinweis");
}

void clickRatesOf2026(const GroupSettingsPage& page) {
    QTest::mouseClick(&testing::child<QPushButton>(page, "Steuersaetze2026Btn"), Qt::LeftButton);
}

TEST(GroupSettingsPageTest, RatesOf2026AreSetAfterAQuestionThatSaysWhatTheyDo) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    // A child widget counts as visible only once its window is shown, so the checks of the hint
    // depend on this.
    page.show();
    EXPECT_TRUE(hint(page).isVisible());
    EXPECT_EQ(hint(page).text(), "Alle Speisen-Gruppen haben noch 19 %; seit 2026 gilt für Speisen 7 %.");
    EXPECT_EQ(testing::child<QPushButton>(page, "Steuersaetze2026Btn").text(), "&Steuersätze ab 2026");

    // Answers are positions in the list of buttons: 1 is "Abbrechen", 0 sets the rates.
    over.dialogs.choices = {1};
    clickRatesOf2026(page);
    ASSERT_EQ(over.dialogs.choicesAsked.size(), 1);
    const testing::ScriptedDialogs::Choice& asked = over.dialogs.choicesAsked.first();
    EXPECT_EQ(asked.message.icon, Dialogs::Icon::Question);
    EXPECT_EQ(asked.message.title, "Steuersätze ab 2026");
    EXPECT_EQ(asked.message.text,
              "Seit dem 01.01.2026 werden Speisen in Restaurants mit 7 % besteuert, Getränke weiter mit 19 %.\n\n"
              "Sollen alle 20 Speisen-Gruppen 7 % und alle 20 Getränke-Gruppen 19 % MwSt bekommen, gültig ab "
              "01.01.2026? Verkäufe vor diesem Tag werden weiter mit den bisherigen Sätzen erfasst. „Bearbeiten“ → "
              "„Rückgängig“ nimmt die Änderung zurück.");
    EXPECT_EQ(asked.buttons, QStringList({"Steuersätze setzen", "Abbrechen"}));
    EXPECT_EQ(asked.safe, 1);
    EXPECT_TRUE(over.betrieb.daten().extensions.isEmpty()) << "cancelled";
    EXPECT_EQ(over.gruppen.GetGruppeMwst(0), 19);

    // A drinks rate other than 19 shows that the command resets drinks as well, and that the
    // history keeps the 20 for days before 2026.
    page.mwstField(21)->setValue(20);
    over.dialogs.choices = {0};
    clickRatesOf2026(page);
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr) {
        EXPECT_EQ(page.mwstField(nr)->text(), nr < 20 ? "7,00" : "19,00") << nr;
        EXPECT_EQ(over.gruppen.GetGruppeMwst(nr), nr < 20 ? 7 : 19) << nr;
    }
    EXPECT_FALSE(hint(page).isVisible());
    const VatHistory history = vatHistoryOf(over.betrieb.daten());
    EXPECT_EQ(history.rateOn(0, QDate(2025, 12, 31)), 19);
    EXPECT_EQ(history.rateOn(21, QDate(2025, 12, 31)), 20) << "the rate typed before";
    EXPECT_EQ(history.rateOn(21, QDate(2026, 1, 1)), 19);
}

// The hint shows while every food group has 19 %, whatever the drinks have.
TEST(GroupSettingsPageTest, TheHintFollowsTheRatesOfTheFoodGroups) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    page.show();
    page.mwstField(39)->setValue(7);
    EXPECT_TRUE(hint(page).isVisible());
    // Entry 19 is the last food group; one differing rate among the twenty is enough to hide the
    // hint.
    page.mwstField(19)->setValue(7);
    EXPECT_FALSE(hint(page).isVisible());
    page.mwstField(19)->setValue(19);
    EXPECT_TRUE(hint(page).isVisible());
}

// Without a history a typed rate holds for every day, as ever; with one, from today on.
TEST(GroupSettingsPageTest, ATypedRateHoldsFromTodayOnceThereIsAHistory) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    page.show();
    page.mwstField(3)->setValue(10);
    EXPECT_TRUE(over.betrieb.daten().extensions.isEmpty());

    // Run directly on the business, which gives it a history; the typed 10 stays as the rate for
    // the days before 2026.
    over.betrieb.run(vatRatesOf2026());
    page.showGruppen();
    page.mwstField(3)->setValue(16);
    const QDate today = QDate::currentDate();
    const VatHistory history = vatHistoryOf(over.betrieb.daten());
    // Entry 3 now has three periods: 10 up to the end of 2025, 7 from 2026 until yesterday, and 16
    // from today.
    EXPECT_EQ(history.rateOn(3, QDate(2025, 12, 31)), 10);
    EXPECT_EQ(history.rateOn(3, today.addDays(-1)), 7);
    EXPECT_EQ(history.rateOn(3, today), 16);
    EXPECT_EQ(over.gruppen.GetGruppeMwst(3), 16);
}

} // namespace
} // namespace tw
