// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Stand-ins for an editor that asks a chooser for a value, both shown through the seam as the program's own
// dialogs are.
class Chooser final : public QDialog {
public:
    Chooser() {
        setWindowTitle(QStringLiteral("Auswahl"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // An Ok click reaches accept() only when the field has text. With an empty field the
        // dialog stays open and result() stays Rejected, its value before anything has accepted
        // the dialog.
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (!choice->text().isEmpty())
                accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(choice);
        layout->addWidget(buttons);
    }
    // Member initialisers run before the constructor body, so the layout and the click handler
    // above already find a real field although it is declared after them.
    QLineEdit* choice = new QLineEdit(this);
};

// The click handler keeps references to the dialogs and the chooser, so both must outlive the
// editor. The test declares them before it for that reason.
class Editor final : public QDialog {
public:
    Editor(Dialogs& dialogs, Chooser& chooser) {
        setWindowTitle(QStringLiteral("Bearbeiten"));
        connect(choose, &QPushButton::clicked, this, [this, &dialogs, &chooser] {
            // One Chooser serves every click on "Wählen...", so the text of the last round has to
            // go first. Otherwise the second round would start with "Mehl" in the field.
            chooser.choice->clear();
            if (dialogs.exec(chooser) == QDialog::Accepted)
                lines.append(chooser.choice->text());
        });
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QPushButton* choose = new QPushButton(QStringLiteral("Wählen..."), this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    QStringList lines;
};

// The result of findChild is dereferenced unchecked, so the dialog must own a button box.
QDialogButtonBox& buttonsOf(QDialog& dialog) {
    return *dialog.findChild<QDialogButtonBox*>();
}

TEST(ScriptedDialogsTest, ScriptsAFlowThroughTheProgramsOwnDialogs) {
    ScriptedDialogs dialogs;
    Chooser chooser;
    Editor editor(dialogs, chooser);

    // The scripts are set up before exec() because they run inside it. The editor's script comes
    // first, and each of its two clicks on "Wählen..." opens the chooser while the editor is still
    // shown, which uses up the two chooser scripts in turn.
    dialogs.expectDialog<Editor>([](Editor& shown) {
        QTest::mouseClick(shown.choose, Qt::LeftButton);
        QTest::mouseClick(shown.choose, Qt::LeftButton);
        QTest::mouseClick(shown.ok, Qt::LeftButton);
        return shown.result();
    });
    dialogs.expectDialog<Chooser>([](Chooser& shown) {
        QTest::mouseClick(buttonsOf(shown).button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Nothing has accepted the dialog yet, so the empty field must have stopped the first Ok.
        // The same click after typing then gets through.
        EXPECT_EQ(shown.result(), QDialog::Rejected) << "an empty choice keeps the chooser open";
        QTest::keyClicks(shown.choice, QStringLiteral("Mehl"));
        QTest::mouseClick(buttonsOf(shown).button(QDialogButtonBox::Ok), Qt::LeftButton);
        return shown.result();
    });
    // Text is typed before Cancel, so only the result, and not an empty field, can keep "Zucker"
    // out of the editor's lines.
    dialogs.expectDialog<Chooser>([](Chooser& shown) {
        QTest::keyClicks(shown.choice, QStringLiteral("Zucker"));
        QTest::mouseClick(buttonsOf(shown).button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return shown.result();
    });

    EXPECT_EQ(dialogs.exec(editor), QDialog::Accepted);
    EXPECT_EQ(editor.lines, QStringList({"Mehl"})) << "the cancelled choice adds nothing";
    // Titles stand in the order of opening: the editor first, though it is the last to close, then
    // the chooser once per click.
    EXPECT_EQ(dialogs.shownDialogs, QStringList({"Bearbeiten", "Auswahl", "Auswahl"}));
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST(ScriptedDialogsTest, RecordsIconTitleAndTextOfEveryMessage) {
    ScriptedDialogs dialogs;
    // One answer for the one question asked below. The information and the error need none.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(dialogs.confirmDeletion(nullptr, QStringLiteral("Löschen"),
                                         QStringLiteral("Wollen Sie diese Zutat wirklich löschen?")));
    EXPECT_EQ(dialogs.questionDefaults, QList<Dialogs::Answer>({Dialogs::Answer::No})) << "Enter keeps it";
    dialogs.information(nullptr, QStringLiteral("Sie müssen zuerst eine Zutat anklicken."));
    dialogs.error(nullptr, QStringLiteral("Menge festlegen"),
                  QStringLiteral("Sie müssen eine Menge größer als 0 festlegen."));

    using Message = ScriptedDialogs::Message;
    // Questions and plain messages are kept in separate lists, so the deletion question must not
    // turn up among the messages below. The information, called without a title, is recorded with
    // an empty one.
    EXPECT_EQ(dialogs.questions,
              QList<Message>({{Dialogs::Icon::Question, "Löschen", "Wollen Sie diese Zutat wirklich löschen?"}}));
    EXPECT_EQ(
        dialogs.messages,
        QList<Message>({{Dialogs::Icon::Information, "", "Sie müssen zuerst eine Zutat anklicken."},
                        {Dialogs::Icon::Error, "Menge festlegen", "Sie müssen eine Menge größer als 0 festlegen."}}));
}

} // namespace
} // namespace tw::testing
