// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace tw::stress {
namespace {

using testing::addZutat;
using testing::writeFile;

constexpr long mebibyte = 1024 * 1024;

// How one run of the tool under a limit of its address space ended.
struct LimitedRun {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString err;
};

// Fontconfig that runs short of memory takes a font folder's cache for missing and writes the folder's fonts anew,
// as none when it cannot read them, into the first cache folder it may write. Every run gets a configuration whose
// first cache folder is a fresh one of its own, so that no run empties the system's cache nor hands its own to the
// next run.
QString fontConfiguration(const QTemporaryDir& dir) {
    const QString cache = dir.filePath(QStringLiteral("fontconfig-cache"));
    QDir(cache).removeRecursively();
    const QString system = qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral("/etc/fonts/fonts.conf"));
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    writeFile(path, QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                   "<fontconfig>\n  <cachedir>%1</cachedir>\n  <include>%2</include>\n</fontconfig>\n")
                        .arg(cache.toHtmlEscaped(), system.toHtmlEscaped())
                        .toUtf8());
    return path;
}

LimitedRun runLimited(const QStringList& arguments, long addressSpace, const QString& fonts) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([addressSpace] {
        const rlimit limit{static_cast<rlim_t>(addressSpace), static_cast<rlim_t>(addressSpace)};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(QStringLiteral(TW_LIMITED_CLI), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "tellerwerk-cli did not finish";
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// A list of many pages, printed into a folder of its own.
class PrintUnderMemoryLimit : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        for (int i = 0; i < 3000; ++i)
            addZutat(daten, QStringLiteral("Zutat %1 aus der Gegend").arg(i), 2.5 + i, 1000, QStringLiteral("g"));
        ASSERT_TRUE(SaveOptionsFile(daten, dataFile).ok());
        ASSERT_TRUE(QDir().mkpath(output.path()));
    }

    // Prints into an empty folder.
    LimitedRun print(long addressSpace) {
        QFile::remove(pdf);
        return runLimited(
            {QStringLiteral("print"), QStringLiteral("ingredients"), dataFile, QStringLiteral("--pdf"), pdf},
            addressSpace, fontConfiguration(dir));
    }

    // The least limit, to a mebibyte, under which the list prints; the test fails when none up to 4 GiB does.
    long leastLimitThatPrints() {
        long fails = 0;
        long prints = 4096 * mebibyte;
        if (print(prints).exitCode != 0) {
            ADD_FAILURE() << "the list does not print even with 4 GiB";
            return prints;
        }
        while (prints - fails > mebibyte) {
            const long middle = (fails + prints) / 2;
            (print(middle).exitCode == 0 ? prints : fails) = middle;
        }
        return prints;
    }

    QTemporaryDir dir;
    QString dataFile = dir.filePath(QStringLiteral("daten.zat"));
    QDir output{dir.filePath(QStringLiteral("ausgabe"))};
    QString pdf = output.filePath(QStringLiteral("zutaten.pdf"));
};

// Below the least limit that prints, a run fails at some allocation or other along the way: while the tool starts
// and reads the data, while it lays out and paints the pages, or while the PDF is finished. Every such run ends
// with the memory message and leaves no file.
TEST_F(PrintUnderMemoryLimit, ShortMemoryEndsWithTheMemoryMessageAndNoFile) {
    const long least = leastLimitThatPrints();
    for (long limit = least - 60 * mebibyte; limit < least; limit += mebibyte) {
        const LimitedRun run = print(limit);
        const QString at = QStringLiteral("%1 MiB below the least limit that prints").arg((least - limit) / mebibyte);
        ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << at.toStdString() << "\n" << run.err.toStdString();
        if (run.exitCode == 0)
            continue;
        EXPECT_EQ(run.exitCode, 2) << at.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("tellerwerk-cli: Der Arbeitsspeicher reicht nicht aus.\n"))
            << at.toStdString();
        EXPECT_TRUE(output.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            << at.toStdString() << ": " << output.entryList(QDir::AllEntries | QDir::Hidden).join(u' ').toStdString();
    }
}

} // namespace
} // namespace tw::stress
