/*
 * Checks that a business's data files survive a second window, failed writes and an output file
 * chosen on top of them. Every test starts from a working copy of the same small business, and
 * files are compared byte by byte with a fresh serialization. Dialogs are scripted, so refusals
 * are read from the recorded errors.
 */
#include "MainFormFixture.h"
#include "support/filesizelimit.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace tw::testing {
namespace {

void fillBusiness(Datenbestand& daten) {
    addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
    addRezept(daten, QStringLiteral("Brot"), 10, 3.5, 0);
}

// Builds the business anew, so the comparisons rest on the same data giving the same bytes each
// time.
QByteArray businessBytes() {
    Datenbestand daten;
    fillBusiness(daten);
    return serializeDatenbestand(daten);
}

class FileSafetyTest : public MainFormTest {
protected:
    void SetUp() override {
        // The base class must come first, as it points the data folder at the test's own directory
        // before the working copy is written.
        MainFormTest::SetUp();
        Datenbestand daten;
        fillBusiness(daten);
        writeWorkingCopy(daten);
    }
    void trigger(const char* action) { child<QAction>(action).trigger(); }
    QString cannotWrite(const QString& file, const char* reason) const {
        return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
            .arg(file, QString::fromUtf8(reason));
    }
};

TEST_F(FileSafetyTest, ASecondWindowReadsTheWorkingCopyButNeverOverwritesIt) {
    start();
    auto secondDialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& asked = *secondDialogs;
    auto second = std::make_unique<TMainForm>(std::move(secondDialogs), QStringList{}, german());
    ASSERT_EQ(asked.errors().size(), 1);
    EXPECT_EQ(asked.errors()[0].text,
              QStringLiteral("Die Arbeitskopie „%1“ wird schon von einem anderen Tellerwerk-Fenster benutzt. Dieses "
                             "Fenster überschreibt sie nicht; Ihre Änderungen sichern Sie mit „Speichern unter...“.")
                  .arg(workingCopyPath(false)));
    EXPECT_EQ(second->daten().zutats.count(), 1u) << "the second window shows the data all the same";

    // Changes the second window's data, so a write by it would show up as different bytes.
    second->daten().FreeZutats();
    second->commit();
    second->close();
    EXPECT_EQ(workingCopy(), businessBytes());
    EXPECT_EQ(asked.errors().size(), 1) << "its writes are left out without further messages";

    form->daten().FreeRezepte();
    form->commit();
    Datenbestand expected;
    fillBusiness(expected);
    expected.FreeRezepte();
    EXPECT_EQ(workingCopy(), serializeDatenbestand(expected)) << "the first window goes on writing";
    form->close();
    // The first window must be gone before start(), which builds the new window before it lets go
    // of the old.
    form.reset();

    start();
    EXPECT_TRUE(dialogs->errors().isEmpty()) << "a window closed lets the next one write";
}

TEST_F(FileSafetyTest, WritesThatFailNameTheReasonAndKeepTheOldFiles) {
    start();
    const QString saved = path(QStringLiteral("betrieb.zat"));
    dialogs->fileNames = {saved};
    trigger("Speichernunter1");
    ASSERT_EQ(readFile(saved), businessBytes());

    // The data now differ from both files, so a write that went through would be noticed below.
    form->daten().FreeRezepte();
    {
        // The limit has a block of its own, so its lifetime ends before the files are read.
        const FileSizeLimit full(100);
        trigger("Speichern1");
        form->commit();
    }
    ASSERT_EQ(dialogs->errors().size(), 2);
    EXPECT_EQ(dialogs->errors()[0].text, cannotWrite(saved, "Die Datei wird zu groß."));
    EXPECT_EQ(dialogs->errors()[1].text, cannotWrite(workingCopyPath(false), "Die Datei wird zu groß."));
    EXPECT_EQ(readFile(saved), businessBytes());
    EXPECT_EQ(workingCopy(), businessBytes());
}

TEST_F(FileSafetyTest, ExportsAndPrintoutsNeverOverwriteTheDataFileOrTheWorkingCopy) {
    const QString dataFile = path(QStringLiteral("betrieb.zat"));
    writeFile(dataFile, businessBytes());
    start({dataFile});
    child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten);
    for (const QString& target : {dataFile, workingCopyPath(false)}) {
        const QString refused =
            QStringLiteral("„%1“ enthält die Daten des Betriebs und wird nicht überschrieben.").arg(target);
        // The script hands out one name for one dialog, so the export and the printout each get
        // their own.
        dialogs->fileNames = {target};
        child<QPushButton>("BitBtn5").click();
        dialogs->fileNames = {target};
        trigger("Drucken1");
        ASSERT_EQ(dialogs->errors().size(), 2) << target.toStdString();
        EXPECT_EQ(dialogs->errors()[0].text, refused);
        EXPECT_EQ(dialogs->errors()[1].text, refused);
        EXPECT_EQ(readFile(target), businessBytes());
        // Both rounds expect exactly two errors, so the record is emptied in between.
        dialogs->messages.clear();
    }
}

} // namespace
} // namespace tw::testing
