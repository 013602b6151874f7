// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/storage/datafolder.h"
#include "engine/storage/journal.h"
#include "engine/storage/vathistorysection.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// A recipe of one portion at 11.90 gross in a group with 19 % VAT whose cost of goods is 1.50 a portion,
// behind another recipe, so the index matters.
class CliRecordSale : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        daten.gruppen.SetGruppeMwst(3, 19);
        addZutat(daten, QStringLiteral("Schnitzelfleisch"), 1.50, 1);
        addRezept(daten, QStringLiteral("Suppe"), 4, 5.00, 0);
        // Net price is 11.90 / 1.19 = 10.00 and cost 1.50, so the quota is 15 % and 8.50 remains
        // per portion; the expected sales are multiples of these.
        const int schnitzel = addRezept(daten, QStringLiteral("Schnitzel"), 1, 11.90, 3);
        addZeile(daten, schnitzel, 0, 1);
        path = writeDataFile(daten, dir);
    }

    CliResult record(const char* date, const char* portions, const QString& file = {}) {
        return runTool({QStringLiteral("record-sale"), file.isEmpty() ? path : file, QStringLiteral("--recipe"),
                        QStringLiteral("1"), QStringLiteral("--date"), QLatin1String(date),
                        QStringLiteral("--portions"), QLatin1String(portions)});
    }
    void expectJournaledChangesKept(const QString& file) {
        const QByteArray before = readFile(path);
        const CliResult refused = record("2024-03-05", "3", file);
        EXPECT_EQ(refused.exitCode, 2) << file.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("hat Änderungen im Journal „%1.journal“").arg(path)))
            << refused.err.toStdString();
        EXPECT_EQ(readFile(path), before);
    }

    // Deletes the folder with the fixture; GoogleTest builds a new fixture for each test, so no
    // sales carry over.
    QTemporaryDir dir;
    QString path;
};

struct ExpectedSale {
    int jahr, monat, tag, portionen;
    double umsatznetto, umsatzbrutto, wareneinsatz, wequote, db;
};

void expectSale(const TVerkaufRec& v, const ExpectedSale& e) {
    EXPECT_EQ(v.jahr, e.jahr);
    EXPECT_EQ(v.monat, e.monat);
    EXPECT_EQ(v.tag, e.tag);
    EXPECT_EQ(v.portionen, e.portionen);
    EXPECT_NEAR(v.umsatznetto, e.umsatznetto, 1e-9);
    EXPECT_NEAR(v.umsatzbrutto, e.umsatzbrutto, 1e-9);
    EXPECT_NEAR(v.wareneinsatz, e.wareneinsatz, 1e-9);
    EXPECT_NEAR(v.wequote, e.wequote, 1e-9);
    EXPECT_NEAR(v.db, e.db, 1e-9);
}

TEST_F(CliRecordSale, RecordsANewDayThenAddsToItAndAppendsAnotherDay) {
    const CliResult first = record("2024-03-05", "3");
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.isEmpty());
    EXPECT_TRUE(first.err.isEmpty());
    {
        Datenbestand daten;
        readDataFile(daten, path);
        ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 1u);
        expectSale(daten.rezepte[1].verkaeufe[0], {2024, 3, 5, 3, 30.00, 35.70, 4.50, 15, 25.50});
    }

    ASSERT_EQ(record("2024-03-05", "2").exitCode, 0);
    // An earlier day still goes behind the stored one: sales keep the order of entry, not of date.
    ASSERT_EQ(record("2024-03-01", "1").exitCode, 0);
    Datenbestand daten;
    readDataFile(daten, path);
    EXPECT_EQ(daten.rezepte[0].verkaeufe.count(), 0u);
    ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 2u);
    // 3 + 2 portions merged into one record: the sums grow, while the quota stays 7.50 / 50.00 =
    // 15 %.
    expectSale(daten.rezepte[1].verkaeufe[0], {2024, 3, 5, 5, 50.00, 59.50, 7.50, 15, 42.50});
    expectSale(daten.rezepte[1].verkaeufe[1], {2024, 3, 1, 1, 10.00, 11.90, 1.50, 15, 8.50});
}

// In a file that keeps the rates of earlier days, a sale of a past day takes the rate of that day: 11,90 gross is
// 10,00 net in December 2025 at 19 % and 11,12 in January 2026 at 7 %.
TEST_F(CliRecordSale, RecordsADayAtTheRateOfThatDay) {
    Datenbestand daten;
    readDataFile(daten, path);
    VatHistory history;
    history.set(3, GroupVatHistory{19, {{QDate(2026, 1, 1), 7}}});
    vatHistorySection().store(daten.extensions, history);
    daten.gruppen.SetGruppeMwst(3, 7);
    path = writeDataFile(daten, dir);

    ASSERT_EQ(record("2025-12-31", "1").exitCode, 0);
    ASSERT_EQ(record("2026-01-01", "1").exitCode, 0);
    Datenbestand recorded;
    readDataFile(recorded, path);
    ASSERT_EQ(recorded.rezepte[1].verkaeufe.count(), 2u);
    expectSale(recorded.rezepte[1].verkaeufe[0], {2025, 12, 31, 1, 10.00, 11.90, 1.50, 15, 8.50});
    EXPECT_NEAR(recorded.rezepte[1].verkaeufe[1].umsatznetto, 11.90 / 1.07, 1e-9);
    EXPECT_EQ(vatHistorySection().read(recorded.extensions), history);
}

// The tool changes the file named and nothing of the window's: no working copy, journal or note appears in the
// data folder, and only the lock beside the file.
TEST_F(CliRecordSale, ChangesOnlyTheFileNamed) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("daten")));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const CliResult result = runTool({QStringLiteral("record-sale"), path, QStringLiteral("--recipe"),
                                      QStringLiteral("1"), QStringLiteral("--date"), QStringLiteral("2024-03-05"),
                                      QStringLiteral("--portions"), QStringLiteral("3")},
                                     environment);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    QStringList after = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    after.removeAll(QFileInfo(path).fileName() + QStringLiteral(".lock"));
    EXPECT_EQ(after, before);
}

TEST_F(CliRecordSale, AcceptsTheWholeRangeOfPortions) {
    ASSERT_EQ(record("2024-12-31", "100000000").exitCode, 0);
    Datenbestand daten;
    readDataFile(daten, path);
    ASSERT_EQ(daten.rezepte[1].verkaeufe.count(), 1u);
    EXPECT_EQ(daten.rezepte[1].verkaeufe[0].portionen, 100000000);
}

TEST_F(CliRecordSale, RefusesASaleWhoseRevenueWouldOverflowAndLeavesTheFileAsItWas) {
    Datenbestand daten;
    readDataFile(daten, path);
    // 1e308 is still a valid double, but times 100000000 portions it passes the largest one, about
    // 1.8e308. The previous test shows that this number of portions is accepted by itself.
    daten.rezepte[1].vkbrutto = 1e308;
    path = writeDataFile(daten, dir);
    const QByteArray before = fileBytes(path);

    const CliResult refused = record("2024-03-05", "100000000");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err, "tellerwerk-cli: Der Abverkauf wurde nicht erfasst: Umsatz, Wareneinsatz oder "
                           "Deckungsbeitrag dieses Tages wären zu groß, um gespeichert zu werden.\n");
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(CliRecordSale, RefusesPortionsBeyondWhatTheDayHolds) {
    Datenbestand daten;
    readDataFile(daten, path);
    // Leaves room for exactly 50000000 portions: one more is refused, and the last call fills the
    // day to 2147483647. That it succeeds also shows the refused run added nothing.
    addVerkauf(daten, 1, 2024, 3, 5, 2147483647 - 50000000);
    path = writeDataFile(daten, dir);
    const QByteArray before = fileBytes(path);

    const CliResult refused = record("2024-03-05", "50000001");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tellerwerk-cli: Der Abverkauf wurde nicht erfasst: Mehr als 2147483647 Portionen an "
                           "einem Tag können nicht gespeichert werden.\n");
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(record("2024-03-05", "50000000").exitCode, 0) << "up to 2147483647 portions a day fit";
}

// A working copy whose journal holds changes it lacks is not changed, also through a link to it: the changes would
// be lost. One whose journal is empty (the window was closed) is.
TEST_F(CliRecordSale, AWorkingCopyWithJournaledChangesIsNotChanged) {
    writeFile(path + QStringLiteral(".journal"), journalHeader({}) + journalOperation("\x0e"));
    const QString link = dir.filePath(QStringLiteral("verweis.zat"));
    ASSERT_TRUE(QFile::link(path, link));
    expectJournaledChangesKept(path);
    expectJournaledChangesKept(link);

    // Damage in its first record leaves no entry to read, but whole changes may follow it.
    QByteArray damaged = journalHeader({}) + journalOperation("\x0e") + journalOperation("\x0e");
    damaged[journalHeader({}).size() + 8] = 'X';
    writeFile(path + QStringLiteral(".journal"), damaged);
    expectJournaledChangesKept(path);

    writeFile(path + QStringLiteral(".journal"), journalHeader({}));
    const CliResult recorded = record("2024-03-05", "3");
    EXPECT_EQ(recorded.exitCode, 0) << recorded.err.toStdString();
}

// A window whose working copy "zutaten.dat" is a link keeps its journal beside the file the link names, where a
// command that changes that file looks for it.
TEST_F(CliRecordSale, TheJournalOfALinkedWorkingCopyLiesBesideItsFile) {
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("daten")).toLocal8Bit());
    ASSERT_TRUE(QFile::link(path, workingCopyPath(true)));
    {
        WorkingCopy window;
        Datenbestand daten;
        ASSERT_TRUE(window.load(daten).replaced);
        ASSERT_EQ(window.record(daten, {}, {"\x0e"}), QString());
    }
    expectJournaledChangesKept(path);
    expectJournaledChangesKept(workingCopyPath(false));
    qputenv("XDG_DATA_HOME", dataHome);
}

} // namespace
} // namespace tw::testing
