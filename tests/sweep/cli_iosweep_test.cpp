// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dispatch.h"
#include "engine/storage/datafile.h"
#include "support/files.h"
#include "support/testdata.h"
#include "sweep/iosweep.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace tw::testing {
namespace {

// A changing command of tellerwerk-cli on the small business, run in this process so that its calls are the
// wrapped ones. `outputs` are the files it writes besides the data file (each exists before with other bytes).
struct CliCommand {
    const char* name;
    QStringList arguments; // with DIR/ standing for the folder
    QStringList outputs;
    bool changesData;
};

// The command's name, as the tests' names show it.
void PrintTo(const CliCommand& command, std::ostream* out) {
    *out << command.name;
}

const QByteArray oldOutput("alt\n");

// PDFs carry the moment they were made; the rest of each output must be the same bytes.
bool sameOutput(const QString& name, const QByteArray& a, const QByteArray& b) {
    if (name.endsWith(QStringLiteral(".pdf")))
        return a.startsWith("%PDF") && b.startsWith("%PDF") && a.trimmed().endsWith("%%EOF") && a.size() == b.size();
    return a == b;
}

class CliIoSweep : public ::testing::TestWithParam<CliCommand> {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }

    void prepare() const {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(file(name));
        Datenbestand daten;
        fillSoupAndBeer(daten);
        writeFile(file(QStringLiteral("daten.zat")), serializeDatenbestand(daten));
        writeFile(file(QStringLiteral("zutaten.csv")),
                  "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nPfeffer;Gew\xc3\xbcrzhaus;;;4;"
                  "0,1;kg\r\n");
        writeFile(file(QStringLiteral("verkaeufe.csv")), "Datum;Rezept;Portionen\r\n07.03.2024;Suppe;3\r\n");
        writeFile(file(QStringLiteral("preise.csv")),
                  "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\nMehl;;;;1,5;1;kg\r\n");
        for (const QString& output : GetParam().outputs)
            writeFile(file(output), oldOutput);
    }

    // The arguments are made and the output caught before the command runs, so that only the command's own calls
    // and allocations meet the fault.
    void beforeCommand() {
        arguments.clear();
        for (const QString& argument : GetParam().arguments)
            arguments << (argument.startsWith(QStringLiteral("DIR/")) ? file(argument.mid(4)) : argument);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
    }
    void command() { status = cli::runCli(arguments); }
    Reported told() const {
        ::testing::internal::GetCapturedStdout();
        const QString error = QString::fromStdString(::testing::internal::GetCapturedStderr()).trimmed();
        EXPECT_TRUE(status == 0 || status == 2) << status;
        return {status != 0, error};
    }
    Reported run() {
        beforeCommand();
        command();
        return told();
    }

    // Each run of the sweep checks that a failure left the old data file and every output old or new, and that a
    // run that reported nothing stored all of it.
    IoSweep sweep() {
        const CliCommand& swept = GetParam();
        prepare();
        original = readFile(file(QStringLiteral("daten.zat")));
        EXPECT_FALSE(run().failed);
        changed = readFile(file(QStringLiteral("daten.zat")));
        EXPECT_EQ(changed != original, swept.changesData);
        for (const QString& output : swept.outputs)
            written.insert(output, readFile(file(output)));

        IoSweep sweep;
        sweep.folder = dir.path();
        sweep.prepare = [this] {
            prepare();
            beforeCommand();
        };
        sweep.command = [this] { command(); };
        sweep.told = [this] { return told(); };
        sweep.mayChange = [&swept](const QString& name) {
            return name == QStringLiteral("daten.zat") || name == QStringLiteral("daten.zat.lock") ||
                   swept.outputs.contains(name);
        };
        sweep.verify = [this, &swept](const Reported& reported, const InjectedIoFault&) {
            // The data file is read again as the next command would: the old one after a failure, else the new one.
            const QByteArray data = readFile(file(QStringLiteral("daten.zat")));
            if (reported.failed)
                EXPECT_TRUE(data == original)
                    << "a failed command changed the data file: " << reported.message.toStdString();
            else
                EXPECT_TRUE(data == changed) << "the command reported nothing but did not store its change";
            for (const QString& output : swept.outputs) {
                const QByteArray bytes = readFile(file(output));
                const bool isNew = sameOutput(output, bytes, written.value(output));
                if (reported.failed)
                    EXPECT_TRUE(isNew || bytes == oldOutput) << output.toStdString() << " is neither old nor new";
                else
                    EXPECT_TRUE(isNew) << output.toStdString() << " was not written, and nothing said so";
            }
        };
        return sweep;
    }

    QStringList arguments;
    int status = -1;
    QByteArray original;
    QByteArray changed;
    QMap<QString, QByteArray> written;
    QTemporaryDir dir;
};

TEST_P(CliIoSweep, EveryFailingCallIsReportedAndLosesNothing) {
    const IoSweep swept = sweep();
    const SweepCounts counts = sweepIoFaults(swept);
    printCounts(GetParam().name, counts);
    EXPECT_GT(counts.injected, 0);
}

TEST_P(CliIoSweep, EveryFailingAllocationIsReportedAndLosesNothing) {
    const IoSweep swept = sweep();
    const SweepCounts counts = sweepAllocationFaults(swept);
    printCounts(GetParam().name, counts);
    EXPECT_GT(counts.injected, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ChangingCommands, CliIoSweep,
    ::testing::Values(
        CliCommand{"record_sale",
                   {"record-sale", "DIR/daten.zat", "--recipe", "0", "--date", "2024-03-07", "--portions", "2"},
                   {},
                   true},
        CliCommand{"import_csv", {"import-csv", "DIR/daten.zat", "DIR/zutaten.csv", "--locale", "de_DE"}, {}, true},
        CliCommand{"import_sales", {"import-sales", "DIR/daten.zat", "DIR/verkaeufe.csv"}, {}, true},
        CliCommand{"preview_prices",
                   {"preview-prices", "DIR/daten.zat", "DIR/preise.csv", "DIR/vorschau.csv", "--locale", "de_DE"},
                   {"vorschau.csv"},
                   false},
        CliCommand{
            "preview_prices_apply",
            {"preview-prices", "DIR/daten.zat", "DIR/preise.csv", "DIR/vorschau.csv", "--locale", "de_DE", "--apply"},
            {"vorschau.csv"},
            true},
        CliCommand{"export", {"export", "ingredients", "DIR/daten.zat", "DIR/liste.csv"}, {"liste.csv"}, false},
        CliCommand{"print", {"print", "recipes", "DIR/daten.zat", "--pdf", "DIR/liste.pdf"}, {"liste.pdf"}, false}),
    [](const ::testing::TestParamInfo<CliCommand>& swept) { return std::string(swept.param.name); });

} // namespace
} // namespace tw::testing
