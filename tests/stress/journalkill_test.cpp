// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/sales/salesrecording.h"
#include "engine/storage/datafile.h"
#include "engine/storage/workingcopy.h"
#include "stress/killloop.h"
#include "stress/stressdata.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QCryptographicHash>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tw::stress {
namespace {

using namespace std::chrono_literals;

constexpr int kills = 200;
constexpr std::uint32_t seed = 20261230;

// Writers start the window afresh in every round, on a working copy and journal of their own: it reads the working
// copy, replays the journal, records sales (and, in compaction rounds, closes after each) until it is killed.
// After each kill the next round's window must show exactly the sales whose click had returned, or one more (the
// one in flight when the kill came).
class JournalKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        // A small business: a window on it starts quickly, and the journal does not depend on the data's size.
        testing::addZutat(model, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        testing::addRezept(model, QStringLiteral("Suppe"), 4, 11.9, 0);
        testing::addZeile(model, 0, 0, 0.5);
        testing::addVerkauf(model, 0, 2024, 3, 4, 2);
        testing::writeFile(workingCopy, serializeDatenbestand(model));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    }

    void startWriter(const char* mode) {
        writer = std::make_unique<StressWriter>(QStringList{QString::fromLatin1(mode)}, environment);
    }

    // Records `count` sales in the journal beforehand through the engine, as a window would have journaled them.
    void journalSales(int count) {
        qputenv("XDG_DATA_HOME", environment.value(QStringLiteral("XDG_DATA_HOME")).toLocal8Bit());
        WorkingCopy copy;
        Datenbestand gelesen;
        ASSERT_TRUE(copy.load(gelesen).replaced);
        Betrieb betrieb;
        betrieb.replaceWith(gelesen);
        for (int i = 0; i < count; ++i)
            ASSERT_FALSE(betrieb.run(RecordSale{0, saleDay(), 1}).refused());
        ASSERT_TRUE(copy.record(betrieb.daten(), {QString(), true}, betrieb.takeJournalEntries()).isEmpty());
        sales = count;
    }

    // The SHA-1 of the data after `count` sales, each one portion of the first recipe on the sale day with the
    // prices of that moment, exactly as the window records it. Asked for in increasing order, or one back.
    QByteArray hashAfter(int count) {
        if (!hashes.contains(modelSales))
            hashes.insert(modelSales, hashOf(model));
        while (modelSales < count) {
            EXPECT_NE(recordSale(model, 0, saleDay(), 1).record, nullptr);
            if (++modelSales >= count - 1)
                hashes.insert(modelSales, hashOf(model));
        }
        return hashes.value(count);
    }
    static QByteArray hashOf(const Datenbestand& daten) {
        return QCryptographicHash::hash(serializeDatenbestand(daten), QCryptographicHash::Sha1).toHex();
    }

    // Checks what each window of the round showed at its start against the sales done before, and counts the
    // round's sales. The first window may show the sale that the last kill interrupted; a window started again in
    // the same round shows exactly the sales before it.
    void account(const Round& round, int kill) {
        bool first = true;
        for (const QString& event : round.events) {
            if (event == QLatin1String("sold")) {
                ++sales;
            } else if (event.startsWith(QLatin1String("loaded "))) {
                const QByteArray shown = event.mid(7).toLatin1();
                if (first && shown == hashAfter(sales + 1))
                    ++sales;
                ASSERT_EQ(shown, hashAfter(sales))
                    << "kill " << kill << ": the window shows neither the " << sales << " sales done nor one more";
                first = false;
            }
        }
    }

    // Kills `kills` rounds at random moments up to `longest` and checks each.
    void killRounds(std::chrono::microseconds longest) {
        KillDelays delays(seed, longest);
        for (int kill = 0; kill < kills; ++kill) {
            const Round round = writer->killAfter(delays.next());
            ASSERT_TRUE(round.problem.isEmpty()) << "kill " << kill << ": " << round.problem.toStdString();
            if (round.events.isEmpty())
                ++killedStarting;
            else if (round.events.last() == QLatin1String("compacting"))
                ++killedClosing;
            account(round, kill);
            if (HasFatalFailure())
                return;
        }
        const Round last = writer->write(1);
        ASSERT_TRUE(last.problem.isEmpty()) << last.problem.toStdString();
        account(last, kills);
    }

    QTemporaryDir home;
    const QDir folder{home.filePath(QStringLiteral("data/Brenkow/Tellerwerk"))};
    const QString workingCopy = folder.filePath(QStringLiteral("zutaten.dat"));
    QProcessEnvironment environment;
    Datenbestand model;
    int modelSales = 0;
    QMap<int, QByteArray> hashes;
    int sales = 0;
    // Kills that came before the first window of a round showed its data, and while a window closed.
    int killedStarting = 0;
    int killedClosing = 0;
    std::unique_ptr<StressWriter> writer;
};

// Kills while a window records sales: every sale whose click returned is in the journal.
TEST_F(JournalKillTest, EverySaleThatReturnedSurvivesAKill) {
    startWriter("sales");
    killRounds(60ms);
    EXPECT_GT(sales, kills / 2) << "the kills rarely came after the first sale of a round";
}

// Kills while windows close, which rewrites the working copy with every sale and starts the journal anew, and
// start again. A kill between the new working copy and the new journal must neither lose the sales nor apply
// them twice, and no kill leaves more than one temporary file once a window has closed again.
TEST_F(JournalKillTest, EverySaleThatReturnedSurvivesAKillWhileTheWindowCloses) {
    startWriter("compaction");
    killRounds(250ms);
    EXPECT_GT(killedClosing, kills / 10) << "the kills rarely came while a window closed";
    const QStringList leftovers =
        filesBesides(folder, {QStringLiteral("zutaten.dat"), QStringLiteral("zutaten.dat.herkunft"),
                              QStringLiteral("zutaten.dat.journal"), QStringLiteral("zutaten.dat.lock")});
    EXPECT_LE(leftovers.size(), 1) << leftovers.join(QLatin1Char(' ')).toStdString();
}

// Kills while a window replays a long journal: replaying writes nothing but where the next record goes, so a
// kill loses nothing and the next start replays the same.
TEST_F(JournalKillTest, AKillWhileTheJournalIsReplayedLosesNothing) {
    journalSales(3000);
    ASSERT_FALSE(HasFatalFailure());
    startWriter("replay");
    killRounds(300ms);
    EXPECT_GT(killedStarting, kills / 4) << "the kills rarely came while the journal was replayed";
    EXPECT_GT(sales, 3000) << "no window got past the replay";
}

} // namespace
} // namespace tw::stress
