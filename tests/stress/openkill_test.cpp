// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesrecording.h"
#include "engine/storage/datafile.h"
#include "engine/storage/journal.h"
#include "stress/killloop.h"
#include "stress/stressdata.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QCryptographicHash>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace tw::stress {
namespace {

using namespace std::chrono_literals;

constexpr int kills = 200;
constexpr std::uint32_t seed = 20270103;

// A data file and the data it gives after each count of sales recorded as the window records them.
struct OpenedFile {
    Datenbestand model;
    int modelSales = 0;
    QMap<int, QByteArray> hashes;

    static QByteArray hashOf(const Datenbestand& daten) {
        return QCryptographicHash::hash(serializeDatenbestand(daten), QCryptographicHash::Sha1).toHex();
    }
    // Asked for in increasing order from one opening to the next, or one back.
    QByteArray after(int sales) {
        if (sales < modelSales) {
            EXPECT_TRUE(hashes.contains(sales)) << "sales asked for out of order";
            return hashes.value(sales);
        }
        if (!hashes.contains(modelSales))
            hashes.insert(modelSales, hashOf(model));
        while (modelSales < sales) {
            EXPECT_NE(recordSale(model, 0, saleDay(), 1).record, nullptr);
            hashes.insert(++modelSales, hashOf(model));
        }
        return hashes.value(sales);
    }
};

// A business of some tens of kilobytes, so that the copy of its file takes a good part of the time until the first
// sale after opening returns, as its syncs take the same time whatever the size.
void smallBusiness(Datenbestand& daten, const QString& name) {
    for (int i = 0; i < 200; ++i)
        testing::addZutat(daten, QStringLiteral("Zutat %1 von %2").arg(i).arg(name), 1.5 + i, 1, QStringLiteral("kg"));
    for (int r = 0; r < 20; ++r) {
        const int nr = testing::addRezept(daten, QStringLiteral("Gericht %1 von %2").arg(r).arg(name), 4, 9.5 + r, 0);
        for (int line = 0; line < 3; ++line)
            testing::addZeile(daten, nr, (r + 7 * line) % 200, 0.1 + line);
    }
}

// Each round starts the window on what the last round left, then opens one of two data files ("Öffnen...", the
// one the origin record does not name) and records sales until it is killed; the kills come while the file is
// read, while the working copy is copied from it in the background and while the first sales wait for that copy.
// After each kill the next window must show the data before opening (its unsaved changes as they were, or, where
// opening had set them aside, the working copy without them and a journal set aside besides), or the opened file's
// data with every sale acknowledged since and perhaps the one in flight.
class OpenKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        Datenbestand small;
        testing::addZutat(small, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        testing::addRezept(small, QStringLiteral("Suppe"), 4, 11.9, 0);
        testing::addZeile(small, 0, 0, 0.5);
        testing::writeFile(folder.filePath(QStringLiteral("zutaten.dat")), serializeDatenbestand(small));
        allowed.insert(OpenedFile::hashOf(small), -1);
        smallBusiness(files[fileA()].model, QStringLiteral("A"));
        smallBusiness(files[fileB()].model, QStringLiteral("B"));
        for (const QString& path : {fileA(), fileB()})
            testing::writeFile(path, serializeDatenbestand(files[path].model));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    }

    QString fileA() const { return home.filePath(QStringLiteral("a.zat")); }
    QString fileB() const { return home.filePath(QStringLiteral("b.zat")); }
    int setAside() const {
        return static_cast<int>(folder.entryList({QStringLiteral("zutaten-journal-*.journal")}, QDir::Files).size());
    }
    QStringList temporaries() const {
        return folder.entryList({QStringLiteral(".zutaten.dat.*.tmp")}, QDir::Files | QDir::Hidden);
    }
    // Whether the kill came while the working copy was rewritten: its temporary file was left, or the journal
    // announces a rewrite that the fresh journal did not follow yet.
    bool killedRewriting(const QStringList& temporariesBefore) const {
        for (const QString& name : temporaries()) {
            if (!temporariesBefore.contains(name))
                return true;
        }
        return parseJournal(testing::readFile(folder.filePath(QStringLiteral("zutaten.dat.journal")))).compacted;
    }

    // Checks what the round's window showed at its start against what the kills before allowed, and works out
    // what this round's kill allows the next window to show.
    void account(const Round& round, int kill) {
        QByteArray base;
        QByteArray loaded;
        OpenedFile* opened = nullptr;
        bool shown = false;
        int sold = 0;
        for (const QString& event : round.events) {
            if (event.startsWith(QLatin1String("base "))) {
                base = event.mid(5).toLatin1();
            } else if (event.startsWith(QLatin1String("loaded "))) {
                loaded = event.mid(7).toLatin1();
                ASSERT_TRUE(allowed.contains(loaded)) << "kill " << kill << ": the window shows data no kill leaves";
                const int needsSetAside = allowed.value(loaded);
                if (needsSetAside >= 0) {
                    EXPECT_GT(setAside(), needsSetAside)
                        << "kill " << kill << ": the changes before opening are gone without a journal set aside";
                    ++keptAside;
                }
                allowed = {{loaded, -1}};
            } else if (event.startsWith(QLatin1String("opening "))) {
                opened = &files[event.mid(8)];
                allowed.insert(opened->after(0), -1);
                if (base != loaded && !allowed.contains(base))
                    allowed.insert(base, setAsideBefore);
            } else if (event == QLatin1String("opened")) {
                allowed.insert(opened->after(1), -1);
                shown = true;
            } else if (event == QLatin1String("sold")) {
                allowed = {{opened->after(++sold), -1}, {opened->after(sold + 1), -1}};
                ++sales;
            }
        }
        if (opened && sold == 0)
            ++killedOpening;
        if (shown && sold == 0)
            ++killedWaiting;
    }

    QTemporaryDir home;
    const QDir folder{home.filePath(QStringLiteral("data/Brenkow/Tellerwerk"))};
    QProcessEnvironment environment;
    std::map<QString, OpenedFile> files;
    // What the next window may show, each with the count of journals set aside before the round that allows it
    // only when its changes went aside meanwhile (-1: allowed as it is).
    QMap<QByteArray, int> allowed;
    int setAsideBefore = 0;
    int sales = 0;
    // Kills while the file was opened (before the first sale returned), and of those while the working copy was
    // rewritten; starts that found the changes before opening set aside.
    int killedOpening = 0;
    int killedRewrites = 0;
    // Kills after the opened file was shown, while the first sale waited for the copy or was appended.
    int killedWaiting = 0;
    int keptAside = 0;
};

TEST_F(OpenKillTest, AKillWhileOpeningLeavesTheDataBeforeOrTheFileWithEverySaleSince) {
    StressWriter writer({QStringLiteral("opening"), fileA(), fileB()}, environment);
    // Every other kill comes within the opening and the copy, the others in the sales after them as well.
    KillDelays early(seed, 30ms);
    KillDelays late(seed + 1, 100ms);
    for (int kill = 0; kill < kills; ++kill) {
        setAsideBefore = setAside();
        const QStringList temporariesBefore = temporaries();
        const Round round = writer.killAfter(kill % 2 == 0 ? early.next() : late.next());
        ASSERT_TRUE(round.problem.isEmpty()) << "kill " << kill << ": " << round.problem.toStdString();
        if (killedRewriting(temporariesBefore))
            ++killedRewrites;
        account(round, kill);
        if (HasFatalFailure())
            return;
    }
    const Round last = writer.write(1);
    ASSERT_TRUE(last.problem.isEmpty()) << last.problem.toStdString();
    account(last, kills);
    std::printf("kills while opening %d, of them while the working copy was rewritten %d and after the file was "
                "shown %d; changes set aside %d; sales %d\n",
                killedOpening, killedRewrites, killedWaiting, keptAside, sales);
    EXPECT_GT(killedOpening, kills / 4) << "the kills rarely came while the file was opened";
    EXPECT_GT(killedRewrites + killedWaiting, kills / 20) << "the kills rarely came while the working copy was copied";
    EXPECT_GT(sales, kills) << "the kills rarely came after the first sale";
}

} // namespace
} // namespace tw::stress
