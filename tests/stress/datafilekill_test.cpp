// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "stress/killloop.h"
#include "stress/stressdata.h"
#include "support/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace tw::stress {
namespace {

using namespace std::chrono_literals;

constexpr int kills = 200;
constexpr std::uint32_t seed = 20240305;
// Long enough for a few writes of either data set, so that kills land before, during and between them.
constexpr std::chrono::microseconds longestDelay = 40ms;

// Writers rewrite one data file, A first and then alternating between B and A, and are killed at random moments.
class DataFileKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Datenbestand daten;
        fillDataSetA(daten);
        a = serializeDatenbestand(daten);
        Datenbestand other;
        fillDataSetB(other);
        b = serializeDatenbestand(other);
    }

    // The file after `writes` writes that followed the first write of A.
    const QByteArray& written(int writes) const { return writes % 2 == 0 ? a : b; }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daten.zat"));
    StressWriter writer{{QStringLiteral("datafile"), path}, QProcessEnvironment::systemEnvironment()};
    QByteArray a;
    QByteArray b;
};

// A writer that reported k writes was killed during write k + 1 or between two writes: the file is then exactly
// the data set of write k or of write k + 1, and loads as such.
TEST_F(DataFileKillTest, EveryKillLeavesTheDataSetOfTheLastOrTheNextWrite) {
    ASSERT_GT(a.size(), 300000);
    ASSERT_GT(b.size(), 300000);
    ASSERT_NE(a.size(), b.size());
    KillDelays delays(seed, longestDelay);
    int writes = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::microseconds delay = delays.next();
        const Round round = writer.killAfter(delay);
        ASSERT_TRUE(round.problem.isEmpty()) << round.problem.toStdString();
        const QByteArray file = testing::readFile(path);
        ASSERT_TRUE(file == written(round.writes) || file == written(round.writes + 1))
            << "kill " << kill << " after " << delay.count() << " µs and " << round.writes << " writes left "
            << file.size() << " bytes that are neither data set";
        Datenbestand loaded;
        const FileResult result = LoadOptionsFile(loaded, path);
        ASSERT_TRUE(result.ok()) << "kill " << kill << ": " << result.message.toStdString();
        ASSERT_EQ(serializeDatenbestand(loaded), file) << "kill " << kill;
        writes += round.writes;
    }
    EXPECT_GT(writes, 0) << "no writer was killed after its first write of B: the kills never hit the loop";
}

// After many interrupted writes and one complete one, the folder holds the data file and at most one temporary
// file: an interrupted write leaves nothing that the next write neither removes nor reuses.
TEST_F(DataFileKillTest, InterruptedWritesLeaveAtMostOneTemporaryFileAfterTheNextWrite) {
    KillDelays delays(seed, longestDelay);
    for (int kill = 0; kill < kills; ++kill) {
        const Round round = writer.killAfter(delays.next());
        ASSERT_TRUE(round.problem.isEmpty()) << round.problem.toStdString();
    }
    const qsizetype afterKills = filesBesides(dir.path(), {QStringLiteral("daten.zat")}).size();
    const Round complete = writer.write(1);
    ASSERT_TRUE(complete.problem.isEmpty()) << complete.problem.toStdString();
    EXPECT_EQ(testing::readFile(path), b);
    const QStringList leftovers = filesBesides(dir.path(), {QStringLiteral("daten.zat")});
    EXPECT_LE(leftovers.size(), 1) << afterKills << " files beside the data file after the kills, " << leftovers.size()
                                   << " after the next write, first " << leftovers.value(0).toStdString();
}

} // namespace
} // namespace tw::stress
