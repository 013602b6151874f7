// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/csv/csvimport.h"
#include "engine/sales/salesoverview.h"
#include "support/MainFormFixture.h"
#include "support/filesizelimit.h"
#include "ui/kit/Mnemonics.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <utility>

namespace tw::testing {
namespace {

// These tests export each tab's list as CSV from the running main form and compare the file, cell
// by cell, with the list on screen. The file name the save dialog is to return is queued before
// the button is clicked, and an empty name stands for cancelling. The parameters of each dialog
// are recorded, which shows which file it offered first. The failure cases check that one message
// appears and that the old file and the folder stay as they were.
const Dialogs::FileDialog csvSaveDialog{QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"), true};

// The cells of a written CSV file: lines end in CR LF, fields are separated by ";" and decoded as the import does.
QList<QStringList> csvCells(const QByteArray& bytes) {
    // Reading goes through the import's own decoding, so a match also shows that an exported file
    // can be read back.
    const QString text = decodeCsvBytes(bytes);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QList<QStringList> lines;
    // Splitting only at CR LF leaves a lone LF inside its cell. The empty piece after the last
    // line end is skipped. Quotes get no special treatment here.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells;
        for (const QString& field : line.split(QLatin1Char(';')))
            cells.append(decodeenters(field));
        lines.append(cells);
    }
    return lines;
}

// The list as the user sees it: the captions of all its columns, then its rows in the order shown.
QList<QStringList> shownWithCaptions(const ReportListView& view) {
    // Captions come first, like the header line of the file, so the result can be compared
    // directly with csvCells().
    QStringList captions;
    for (const TableColumn& column : view.listModel().table().columns)
        captions.append(column.caption);
    QList<QStringList> lines{captions};
    for (int row = 0; row < view.listModel().rowCount(); ++row)
        lines.append(view.listModel().shownRow(row));
    return lines;
}

class CsvExportTest : public MainFormTest {
protected:
    // Three ingredients, three recipes of different groups and two sales today, each list with an order of its own
    // when sorted.
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Weizenmehl"), 1.5, 1, QStringLiteral("kg"));
        // Quotes, an umlaut and, in the supplier, a line break: characters that a careless export
        // would garble or split.
        const int kaese = addZutat(daten, QStringLiteral("Käse \"Alt\""), 12, 1, QStringLiteral("kg"));
        daten.zutats[static_cast<std::uint32_t>(kaese)].lieferant = QStringLiteral("Hof\nam See");
        addZutat(daten, QStringLiteral("Salz"), 0.4, 1, QStringLiteral("kg"));
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 1, 11.9, 0);
        const int bier = addRezept(daten, QStringLiteral("Bier"), 1, 3.9, 21);
        addRezept(daten, QStringLiteral("Kuchen"), 8, 3.5, 7);
        addZeile(daten, suppe, 2, 0.5);
        const QDate today = QDate::currentDate();
        // The smaller turnover is recorded first, so sorting by turnover has an order to change.
        for (const auto& [rezept, umsatz] : {std::pair{bier, 3.28}, std::pair{suppe, 30.0}}) {
            TVerkaufRec& v = addVerkauf(daten, rezept, today.year(), today.month(), today.day(), 3);
            v.umsatznetto = umsatz;
            v.umsatzbrutto = umsatz * 1.19;
        }
        writeWorkingCopy(daten);
        start();
        before = workingCopy();
    }

    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    void exportTo(const char* button, const QString& fname) {
        // Must be set before the click, because the save dialog is answered while the click is
        // handled.
        dialogs->fileNames = {fname};
        QTest::mouseClick(&child<QPushButton>(button), Qt::LeftButton);
    }

    QByteArray before;
};

TEST_F(CsvExportTest, EachTabWritesItsListAsShownAndTheDialogOffersTheFileChosenLast) {
    struct Case {
        TMainForm::Tab tab;
        const char* button;
        const char* list;
        int sortColumn; // −1: the list is not sortable
    };
    const Case cases[] = {{TMainForm::Zutaten, "BitBtn5", "ListView1", ZutatenSpalte::Gesamtpreis},
                          {TMainForm::Rezepte, "BitBtn4", "ListView2", RezepteSpalte::Name},
                          {TMainForm::Verkaeufe, "BitBtn2", "ListView3", VerkaeufeSpalte::Tagesumsatz},
                          {TMainForm::Auswertung, "BitBtn3", "ListView4", -1}};
    // Empty for the first dialog, then the file of the round before: the remembered path is shared
    // by all four tabs.
    QString offered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        showTab(c.tab);
        ReportListView& view = list(c.list);
        EXPECT_EQ(shownCaption(child<QPushButton>(c.button).text()), "Exportieren als CSV...");
        if (c.sortColumn >= 0) {
            const int nrColumn = view.listModel().table().nrColumn();
            // The number column identifies the records, so a changed order is visible there
            // whatever the sorted column contains. Without a change, an export in record order
            // would pass unnoticed.
            const QStringList recordOrder = shownColumn(view, nrColumn);
            clickHeader(view, c.sortColumn);
            ASSERT_NE(shownColumn(view, nrColumn), recordOrder) << "sorting should change the order";
        }
        ASSERT_GT(view.listModel().rowCount(), 1);
        // Taken after sorting and before the export; it serves to check both the file and the list
        // afterwards.
        const QList<QStringList> shown = shownWithCaptions(view);

        const QString fname = path(QStringLiteral("%1.csv").arg(QString::fromLatin1(c.list)));
        exportTo(c.button, fname);
        EXPECT_EQ(csvCells(readFile(fname)), shown);
        EXPECT_EQ(shownWithCaptions(view), shown) << "the list itself is unchanged";
        Dialogs::FileDialog expected = csvSaveDialog;
        expected.initialPath = offered;
        ASSERT_FALSE(dialogs->saveDialogs.isEmpty());
        EXPECT_EQ(dialogs->saveDialogs.last(), expected);
        offered = fname;
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(workingCopy(), before) << "exporting changes no data";
}

TEST_F(CsvExportTest, ACancelledDialogWritesNothingAndKeepsTheFileOfferedLast) {
    showTab(TMainForm::Zutaten);
    const QString first = path(QStringLiteral("zutaten.csv"));
    exportTo("BitBtn5", first);
    const QByteArray written = readFile(first);
    ASSERT_FALSE(written.isEmpty());

    showTab(TMainForm::Rezepte);
    exportTo("BitBtn4", {});
    EXPECT_EQ(readFile(first), written);
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList{"zutaten.csv"});
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(workingCopy(), before);

    // A second cancelled dialog is needed to see what is offered after the first one: still the
    // file from the successful export.
    exportTo("BitBtn4", {});
    ASSERT_EQ(dialogs->saveDialogs.size(), 3);
    EXPECT_EQ(dialogs->saveDialogs.last().initialPath, first);
}

TEST_F(CsvExportTest, ATargetThatCannotBeWrittenIsReportedAndAnOldFileStaysWhole) {
    showTab(TMainForm::Zutaten);
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("ordner")));
    const QString old = path(QStringLiteral("alt.csv"));
    const QByteArray oldBytes = QByteArrayLiteral("alt\r\n");
    writeFile(old, oldBytes);

    struct Case {
        const char* what;
        QString fname;
        bool mediumFull;
    };
    // Two targets cannot be opened as a file at all; the third exists and fails only while it is
    // being written.
    const Case cases[] = {{"missing folder", path(QStringLiteral("fehlt/zutaten.csv")), false},
                          {"a folder", path(QStringLiteral("ordner")), false},
                          {"full medium", old, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->messages.clear();
        {
            // Lives in a block of its own, so the limit ends with the export and cannot affect the
            // checks or the next case.
            std::optional<FileSizeLimit> full;
            if (c.mediumFull)
                full.emplace(static_cast<rlim_t>(oldBytes.size()));
            exportTo("BitBtn5", c.fname);
        }
        ASSERT_EQ(dialogs->messages.size(), 1);
        const ScriptedDialogs::Message& shown = dialogs->messages.first();
        EXPECT_EQ(shown.icon, Dialogs::Icon::Error);
        EXPECT_EQ(shown.title, "Tellerwerk");
        // Only the path is looked for, in the spelling of the platform; the rest of the wording is
        // left open.
        EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(c.fname))) << shown.text.toStdString();
    }
    // Opening the old file for writing directly would have emptied it before the failure.
    EXPECT_EQ(readFile(old), oldBytes);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fehlt"))));
    EXPECT_TRUE(QDir(path(QStringLiteral("ordner"))).isEmpty());
    // Hidden files are listed as well, since a temporary file may have a name starting with a dot.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.csv"})
        << "no temporary file is left behind";
}

} // namespace
} // namespace tw::testing
