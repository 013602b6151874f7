// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/document/document.h"
#include "engine/sales/salesrecording.h"
#include "engine/storage/datafile.h"
#include "stress/killloop.h"
#include "stress/stressdata.h"
#include "support/files.h"

#include <QCryptographicHash>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace tw::stress {
namespace {

using namespace std::chrono_literals;

constexpr int kills = 200;
constexpr std::uint32_t seed = 20270103;

// Writers drive a document as the window does, on a data file and a working copy of their own: each write records
// a sale and then saves the data file ("Speichern") or closes (the file saved, the working copy rewritten, the
// journal started anew) and starts again. After each kill the data file must be whole, the data the one saved last
// or the one being saved; a start from the data folder must show every sale whose command had returned, or one more
// (the one in flight); and nothing may claim that the data file holds data it lacks.
class DocumentKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        fillBusiness(model);
        testing::writeFile(dataFile, serializeDatenbestand(model));
        hashAfter(0);
        // This process starts documents on the writers' data folder to check it.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    }

    void startWriter(const char* mode) {
        writer = std::make_unique<StressWriter>(QStringList{QString::fromLatin1(mode), dataFile}, environment);
    }

    // The SHA-1 of the data after `count` sales, each one portion of the first recipe on the sale day, exactly as
    // the writer records them. Counts not asked for before are asked for in increasing order.
    QByteArray hashAfter(int count) {
        while (modelSales < count) {
            EXPECT_NE(recordSale(model, 0, saleDay(), 1).record, nullptr);
            ++modelSales;
        }
        if (!hashes.contains(count)) {
            EXPECT_EQ(count, modelSales) << "the sales are asked for out of order";
            hashes.insert(count, hashOf(serializeDatenbestand(model)));
        }
        return hashes.value(count);
    }
    static QByteArray hashOf(const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    }

    // Checks the files after a round, as a start would find them, and takes over the sales and the data file it
    // found.
    void check(const Round& round, int kill) {
        int acknowledged = sales;
        for (const QString& event : round.events) {
            if (event == QLatin1String("sold"))
                ++acknowledged;
            else if (event == QLatin1String("saved"))
                hashAfter(fileSales = acknowledged);
        }
        const QByteArray file = hashOf(testing::readFile(dataFile));
        const QByteArray done = hashAfter(acknowledged);
        const QByteArray inFlight = hashAfter(acknowledged + 1);
        ASSERT_TRUE(file == hashAfter(fileSales) || file == done)
            << "kill " << kill << ": the data file is neither the one saved last (" << fileSales
            << " sales) nor the one being saved (" << acknowledged << ")";
        fileSales = file == done ? acknowledged : fileSales;

        Document document;
        const Document::Outcome started = document.recover();
        ASSERT_TRUE(started.notices.isEmpty()) << "kill " << kill << ": " << started.notices[0].text.toStdString();
        const QByteArray shown = hashOf(serializeDatenbestand(document.daten()));
        ASSERT_TRUE(shown == done || shown == inFlight)
            << "kill " << kill << ": a start shows neither the " << acknowledged << " sales done nor one more";
        sales = shown == done ? acknowledged : acknowledged + 1;

        const QList<QByteArray> origin =
            testing::readFile(folder.filePath(QStringLiteral("zutaten.dat.herkunft"))).split('\n');
        ASSERT_GE(origin.size(), 2) << "kill " << kill << ": no origin record";
        EXPECT_EQ(QString::fromUtf8(origin[0]), dataFile) << "kill " << kill;
        if (origin[1] == "0") {
            ASSERT_EQ(file, shown) << "kill " << kill << ": the origin record says that the data file holds the data "
                                   << sales << " sales give; it holds " << fileSales;
        }
        if (!document.prepareStart(dataFile)) {
            ASSERT_EQ(file, shown) << "kill " << kill << ": a start with the data file would open it without "
                                   << "offering the changes it lacks";
        }
        const QStringList aside =
            filesBesides(folder, {QStringLiteral("zutaten.dat"), QStringLiteral("zutaten.dat.herkunft"),
                                  QStringLiteral("zutaten.dat.journal"), QStringLiteral("zutaten.dat.lock")})
                .filter(QStringLiteral("zutaten-"));
        ASSERT_TRUE(aside.isEmpty()) << "kill " << kill << ": set aside " << aside.join(QLatin1Char(' ')).toStdString();
    }

    // Kills `kills` rounds at random moments up to `longest`, checks each and then one complete round; returns how
    // many kills came after each event as the round's last.
    QMap<QString, int> killRounds(std::chrono::microseconds longest) {
        QMap<QString, int> after;
        KillDelays delays(seed, longest);
        for (int kill = 0; kill < kills; ++kill) {
            const Round round = writer->killAfter(delays.next());
            EXPECT_TRUE(round.problem.isEmpty()) << "kill " << kill << ": " << round.problem.toStdString();
            check(round, kill);
            if (HasFailure())
                return after;
            if (!round.events.isEmpty())
                ++after[round.events.last()];
        }
        const Round last = writer->write(2);
        EXPECT_TRUE(last.problem.isEmpty()) << last.problem.toStdString();
        check(last, kills);
        return after;
    }

    QTemporaryDir home;
    const QDir folder{home.filePath(QStringLiteral("data/Brenkow/Tellerwerk"))};
    const QString dataFile = home.filePath(QStringLiteral("betrieb.zat"));
    QProcessEnvironment environment;
    Datenbestand model;
    int modelSales = 0;
    QMap<int, QByteArray> hashes;
    // The sales a start shows as of the last check, and those the data file holds as of the last check or save.
    int sales = 0;
    int fileSales = 0;
    std::unique_ptr<StressWriter> writer;
};

// Kills while "Speichern" writes the data file: the sale's journal record, the data streamed into the temporary
// file, its sync, the rename and the origin record that follows.
TEST_F(DocumentKillTest, EverySaleThatReturnedSurvivesAKillWhileSaving) {
    startWriter("saves");
    const QMap<QString, int> after = killRounds(40ms);
    EXPECT_GT(after.value(QStringLiteral("sold")), kills / 4) << "the kills rarely came while the data file was saved";
    EXPECT_GT(fileSales, kills / 2) << "the kills rarely came after a save";
}

// Kills while closing: with the data file open, closing saves it and copies its bytes into the working copy; started
// from the working copy alone, it serialises the data into it; either way the rewrite is announced in the old journal
// and a fresh journal follows. The next start comes between the closings.
TEST_F(DocumentKillTest, EverySaleThatReturnedSurvivesAKillWhileClosing) {
    startWriter("closings");
    const QMap<QString, int> after = killRounds(80ms);
    EXPECT_GT(after.value(QStringLiteral("closing with the file")), kills / 10)
        << "the kills rarely came while closing saved the data file";
    EXPECT_GT(after.value(QStringLiteral("saved")), kills / 10)
        << "the kills rarely came while closing copied the data file into the working copy";
    EXPECT_GT(after.value(QStringLiteral("closing")), kills / 10)
        << "the kills rarely came while closing wrote the data into the working copy";
    EXPECT_GT(sales, kills) << "the kills rarely came after a sale";
}

} // namespace
} // namespace tw::stress
