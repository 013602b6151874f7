/*
 * Checks the settings page of the group table in both directions: what the page shows of a table,
 * and what edits in its fields store there. Each test builds its own business and page, and the
 * page passes its changes to that business through a callback. Groups are numbered 0 to 39 across
 * two tabs, food from 0 and drinks from 20, so field and table calls share one index.
 */
#include "support/testdata.h"
#include "ui/kit/DecimalField.h"
#include "ui/shell/GroupSettingsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

QStringList labelTexts(const QWidget& tab) {
    QStringList texts;
    for (const QLabel* label : tab.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// A page over the group table of a business of its own, whose changes go straight to it.
struct PageOverBusiness {
    Betrieb betrieb;
    // Must stay between the two other members: it is bound to the business above and handed to the
    // page below, and members are initialised in this order.
    const Gruppentabelle& gruppen = betrieb.daten().gruppen;
    GroupSettingsPage page{gruppen, [this](const PageContext::Operation& operation) { operation(betrieb); },
                           testing::german()};
};

TEST(GroupSettingsPageTest, ShowsTwentyGroupsPerTabWithTheirHeadings) {
    PageOverBusiness over;
    GroupSettingsPage& page = over.page;
    ASSERT_EQ(page.count(), 2);
    EXPECT_EQ(page.tabText(0), "Speisen-Gruppen");
    EXPECT_EQ(page.tabText(1), "Getränke-Gruppen");
    EXPECT_EQ(page.currentIndex(), 0);

    for (int tab = 0; tab < 2; ++tab) {
        const QStringList labels = labelTexts(*page.widget(tab));
        EXPECT_EQ(labels.count("MwSt-Satz:"), 2);
        EXPECT_EQ(labels.count("Soll Waren-\neinsatzquoten:"), 2);
        // Numbering restarts on each tab, so entries 20 to 39 are labelled Gruppe 1 to Gruppe 20
        // again.
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(labels.count(QStringLiteral("Gruppe %1:").arg(k)), 1) << k;
    }
    // "Gruppe 11:" of the drinks is entry 30, with the label's buddy its name field.
    for (const QLabel* label : page.widget(1)->findChildren<QLabel*>()) {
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

    page.nameField(3)->clear();
    QTest::keyClicks(page.nameField(3), QStringLiteral("Wild"));
    EXPECT_EQ(gruppen.GetGruppe(3), "Wild");
    // GetGruppe answers for an emptied name with one made from the position: entry 3 reads as
    // Speisen 4.
    page.nameField(3)->clear();
    EXPECT_EQ(gruppen.GetGruppe(3), "Speisen 4");

    // The field rounds to two decimals before the value is stored, so 7.1234 reaches the table as
    // 7.12.
    page.mwstField(0)->setValue(7.1234);
    EXPECT_EQ(page.mwstField(0)->text(), "7,12");
    EXPECT_DOUBLE_EQ(gruppen.GetGruppeMwst(0), 7.12);
    page.weField(39)->stepUp();
    EXPECT_DOUBLE_EQ(gruppen.GetGruppeWE(39), 26);

    Datenbestand daten;
    Gruppentabelle& gelesen = daten.gruppen;
    gelesen.SetGruppe(20, QStringLiteral("Säfte"));
    gelesen.SetGruppeMwst(20, 7);
    // This bypasses the page, so showGruppen has to load the fields again.
    over.betrieb.replaceWith(daten);
    page.showGruppen();
    EXPECT_EQ(page.nameField(20)->text(), "Säfte");
    EXPECT_EQ(page.mwstField(20)->text(), "7,00");
    EXPECT_EQ(page.nameField(3)->text(), "Fleischgerichte");
    // Built from a fresh table, because the earlier edits of entries 0, 3 and 39 must have gone
    // with the old data.
    Gruppentabelle expected;
    expected.SetGruppe(20, QStringLiteral("Säfte"));
    expected.SetGruppeMwst(20, 7);
    EXPECT_TRUE(gruppen == expected) << "showing the table does not write it back changed";
}

} // namespace
} // namespace tw
