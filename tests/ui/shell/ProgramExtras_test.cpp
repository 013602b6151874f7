/*
 * Checks the list of recently opened files, the example data, the handbook and the remembered
 * window layout, all through the main window. Where something has to outlast a run, the test
 * closes and destroys the form and calls start() again, so the second window plays the next run
 * and knows just what the first one stored. Scripted answers and file names are queued before the
 * action that asks for them.
 */
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/shell/ShippedFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>

namespace tw::testing {
namespace {

class ProgramExtrasTest : public MainFormTest {
protected:
    void trigger(const char* action) { child<QAction>(action).trigger(); }

    // The entries of "Zuletzt geöffnet" as the menu shows them when it opens.
    QStringList recentEntries() {
        auto& menu = child<QMenu>("Zuletztgeoeffnet1");
        // Qt sends this signal before a menu pops up; sending it by hand brings the entries up to
        // date without a popup.
        emit menu.aboutToShow();
        QStringList entries;
        for (const QAction* entry : menu.actions())
            entries << entry->text();
        return entries;
    }

    // Writes a file with a single ingredient, whose name tells later which file was opened.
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
    EXPECT_EQ(recentEntries(), QStringList({"(keine)"}));
    for (const QString& file : {first, second}) {
        // Opening a file uses up one Yes and one file name, so both are queued anew for both
        // files.
        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {file};
        trigger("ffnen1");
    }
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + second, "&2 " + first}));

    form->close();
    form.reset();
    start();
    dialogs->answers = {Dialogs::Answer::Yes};
    auto& menu = child<QMenu>("Zuletztgeoeffnet1");
    emit menu.aboutToShow();
    // Entry 1 is the older file. Opening it moves it to the front instead of listing it twice.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(form->afilename(), first);
    EXPECT_EQ(form->daten().zutats[0].name, "Mehl");
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + first, "&2 " + second}));

    QFile::remove(second);
    emit menu.aboutToShow();
    // The deleted file is still offered until it is chosen; the attempt reports the error and
    // drops the entry.
    menu.actions().at(1)->trigger();
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_EQ(dialogs->errors()[0].text, "Die Datei „" + second + "“ gibt es nicht mehr.");
    EXPECT_EQ(recentEntries(), QStringList({"&1 " + first}));
}

TEST_F(ProgramExtrasTest, TheExampleBusinessOpensAsACopyThatBelongsToNoFile) {
    start();
    EXPECT_EQ(list("ListView1").listModel().rowCount(), 0) << "an empty catalogue shows the hint instead";
    ASSERT_FALSE(exampleBusinessFile().isEmpty());
    const QByteArray shipped = readFile(exampleBusinessFile());

    dialogs->answers = {Dialogs::Answer::No};
    trigger("Beispielbetrieb1");
    EXPECT_EQ(form->daten().zutats.count(), 0u) << "No keeps the data";

    dialogs->answers = {Dialogs::Answer::Yes};
    trigger("Beispielbetrieb1");
    // Both counts are those of the shipped example file and have to follow when it changes.
    EXPECT_EQ(form->daten().zutats.count(), 30u);
    EXPECT_EQ(form->daten().rezepte.count(), 11u);
    EXPECT_TRUE(form->afilename().isEmpty()) << "saving asks for a name";
    // Compared after closing. The bytes can match only if the shipped file is laid out just as the
    // program itself writes its data.
    form->close();
    EXPECT_EQ(workingCopy(), shipped) << "the working copy holds it";
    EXPECT_EQ(readFile(exampleBusinessFile()), shipped) << "the shipped file stays as it is";
}

TEST_F(ProgramExtrasTest, HandbuchOpensTheHandbookWithF1) {
    start();
    EXPECT_EQ(child<QAction>("Handbuch1").shortcut(), QKeySequence(Qt::Key_F1));
    trigger("Handbuch1");
    ASSERT_EQ(dialogs->shownDocuments.size(), 1);
    EXPECT_EQ(QFileInfo(dialogs->shownDocuments[0]).fileName(), "handbuch.html");
    EXPECT_TRUE(QFileInfo::exists(dialogs->shownDocuments[0]));
}

TEST_F(ProgramExtrasTest, TheWindowKeepsItsSizeAndTheColumnWidthsTheUserChose) {
    Datenbestand daten;
    addZutat(daten, QStringLiteral("Mehl"), 1, 1);
    writeWorkingCopy(daten);
    start();
    form->resize(700, 500);
    QHeaderView* header = list("ListView1").header();
    header->resizeSection(1, 333);
    form->ListRezepte();
    EXPECT_EQ(header->sectionSize(1), 333) << "a refill keeps the width the user chose";
    form->close();
    form.reset();

    // The old header pointer died with the first window, so the width is read from a list fetched
    // anew.
    start();
    EXPECT_TRUE(dialogs->errors().isEmpty());
    EXPECT_EQ(form->size(), QSize(700, 500));
    EXPECT_EQ(list("ListView1").header()->sectionSize(1), 333);
}

} // namespace
} // namespace tw::testing
