// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "support/MainFormFixture.h"
#include "ui/kit/Mnemonics.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <ostream>

namespace tw::testing {
namespace {

// Drives the CSV import of the ingredients through the real window: a file is written, the import
// button clicked, and the scripted dialogs answer in place of a user. Each test starts with two
// ingredients, and the checks then compare three views of the result: the records in the form's
// data, the working copy on disk and the rows of the shown list. The records are reduced to plain
// values so that whole catalogues compare with one ==. Answers for the dialogs have to be set
// before the click, because the click returns only once its handler has run.
const Dialogs::FileDialog csvOpenDialog{QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv")};

// The fields of an ingredient that a CSV line carries.
struct Zutat {
    // The order of the fields matters: catalogue() and the tests fill them by position, in the
    // order of the CSV columns Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis, Menge,
    // Einheit. The price per unit is text, while the total price and the amount are numbers.
    QString name, lieferant, gruppe, preisjeeinheit;
    double preis = 0;
    double menge = 0;
    QString einheit;
    // Compares the two doubles exactly, without a tolerance, so an imported 0,1 has to give the
    // very same double as the literal 0.1.
    bool operator==(const Zutat&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Zutat. Without it a failed comparison prints the bytes of the object instead of its fields.
void PrintTo(const Zutat& z, std::ostream* out) {
    *out << '{' << z.name.toStdString() << '|' << z.lieferant.toStdString() << '|' << z.gruppe.toStdString() << '|'
         << z.preisjeeinheit.toStdString() << '|' << z.preis << '|' << z.menge << '|' << z.einheit.toStdString() << '}';
}

// Gives the ingredients in record order, whatever order the list shows. That is how the tests see
// that an import appends at the end.
QList<Zutat> catalogue(const Datenbestand& daten) {
    QList<Zutat> zutaten;
    for (const TZutatRec& z : daten.zutats)
        zutaten.append({z.name, z.lieferant, z.gruppe, z.preisjeeinheit, z.preis, z.menge, z.einheit});
    return zutaten;
}

class CsvImportTest : public MainFormTest {
protected:
    // Starts the window on a business with these ingredients, the "Zutaten" tab shown.
    void startWith(const QList<Zutat>& zutaten) {
        // The records are added in the order given, which becomes the record order that
        // catalogue() reports later.
        Datenbestand daten;
        for (const Zutat& z : zutaten) {
            TZutatRec* added = daten.zutats.Add();
            added->name = z.name;
            added->lieferant = z.lieferant;
            added->gruppe = z.gruppe;
            added->preisjeeinheit = z.preisjeeinheit;
            added->preis = z.preis;
            added->menge = z.menge;
            added->einheit = z.einheit;
        }
        // The data reaches the window only through the working copy on disk, so it has to be
        // written before start().
        writeWorkingCopy(daten);
        start();
        child<QTabWidget>("PageControl1").setCurrentIndex(TMainForm::Zutaten);
        // Read after the start, so that anything the start itself writes is included and a later
        // difference can only come from the test's own steps.
        before = workingCopy();
    }
    // Two ingredients whose record order is not their order by name.
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp, so the base class has to be set up here,
        // before startWith() uses its helpers.
        MainFormTest::SetUp();
        startWith({zucker, anis});
    }

    // The widgets are looked up on each call and not kept, since some tests destroy the window and
    // start another.
    ReportListView& ingredients() const { return list("ListView1"); }
    QCheckBox& skipHeader() const { return child<QCheckBox>("DoNotImportColumnsCheck"); }
    // The name given is the file dialog's answer; an empty one stands for a cancelled dialog. When
    // this returns, the import has run and the results can be checked.
    void importFrom(const QString& fname) {
        dialogs->fileNames = {fname};
        QTest::mouseClick(&child<QPushButton>("ImportBtn"), Qt::LeftButton);
    }
    // Takes bytes and not a QString, so that each test decides on the encoding and the line ends
    // itself.
    QString csvFile(const char* name, const QByteArray& bytes) const {
        const QString fname = path(QString::fromLatin1(name));
        writeFile(fname, bytes);
        return fname;
    }
    // What has to hold after each successful import: the file on disk equals the data in memory,
    // the list has one row for each record, and sorting is switched on again.
    void expectWrittenAndShown() const {
        EXPECT_EQ(workingCopy(), serializeDatenbestand(form->daten()));
        EXPECT_EQ(ingredients().listModel().rowCount(), static_cast<int>(form->daten().zutats.count()));
        EXPECT_TRUE(ingredients().listModel().sortable());
    }

    // Zucker comes first in the records but last by name, so record order and sorted order cannot
    // be confused.
    const Zutat zucker{QStringLiteral("Zucker"), {}, QStringLiteral("Backwaren"), QStringLiteral("1,1"), 1.1, 1,
                       QStringLiteral("kg")};
    const Zutat anis{QStringLiteral("Anis"), {}, QStringLiteral("Gewürze"), {}, 3, 0.1, QStringLiteral("g")};
    const QStringList byName{QStringLiteral("Anis"), QStringLiteral("Zucker")};
    // The working copy as startWith() left it; tests compare with it to show that nothing was
    // changed.
    QByteArray before;
};

// Imports the same file twice, first with the box ticked as it is at the start, then without, so
// that the header line becomes an ingredient of its own.
TEST_F(CsvImportTest, TheHeaderLineIsSkippedOnlyWhileTheBoxIsTicked) {
    EXPECT_EQ(shownCaption(child<QPushButton>("ImportBtn").text()), "CSV Datei importieren...");
    EXPECT_EQ(shownCaption(skipHeader().text()), "Spaltenüberschriften nicht importieren");
    EXPECT_TRUE(skipHeader().isChecked());

    const QString fname =
        csvFile("zutaten.csv", QStringLiteral("Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;"
                                              "Menge;Einheit\r\nMehl;Müller;Backwaren;0,8;8;10;kg\r\n")
                                   .toUtf8());
    const Zutat mehl{
        QStringLiteral("Mehl"), QStringLiteral("Müller"), QStringLiteral("Backwaren"), QStringLiteral("0,8"), 8, 10,
        QStringLiteral("kg")};
    // The header read as an ingredient: the cells of the two number columns become 0, while
    // "Preis/Einheit" stays, since that column is text.
    const Zutat header{QStringLiteral("Name"),
                       QStringLiteral("Lieferant"),
                       QStringLiteral("Gruppe"),
                       QStringLiteral("Preis/Einheit"),
                       0,
                       0,
                       QStringLiteral("Einheit")};

    importFrom(fname);
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis, mehl}));
    expectWrittenAndShown();

    skipHeader().setChecked(false);
    // The index of the button to press: 0 is "Trotzdem importieren", 1 is "Abbrechen".
    dialogs->choices = {0};
    importFrom(fname);
    ASSERT_EQ(dialogs->choicesAsked.size(), 1) << "the header's number cells are no numbers";
    EXPECT_TRUE(dialogs->choicesAsked[0].message.text.contains(QStringLiteral(
        "Zeile 1, Gesamtpreis: „Gesamtpreis“ ist keine Zahl.\nZeile 1, Menge: „Menge“ ist keine Zahl.")));
    // Nothing is merged by name: Mehl from the first import stays and a second Mehl follows the
    // header record.
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis, mehl, header, mehl}))
        << "importing twice adds twice";
    expectWrittenAndShown();
    EXPECT_EQ(dialogs->openDialogs, QList<Dialogs::FileDialog>({csvOpenDialog, csvOpenDialog}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CsvImportTest, AReadOnlyWindows1252FileWithMixedLineEndsImportsAndTheListIsSortedAgain) {
    ASSERT_EQ(shownColumn(ingredients()), byName) << "the list starts sorted by name";
    // The bytes e4, fc and 80 are ä, ü and € in Windows-1252 and are not valid UTF-8 here. The
    // literal is split after the last \xe4 because a hex escape takes in all the hex digits that
    // follow, and the "c" of "cker" is one. The lines also cover an eighth cell, an empty line, a
    // line with a single cell and a last line without a line end.
    const QString fname =
        csvFile("kaese.csv", QByteArrayLiteral("K\xe4se;M\xfcller;Molkerei;1,25 \x80/kg;12,5;10;kg;99\r\n"
                                               "\r\n"
                                               "Essig\n"
                                               "Brot;\"B\xe4"
                                               "cker; Alt\";x"));
    // Without write permission the import succeeds only if it opens the file for reading alone.
    ASSERT_TRUE(QFile::setPermissions(fname, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    skipHeader().setChecked(false);

    importFrom(fname);
    const Zutat kaese{QStringLiteral("Käse"),
                      QStringLiteral("Müller"),
                      QStringLiteral("Molkerei"),
                      QStringLiteral("1,25 €/kg"),
                      12.5,
                      10,
                      QStringLiteral("kg")};
    // Cells missing at the end of a line are empty text or 0 and raise no question; the empty line
    // before this one gives no record.
    const Zutat essig{QStringLiteral("Essig"), {}, {}, {}, 0, 0, {}};
    // The semicolon separates cells even between the quotes: "Bäcker; Alt" becomes the supplier
    // "Bäcker" and the group " Alt", with its space kept and the quotes gone, which moves "x" on
    // to the price per unit.
    const Zutat brot{
        QStringLiteral("Brot"), QStringLiteral("Bäcker"), QStringLiteral(" Alt"), QStringLiteral("x"), 0, 0, {}};
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis, kaese, essig, brot}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    expectWrittenAndShown();
    EXPECT_EQ(shownColumn(ingredients()), QStringList({"Anis", "Brot", "Essig", "Käse", "Zucker"}));
}

TEST_F(CsvImportTest, CancellingOrAFileThatCannotBeOpenedImportsNothingAndTheListSortsAgain) {
    // The folder has to exist, so that opening it fails because it is a folder and not because it
    // is missing.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("ordner")));
    struct Case {
        const char* what;
        QString fname;
        bool reported;
    };
    // Cancelling is the user's own choice and stays silent; the other two cases show an error
    // message.
    const Case cases[] = {{"cancelled", {}, false},
                          {"missing file", path(QStringLiteral("fehlt.csv")), true},
                          {"a folder", path(QStringLiteral("ordner")), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages add up over the loop, so they are cleared for each case to be compared
        // alone.
        dialogs->messages.clear();
        importFrom(c.fname);
        const QList<ScriptedDialogs::Message> expected =
            c.reported ? QList<ScriptedDialogs::Message>{{Dialogs::Icon::Error,
                                                          {},
                                                          QStringLiteral("Konnte die Datei nicht öffnen.")}}
                       : QList<ScriptedDialogs::Message>{};
        EXPECT_EQ(dialogs->messages, expected);
        EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis}));
        EXPECT_EQ(workingCopy(), before);
        EXPECT_TRUE(ingredients().listModel().sortable());
        EXPECT_EQ(shownColumn(ingredients()), byName) << "sorted again, not in record order";
    }
    // The list is already sorted by name, so a click on that same header turns the order round;
    // the true in the sort state means descending.
    clickHeader(ingredients(), ZutatenSpalte::Name);
    EXPECT_EQ(ingredients().listModel().sortState(), (SortState{ZutatenSpalte::Name, true}));
    EXPECT_EQ(shownColumn(ingredients()), QStringList({"Zucker", "Anis"})) << "a header click still sorts";
}

TEST_F(CsvImportTest, AnEmptyFileImportsNothingButTheWorkingCopyIsWritten) {
    // With the old file gone, the comparison below can succeed only if the import writes the
    // working copy again, even though it added nothing.
    ASSERT_TRUE(QFile::remove(workingCopyPath(false)));
    importFrom(csvFile("leer.csv", {}));
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis}));
    EXPECT_EQ(workingCopy(), before);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A price written with a point is read as the number it is, without a question.
TEST_F(CsvImportTest, APriceWithAPointIsImportedAsTheNumber) {
    skipHeader().setChecked(false);
    // The byte E4 makes this file Windows-1252 too. The cell "0.89" is kept as typed in the text
    // column and read as 0.89 in the number column.
    importFrom(csvFile("kraeuter.csv", "Petersilie;Hof Sommer;Kr\xE4uter;0.89;0.89;1;Bund\r\n"));
    const Zutat petersilie{QStringLiteral("Petersilie"),
                           QStringLiteral("Hof Sommer"),
                           QStringLiteral("Kräuter"),
                           QStringLiteral("0.89"),
                           0.89,
                           1,
                           QStringLiteral("Bund")};
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis, petersilie}));
    EXPECT_TRUE(dialogs->choicesAsked.isEmpty());
    EXPECT_TRUE(dialogs->messages.isEmpty());
    expectWrittenAndShown();
}

// Number cells that are no number are named, each with its line, before anything is imported: "Abbrechen" (the
// default) imports nothing, "Trotzdem importieren" imports them as 0. Empty cells are 0 without a question.
TEST_F(CsvImportTest, CellsThatAreNoNumberAreNamedBeforeTheImport) {
    const QString fname = csvFile("zutaten.csv", "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\n"
                                                 "Mehl;;;;8;10;kg\n"
                                                 "Salz;;;;;;kg\n"
                                                 "Zucker;;;;acht;1;kg\n"
                                                 "Essig;;;;1.234,50;x;l\n");
    // Three cells on two lines: Essig has two of them, and "1.234,50" counts as no number because
    // of its thousands point.
    const QString question = QStringLiteral("3 Felder der Datei sind keine Zahl; sie werden als 0 importiert:\n\n"
                                            "Zeile 4, Gesamtpreis: „acht“ ist keine Zahl.\n"
                                            "Zeile 5, Gesamtpreis: „1.234,50“ ist keine Zahl.\n"
                                            "Zeile 5, Menge: „x“ ist keine Zahl.\n\n"
                                            "Zahlen stehen mit Komma oder Punkt vor den Nachkommastellen, ohne "
                                            "Tausenderpunkte.");
    dialogs->choices = {1};
    importFrom(fname);
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    const ScriptedDialogs::Choice& asked = dialogs->choicesAsked[0];
    EXPECT_EQ(asked.message,
              (ScriptedDialogs::Message{Dialogs::Icon::Question, QStringLiteral("CSV Datei importieren"), question}));
    EXPECT_EQ(asked.buttons, QStringList({"Trotzdem importieren", "Abbrechen"}));
    EXPECT_EQ(asked.safe, 1);
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis}));
    EXPECT_EQ(workingCopy(), before);
    // A cancelled import must not leave a step to undo either.
    EXPECT_FALSE(form->betrieb().history().canUndo());
    EXPECT_TRUE(ingredients().listModel().sortable());

    dialogs->choices = {0};
    importFrom(fname);
    const Zutat mehl{QStringLiteral("Mehl"), {}, {}, {}, 8, 10, QStringLiteral("kg")};
    const Zutat salz{QStringLiteral("Salz"), {}, {}, {}, 0, 0, QStringLiteral("kg")};
    // A second record named Zucker is added beside the first, with the price "acht" taken as 0 and
    // its valid amount of 1 kept.
    const Zutat zuckerOhnePreis{QStringLiteral("Zucker"), {}, {}, {}, 0, 1, QStringLiteral("kg")};
    const Zutat essig{QStringLiteral("Essig"), {}, {}, {}, 0, 0, QStringLiteral("l")};
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({zucker, anis, mehl, salz, zuckerOhnePreis, essig}));
    // The questions add up: one from the cancelled import and one from this.
    EXPECT_EQ(dialogs->choicesAsked.size(), 2);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    expectWrittenAndShown();
}

// A long list names the first 20 cells and counts the others, so that the question's buttons stay on the screen.
TEST_F(CsvImportTest, ALongListOfCellsIsCut) {
    QByteArray bytes;
    for (int i = 0; i < 23; ++i)
        bytes += "Mehl;;;;x;1;kg\n";
    dialogs->choices = {1};
    skipHeader().setChecked(false);
    importFrom(csvFile("lang.csv", bytes));
    ASSERT_EQ(dialogs->choicesAsked.size(), 1);
    const QStringList lines = dialogs->choicesAsked[0].message.text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], "23 Felder der Datei sind keine Zahl; sie werden als 0 importiert:");
    EXPECT_EQ(lines[2], "Zeile 1, Gesamtpreis: „x“ ist keine Zahl.");
    EXPECT_EQ(lines[21], "Zeile 20, Gesamtpreis: „x“ ist keine Zahl.");
    EXPECT_EQ(lines[22], "… und 3 weitere.");
}

// The ingredient list exported sorted by its price column and imported into an empty business, header skipped, gives
// the same ingredients in the order they were shown.
TEST_F(CsvImportTest, AnExportedIngredientListImportsAgainInTheOrderShown) {
    // Quotes in the name and a line break in the supplier have to survive both the export and the
    // import.
    const Zutat kaese{QStringLiteral("Käse \"Alt\""),
                      QStringLiteral("Hof\nam See"),
                      QStringLiteral("Milch"),
                      QStringLiteral("12,00"),
                      12,
                      0.25,
                      QStringLiteral("kg")};
    const Zutat safran{QStringLiteral("Safran"),
                       QStringLiteral("METRO"),
                       QStringLiteral("Gewürze"),
                       QStringLiteral("1200,00"),
                       12.5,
                       0.01,
                       QStringLiteral("g")};
    // The window from SetUp() has to go first, so that a new one starts on the working copy with
    // four ingredients.
    form.reset();
    startWith({zucker, kaese, anis, safran});
    clickHeader(ingredients(), ZutatenSpalte::Gesamtpreis);
    // One click sorts by price from the highest down: 12.5, 12, 3, 1.1. This is neither the record
    // order nor the order by name, so the import below cannot match by chance.
    ASSERT_EQ(shownColumn(ingredients()), QStringList({safran.name, kaese.name, anis.name, zucker.name}));
    const QString fname = path(QStringLiteral("zutaten.csv"));
    // The same scripted name answers the dialog of the export here and that of the import further
    // down.
    dialogs->fileNames = {fname};
    QTest::mouseClick(&child<QPushButton>("BitBtn5"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.isEmpty());

    form.reset();
    startWith({});
    importFrom(fname);
    EXPECT_EQ(catalogue(form->daten()), QList<Zutat>({safran, kaese, anis, zucker}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    expectWrittenAndShown();
}

} // namespace
} // namespace tw::testing
