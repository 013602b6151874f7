// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/shell/HandbookWindow.h"
#include "ui/shell/ShippedFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace tw::testing {
namespace {

// Drives the main window through its menu actions and checks the list of recent files, the example
// business, the built-in handbook and the remembered window layout. A test scripts the answers and
// file names in dialogs, fires an action, and then reads the form, the files on disk or what
// dialogs recorded. The script has to be in place before the action, which uses it while it runs.
// What must last from one run to the next is checked by closing and resetting the form and calling
// start() again.
class ProgramExtrasTest : public MainFormTest {
protected:
    // Fires the action without opening its menu, so nothing that hangs on aboutToShow runs here. A
    // disabled action ignores trigger(), which shows up only in the expectations that follow.
    void trigger(const char* action) { child<QAction>(action).trigger(); }

    // The entries of "Zuletzt geöffnet" as the menu shows them when it opens.
    QStringList recentEntries() {
        auto& menu = child<QMenu>("Zuletztgeoeffnet1");
        // The menu is never popped up, so the signal that opening it would send is sent by hand
        // before the entries are read.
        emit menu.aboutToShow();
        QStringList entries;
        for (const QAction* entry : menu.actions())
            entries << entry->text();
        return entries;
    }

    // Writes a catalogue with a single ingredient and returns its full path. The ingredient's name
    // tells later which file was loaded.
    QString dataFile(const QString& name, const QString& zutat) const {
        Datenbestand daten;
        addZutat(daten, zutat, 1, 1);
        const QString file = path(name);
        writeFile(file, serializeDatenbestand(daten));
        return file;
    }
};

TEST_F(ProgramExtrasTest, ZuletztGeoeffnetOffersTheLastFilesNewestFirstAcrossRuns) {
    const QString first = dataFile(QStringLiteral("erster.zat"), QStringLiteral("Mehl"));
    const QString second = dataFile(QStringLiteral("zweiter.zat"), QStringLiteral("Salz"));
    start();
    // An empty history still gives one entry, the placeholder.
    EXPECT_EQ(recentEntries(), QStringList({"(keine)"}));
    for (const QString& file : {first, second}) {
        // Each round needs its own script: one Yes and the one path that the file dialog returns.
        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {file};
        trigger("ffnen1");
    }
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + second, "&2 " + first}));

    // The old form is destroyed before the new one is made, so the second run knows the files only
    // from what the first one stored.
    form->close();
    form.reset();
    start();
    dialogs->answers = {Dialogs::Answer::Yes};
    auto& menu = child<QMenu>("Zuletztgeoeffnet1");
    emit menu.aboutToShow();
    // Index 1 is the entry "&2", the older file. Opening it moves it to the top and does not list
    // it twice.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(form->afilename(), first);
    EXPECT_EQ(form->daten().zutats[0].name, "Mehl");
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + first, "&2 " + second}));

    // The missing file is still entry 1 when the menu opens. Only choosing it brings the error and
    // takes it off the list.
    QFile::remove(second);
    emit menu.aboutToShow();
    menu.actions().at(1)->trigger();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors()[0].text, "Die Datei „" + second + "“ gibt es nicht mehr.");
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + first}));
}

TEST_F(ProgramExtrasTest, TheExampleBusinessOpensAsACopyThatBelongsToNoFile) {
    start();
    EXPECT_EQ(list("ListView1").listModel().rowCount(), 0) << "an empty catalogue shows the hint instead";
    // Without a path the comparisons with the shipped bytes below would prove nothing, so the test
    // stops here.
    ASSERT_FALSE(exampleBusinessFile().isEmpty());
    const QByteArray shipped = readFile(exampleBusinessFile());

    dialogs->answers = {Dialogs::Answer::No};
    trigger("Beispielbetrieb1");
    EXPECT_EQ(form->daten().zutats.count(), 0u) << "No keeps the data";

    dialogs->answers = {Dialogs::Answer::Yes};
    trigger("Beispielbetrieb1");
    // These counts are those of the shipped example and have to change with it.
    EXPECT_EQ(form->daten().zutats.count(), 30u);
    EXPECT_EQ(form->daten().rezepte.count(), 13u);
    EXPECT_TRUE(form->afilename().isEmpty()) << "saving asks for a name";
    // The window writes its data out on closing, so the working copy is read after that.
    form->close();
    EXPECT_EQ(workingCopy(), shipped) << "the working copy holds it";
    EXPECT_EQ(readFile(exampleBusinessFile()), shipped) << "the shipped file stays as it is";
}

// The text's topmost block in view.
QString topBlock(const QTextBrowser& text) {
    // The point is in viewport coordinates, just inside the top left corner. A heading that was
    // scrolled to the top is therefore the block found.
    return text.cursorForPosition(QPoint(4, 4)).block().text();
}

TEST_F(ProgramExtrasTest, HandbuchShowsTheHandbookInsideTheProgramWithContentsSearchAndLinks) {
    start();
    EXPECT_EQ(child<QAction>("Handbuch1").shortcut(), QKeySequence(Qt::Key_F1));
    trigger("Handbuch1");
    EXPECT_TRUE(dialogs->shownDocuments.isEmpty()) << "no browser is needed";
    auto* window = form->findChild<THandbookWindow*>("Handbuch");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto& contents = *window->findChild<QTreeWidget*>("Inhalt");
    auto& text = *window->findChild<QTextBrowser*>("Handbuchtext");
    EXPECT_TRUE(text.loadResource(QTextDocument::ImageResource, QUrl("hauptfenster.png")).isValid())
        << "the pictures are found beside the text";

    QStringList chapters;
    for (int i = 0; i < contents.topLevelItemCount(); ++i)
        chapters << contents.topLevelItem(i)->text(0);
    EXPECT_TRUE(chapters.contains("Der erste Start")) << chapters.join(" | ").toStdString();
    EXPECT_TRUE(chapters.contains("Tastatur"));
    // Without Qt::MatchRecursive only the top level is searched, so exactly one chapter may have
    // this title.
    const QList<QTreeWidgetItem*> keyboard = contents.findItems("Tastatur", Qt::MatchExactly);
    ASSERT_EQ(keyboard.size(), 1);
    emit contents.itemClicked(keyboard.first(), 0);
    EXPECT_EQ(topBlock(text), "Tastatur");

    // A link of the list of chapters at the top leads to its chapter.
    text.verticalScrollBar()->setValue(0);
    // Walks the text run by run up to the first one that carries the link. The inner break leaves
    // only its own loop; the outer one ends because link is no longer null.
    QTextCursor link;
    for (QTextBlock block = text.document()->begin(); block.isValid() && link.isNull(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorHref() == "#drucken-und-pdf") {
                link = QTextCursor(text.document());
                // One character into the link, so that the click lands between its first two
                // letters and not on its edge.
                link.setPosition(fragment.fragment().position() + 1);
                break;
            }
        }
    }
    ASSERT_FALSE(link.isNull());
    // cursorRect() is relative to the viewport, so the click goes there, and the link must be in
    // view, hence the scroll to the top before.
    QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, text.cursorRect(link).center());
    EXPECT_EQ(topBlock(text), "Drucken und PDF");

    auto& search = *window->findChild<QLineEdit*>("Suchen");
    // Typed in small letters but found with capitals: the search ignores case.
    QTest::keyClicks(&search, "schnitzel wiener art");
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(text.textCursor().selectedText(), "Schnitzel Wiener Art");
    const int first = text.textCursor().position();
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_NE(text.textCursor().position(), first) << "Enter goes on to the next place";
    // Typing adds to what the field holds, so the old words have to go first.
    search.clear();
    QTest::keyClicks(&search, "Quarkkeulchen mit Zimtzucker");
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(window->findChild<QLabel*>("Suchergebnis")->text(), "Nicht gefunden");

    window->findChild<QPushButton*>("ImBrowseroeffnen")->click();
    ASSERT_EQ(dialogs->shownDocuments.size(), 1);
    EXPECT_EQ(QFileInfo(dialogs->shownDocuments[0]).fileName(), "handbuch.html");
    trigger("Handbuch1");
    EXPECT_EQ(form->findChildren<THandbookWindow*>().size(), 1) << "F1 again shows the same window";
}

TEST_F(ProgramExtrasTest, TheWindowKeepsItsSizeAndTheColumnWidthsTheUserChose) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 1, 1);
    writeWorkingCopy(daten);
    start();
    form->resize(700, 500);
    QHeaderView* header = list("ListView1").header();
    header->resizeSection(1, 333);
    // Fills the list again, which must not size the column anew.
    form->ListRezepte();
    EXPECT_EQ(header->sectionSize(1), 333) << "a refill keeps the width the user chose";
    form->close();
    form.reset();

    start();
    EXPECT_TRUE(dialogs->errors().isEmpty());
    EXPECT_EQ(form->size(), QSize(700, 500));
    // The header is fetched again because the earlier pointer belonged to the form that reset()
    // destroyed.
    EXPECT_EQ(list("ListView1").header()->sectionSize(1), 333);
}

} // namespace
} // namespace tw::testing
