#include "engine/core/datafile.h"
#include "engine/sales/salesrecording.h"
#include "stress/killloop.h"
#include "stress/stressdata.h"
#include "support/files.h"

#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tw::stress {
namespace {

using namespace std::chrono_literals;

constexpr int kills = 200;
constexpr std::uint32_t seed = 20240306;
// Long enough for a few sales, each of which refills the lists and rewrites the working copy.
constexpr std::chrono::microseconds longestDelay = 150ms;

// Writers fork from one window that runs on a working copy of its own, record sales and are killed at random
// moments.
class WorkingCopyKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        Datenbestand business;
        fillBusiness(business);
        testing::writeFile(workingCopy, serializeDatenbestand(business));
        ASSERT_GT(testing::readFile(workingCopy).size(), 300000);
        ASSERT_TRUE(LoadOptionsFile(model, workingCopy).ok());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        writer = std::make_unique<StressWriter>(QStringList{QStringLiteral("window")}, environment);
    }

    // The working copy after `sales` sales of a writer: each adds one portion of the first recipe on the sale
    // day with the prices of that moment, exactly as the window records it.
    const QByteArray& state(int sales) {
        while (states.size() <= sales) {
            if (!states.isEmpty()) {
                EXPECT_NE(recordSale(model, 0, saleDay(), 1).record, nullptr);
            }
            states.append(serializeDatenbestand(model));
        }
        return states[sales];
    }

    QTemporaryDir home;
    const QDir folder{home.filePath(QStringLiteral("data/Brenkow/Tellerwerk"))};
    const QString workingCopy = folder.filePath(QStringLiteral("zutaten.dat"));
    Datenbestand model;
    QList<QByteArray> states;
    std::unique_ptr<StressWriter> writer;
};

// A writer that reported k sales was killed while writing the working copy of sale k + 1 or between two sales: the
// working copy is then exactly that of sale k or of sale k + 1, and loads as such. Every writer starts from the
// same business in memory, so until its first sale is written the working copy is the one the last kill left.
TEST_F(WorkingCopyKillTest, EveryKillLeavesTheWorkingCopyOfTheLastOrTheNextSale) {
    KillDelays delays(seed, longestDelay);
    QByteArray lastKillLeft = state(0);
    int sales = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::microseconds delay = delays.next();
        const Round round = writer->killAfter(delay);
        ASSERT_TRUE(round.problem.isEmpty()) << round.problem.toStdString();
        const QByteArray file = testing::readFile(workingCopy);
        const QByteArray& last = round.writes == 0 ? lastKillLeft : state(round.writes);
        ASSERT_TRUE(file == last || file == state(round.writes + 1))
            << "kill " << kill << " after " << delay.count() << " µs and " << round.writes << " sales left "
            << file.size() << " bytes that are the working copy of neither sale";
        Datenbestand loaded;
        const FileResult result = LoadOptionsFile(loaded, workingCopy);
        ASSERT_TRUE(result.ok()) << "kill " << kill << ": " << result.message.toStdString();
        ASSERT_EQ(serializeDatenbestand(loaded), file) << "kill " << kill;
        lastKillLeft = file;
        sales += round.writes;
    }
    EXPECT_GT(sales, 0) << "no writer was killed after its first sale: the kills never hit the loop";
}

// After many interrupted writes of the working copy and one complete command, the data folder holds the working
// copy and at most one temporary file.
TEST_F(WorkingCopyKillTest, InterruptedWritesLeaveAtMostOneTemporaryFileAfterTheNextCommand) {
    KillDelays delays(seed, longestDelay);
    for (int kill = 0; kill < kills; ++kill) {
        const Round round = writer->killAfter(delays.next());
        ASSERT_TRUE(round.problem.isEmpty()) << round.problem.toStdString();
    }
    const qsizetype afterKills =
        filesBesides(folder, {QStringLiteral("zutaten.dat"), QStringLiteral("zutaten.dat.herkunft")}).size();
    const Round complete = writer->write(1);
    ASSERT_TRUE(complete.problem.isEmpty()) << complete.problem.toStdString();
    EXPECT_EQ(testing::readFile(workingCopy), state(1));
    const QStringList leftovers =
        filesBesides(folder, {QStringLiteral("zutaten.dat"), QStringLiteral("zutaten.dat.herkunft")});
    EXPECT_LE(leftovers.size(), 1) << afterKills << " files beside the working copy after the kills, "
                                   << leftovers.size() << " after the next command, first "
                                   << leftovers.value(0).toStdString();
}

} // namespace
} // namespace tw::stress
