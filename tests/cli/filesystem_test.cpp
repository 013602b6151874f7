// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"
#include "support/testdata.h"
#include "support/tmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>

namespace tw::testing {
namespace {

// Runs the command-line tool against devices, pipes, links, lock files and a tiny mounted medium,
// and checks that it refuses with the exact message and leaves the data file alone. CliFileSystem
// writes a data file, keeps its bytes, and expectError runs a command and compares both the error
// and these bytes. Tests that need their own environment or several processes at once start the
// tool themselves and compare on their own. fileType looks at a path with lstat, so a link put in
// a device's place would show as a link and not as its target.
mode_t fileType(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & S_IFMT;
}

// Builds the complete error output, prefix and line end included. Callers compare it for equality,
// so one further line from the tool, such as a library warning, fails the test.
QString errorLine(const QString& message) {
    return QStringLiteral("tellerwerk-cli: ") + message + QLatin1Char('\n');
}

// Recipe and date are fixed, so repeated calls meet in the same day's sale and their portions add
// up there; the parallel test relies on this.
QStringList recordSaleIn(const QString& data, int portions = 1) {
    return {"record-sale", data, "--recipe", "0", "--date", "2024-03-05", "--portions", QString::number(portions)};
}

// Each test gets its own temporary folder with a fresh data file, so links, locks and devices made
// by one test cannot disturb another.
class CliFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        fillCostingExample(daten);
        data = writeDataFile(daten, dir);
        dataBytes = fileBytes(data);
    }

    // Expects a refusal: status 2, exactly this message, and the file at data still equal to
    // dataBytes. The bytes checked are those at data, whichever file the arguments name. The
    // joined arguments label each failure, since callers run this in loops.
    void expectError(const QStringList& arguments, const QString& message) {
        const CliResult result = runTool(arguments);
        const std::string call = arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << call;
        EXPECT_EQ(result.err, errorLine(message)) << call;
        EXPECT_EQ(fileBytes(data), dataBytes) << call;
    }

    QTemporaryDir dir;
    QString data;
    // The content of the data file as SetUp wrote it. A test that points data to another file must
    // put the same bytes there before it calls expectError.
    QByteArray dataBytes;
};

TEST_F(CliFileSystem, DevicesAndPipesAreNotReadAsFiles) {
    const QString pipe = dir.filePath(QStringLiteral("rohr"));
    // Nothing ever writes to this pipe, so a plain open for reading would block, while /dev/zero
    // would deliver bytes without end. The tool has to look at the kind of file before it reads.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& device : {QStringLiteral("/dev/zero"), pipe}) {
        const QString refused = QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(device);
        // The same refusal is expected in both roles: as the data file itself, and as the CSV that
        // is read next to a good data file.
        expectError({"info", device}, refused);
        expectError({"import-csv", data, device}, refused);
    }
}

TEST_F(CliFileSystem, OutputsNeverReplaceTheDataFileOrADevice) {
    const QString alias = dir.filePath(QStringLiteral("verweis.zat"));
    // QFile::link makes a symbolic link, so the alias has another path but leads to the same data
    // file; comparing path names alone would not notice it.
    ASSERT_TRUE(QFile::link(data, alias));
    // The message quotes the output as the user named it, so for the alias it shows the link's
    // name and not the path it leads to.
    for (const QString& output : {data, alias}) {
        const QString refused =
            QStringLiteral("Die Ausgabe „%1“ ist die Datendatei selbst und wird nicht überschrieben.").arg(output);
        expectError({"export", "ingredients", data, output}, refused);
        expectError({"print", "ingredients", data, "--pdf", output}, refused);
    }

    // A node of our own for the full device where root may make one, so that a fault never replaces the system's.
    QString full = dir.filePath(QStringLiteral("full"));
    // Creating a device node needs privileges, so without them the test falls back to the system's
    // own device. On Linux, 1 and 7 are the major and minor numbers of /dev/full, where writing
    // fails because no space is left.
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        full = QStringLiteral("/dev/full");
    expectError({"export", "ingredients", data, full},
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist kein Platz "
                               "mehr frei.")
                    .arg(full));
    // Writing to a temporary file and renaming it over the target would leave a regular file here;
    // the type shows that the device was written to in place.
    EXPECT_EQ(fileType(full), mode_t(S_IFCHR));
    // Devices are not refused as outputs in general: discarding an export into /dev/null must
    // succeed and leave the device in place.
    const CliResult intoNull = runTool({"export", "ingredients", data, "/dev/null"});
    EXPECT_EQ(intoNull.exitCode, 0) << intoNull.err.toStdString();
    EXPECT_EQ(fileType(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
}

// Every output of the tool leaves the working copy of the user's window, its journal, note and lock alone, and the
// lock of the data file the command reads, named or reached through a link.
TEST_F(CliFileSystem, OutputsNeverReplaceTheProgramsOwnFiles) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool looks for the user's working copy below this folder, so the test works on files in
    // its temporary folder and not on those of whoever runs it.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
    const QString folder = dir.filePath(QStringLiteral("share/Brenkow/Tellerwerk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString workingCopy = folder + QStringLiteral("/zutaten.dat");
    // The empty suffix stands for the working copy itself. The files get some content, so that an
    // output which truncated one of them would show in the comparison of bytes.
    for (const char* suffix : {"", ".journal", ".herkunft", ".lock"}) {
        QFile file(workingCopy + QString::fromLatin1(suffix));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Tellerwerk");
    }
    // The lock file has to exist beforehand, because the loop below reads its bytes before each
    // case, as it does for the other outputs.
    QFile dataLock(data + QStringLiteral(".lock"));
    ASSERT_TRUE(dataLock.open(QIODevice::WriteOnly));
    dataLock.close();
    // The link ends in .csv like an ordinary export, but leads to the journal. The last case
    // expects the link's name in the message together with the description of its target.
    const QString link = dir.filePath(QStringLiteral("verweis.csv"));
    ASSERT_TRUE(QFile::link(workingCopy + QStringLiteral(".journal"), link));
    // An empty price list is enough here, as the expected error concerns the output and not what
    // the list contains.
    const QString prices = dir.filePath(QStringLiteral("preise.csv"));
    QFile priceList(prices);
    ASSERT_TRUE(priceList.open(QIODevice::WriteOnly));
    priceList.close();

    const struct {
        QString output;
        const char* what;
    } cases[] = {
        {workingCopy, "die Arbeitskopie"},
        {workingCopy + QStringLiteral(".journal"), "das Journal der Arbeitskopie"},
        {workingCopy + QStringLiteral(".herkunft"), "die Herkunftsnotiz der Arbeitskopie"},
        {workingCopy + QStringLiteral(".lock"), "die Sperrdatei der Arbeitskopie"},
        {data + QStringLiteral(".lock"), "die Sperrdatei der Datendatei"},
        {link, "das Journal der Arbeitskopie"},
    };
    for (const auto& c : cases) {
        const QByteArray before = fileBytes(c.output);
        // Three commands that write their output in different ways. With --apply, preview-prices
        // would also change the data file, so the check of dataBytes shows that a refused output
        // stops that change as well.
        for (const QStringList& arguments : {QStringList{"export", "ingredients", data, c.output},
                                             QStringList{"print", "ingredients", data, "--pdf", c.output},
                                             QStringList{"preview-prices", data, prices, c.output, "--apply"}}) {
            const CliResult result = runTool(arguments, environment);
            const std::string call = arguments.join(' ').toStdString();
            EXPECT_EQ(result.exitCode, 2) << call;
            // Both values go into a single arg call, which fills the two places in one pass;
            // chained calls would treat a percent sign with a digit in the path as another place.
            EXPECT_EQ(result.err, errorLine(QStringLiteral("Die Ausgabe „%1“ ist %2 und wird nicht überschrieben.")
                                                .arg(c.output, QString::fromUtf8(c.what))))
                << call;
            EXPECT_EQ(fileBytes(c.output), before) << call;
            EXPECT_EQ(fileBytes(data), dataBytes) << call;
        }
    }
}

// Through the file's name or a link to it: the lock belongs to the file that is written.
TEST_F(CliFileSystem, SalesRecordedAtTheSameTimeAllLand) {
    const QString link = dir.filePath(QStringLiteral("verweis.zat"));
    ASSERT_TRUE(QFile::link(data, link));
    constexpr int runs = 6;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < runs; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        // start returns without waiting for the command, so the runs overlap. Even runs name the
        // file and odd ones the link, and run i sells 1 << i portions: 1, 2, 4, 8, 16 and 32.
        processes.back()->start(QStringLiteral(TW_CLI_PATH), recordSaleIn(i % 2 ? link : data, 1 << i));
    }
    for (const auto& process : processes) {
        // The wait is limited to two minutes, so runs that block each other fail the test instead
        // of hanging it.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    Datenbestand daten;
    readDataFile(daten, data);
    ASSERT_EQ(daten.rezepte[0].verkaeufe.count(), 1u) << "one sale of the day, to which each run adds";
    // The expected sum is 63. As each run adds a different power of two, a wrong sum tells which
    // run was lost: 59, for instance, means that the 4 portions of run 2 are missing.
    EXPECT_EQ(daten.rezepte[0].verkaeufe[0].portionen, (1 << runs) - 1) << "every run's portions landed";
    // Nothing but the file and the link may remain: lock files and temporary files must be gone
    // once all runs have ended, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"daten.zat", "verweis.zat"}));
}

// A lock that cannot be made keeps a command out as another's lock does: a folder or a dangling link in the lock
// file's place (or a network share without locks) leaves the file as it was.
TEST_F(CliFileSystem, AFileWhoseLockCannotBeMadeIsNotChanged) {
    const QString lock = data + QStringLiteral(".lock");
    // Each case brings a function that puts an obstacle in the lock file's place and the reason
    // the tool must name for it. The lambdas capture nothing, so they convert to plain function
    // pointers.
    const struct {
        bool (*obstruct)(const QString& lock, const QString& elsewhere);
        const char* reason;
    } cases[] = {
        {[](const QString& lockPath, const QString&) { return QDir().mkdir(lockPath); }, "Das ist ein Ordner"},
        {[](const QString& lockPath, const QString& elsewhere) { return QFile::link(elsewhere, lockPath); },
         "Das ist eine symbolische Verknüpfung"},
    };
    for (const auto& c : cases) {
        // The target of the link is never created, so the link dangles. The folder case ignores
        // this second path.
        ASSERT_TRUE(c.obstruct(lock, dir.filePath(QStringLiteral("fehlt"))));
        expectError(recordSaleIn(data),
                    QStringLiteral("Die Datei „%1“ kann nicht gesperrt werden (Sperrdatei „%1.lock“: %2); sie wurde "
                                   "nicht geändert.")
                        .arg(data, QString::fromUtf8(c.reason)));
        // The place must be empty again for the next case. Removing a file deletes the link itself
        // but fails for a folder, and then rmdir takes over.
        ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));
    }
}

TEST_F(CliFileSystem, AFileWithAFurtherNameIsNotSplitIntoTwo) {
    const QString hardLink = dir.filePath(QStringLiteral("zweitname.zat"));
    // This is a hard link, unlike the symbolic ones from QFile::link: both names lead to the same
    // file and neither is the original. Replacing the file under one name would leave the old
    // content under the other.
    ASSERT_EQ(::link(QFile::encodeName(data).constData(), QFile::encodeName(hardLink).constData()), 0);
    expectError(recordSaleIn(hardLink),
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Sie hat weitere Namen (feste "
                               "Verknüpfungen), die beim Ersetzen eine eigene, alte Datei behielten. Speichern Sie "
                               "unter einem anderen Namen.")
                    .arg(hardLink));
}

TEST_F(CliFileSystem, AFullOrReadOnlyMediumIsNamedAndTheDataFileStaysWhole) {
    const SmallFileSystem medium("8k");
    if (!medium.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    // From here on expectError checks the copy on the small medium. It compares it with dataBytes,
    // which holds because the copy has the same content.
    data = medium.filePath(QStringLiteral("daten.zat"));
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("daten.zat")), data));
    const QString csv = dir.filePath(QStringLiteral("zutaten.csv"));
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // 400 lines of 31 bytes make 12400 bytes, more than the 8k of the medium. The list itself lies
    // in the temporary folder, so the space runs out when the data file is saved and not earlier.
    for (int i = 0; i < 400; ++i)
        list.write("Zutat;Lieferant;Gruppe;;1;1;kg\n");
    list.close();

    expectError({"import-csv", data, csv},
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist kein Platz "
                               "mehr frei.")
                    .arg(data));
    // This has to follow the full medium, because that case needs to write. Now even the lock file
    // cannot be made, so the command gives up at the lock and the message speaks of locking, not
    // of missing space.
    ASSERT_TRUE(medium.makeReadOnly());
    expectError(recordSaleIn(data),
                QStringLiteral("Die Datei „%1“ kann nicht gesperrt werden (Sperrdatei „%1.lock“: Der Datenträger ist "
                               "schreibgeschützt); sie wurde nicht geändert.")
                    .arg(data));
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer an allocation beyond one megabyte fails as it would when memory runs out.
TEST_F(CliFileSystem, RunningOutOfMemoryEndsTheCommandWithTheMemoryMessage) {
    Datenbestand daten;
    // The name has 1048576 characters, which QString holds in two bytes each, so loading it needs
    // an allocation of about two megabytes, beyond the limit set below.
    addZutat(daten, QString(1 << 20, QLatin1Char('x')), 1, 1);
    const QString large = writeDataFile(daten, dir, QStringLiteral("gross.zat"));
    const QByteArray largeBytes = fileBytes(large);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The limit goes into the environment of the tool alone, so the test process can still build
    // the large file. A failed allocation returns null instead of ending the process, and the
    // sanitizer's own reports go to a log file, so that the error output holds just the tool's
    // message.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=1:log_path=") +
                           dir.filePath(QStringLiteral("asan")));
    // One command that just reads and one that would write: both have to load the large name
    // first.
    for (const QStringList& arguments : {QStringList{"info", large}, recordSaleIn(large)}) {
        const CliResult result = runTool(arguments, environment);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, errorLine(QStringLiteral("Der Arbeitsspeicher reicht nicht aus.")));
    }
    EXPECT_EQ(fileBytes(large), largeBytes);
}
#endif

} // namespace
} // namespace tw::testing
