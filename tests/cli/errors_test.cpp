// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace tw::testing {
namespace {

// Every failure ends with status 2 and one German line on stderr, and leaves every file as it was.
class CliErrors : public ::testing::Test {
protected:
    // Prepares a good data file, whose bytes are kept as the reference for later comparisons, and
    // a damaged copy. A failed ASSERT here makes gtest skip the test body, so no case runs on half
    // a set-up.
    void SetUp() override {
        Datenbestand daten;
        fillCostingExample(daten);
        data = writeDataFile(daten, dir);
        dataBytes = fileBytes(data);
        QFile damaged(dir.filePath(QStringLiteral("kaputt.zat")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // Cut after 100 bytes, the file can be opened but ends too early, which separates the
        // reading error from the opening error. The QFile is flushed and closed when SetUp
        // returns, before the tool can read it.
        damaged.write(dataBytes.left(100));
    }

    // The folder's name is known only at run time, so the case tables use placeholders that are
    // filled in here. {missing}, {nocsv} and {nofolder} stand for paths that no test creates, the
    // last one inside a folder that does not exist. A new placeholder needs its own replace()
    // here, or the tool receives it literally.
    QString substituted(QString text) const {
        return text.replace(QStringLiteral("{data}"), data)
            .replace(QStringLiteral("{damaged}"), dir.filePath(QStringLiteral("kaputt.zat")))
            .replace(QStringLiteral("{missing}"), dir.filePath(QStringLiteral("fehlt.zat")))
            .replace(QStringLiteral("{nocsv}"), dir.filePath(QStringLiteral("fehlt.csv")))
            .replace(QStringLiteral("{nofolder}"), dir.filePath(QStringLiteral("fehlt/liste.csv")))
            .replace(QStringLiteral("{csv}"), dir.filePath(QStringLiteral("zutaten.csv")))
            .replace(QStringLiteral("{out}"), dir.filePath(QStringLiteral("liste.csv")))
            .replace(QStringLiteral("{pdf}"), dir.filePath(QStringLiteral("liste.pdf")));
    }

    // Hidden entries count too, so a temporary file with a leading dot left by a failed write
    // would show up. entryList sorts by name by default, so two calls on an unchanged folder
    // compare equal.
    QStringList folderEntries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Arguments and message go through the same substitution, so a message can name a path by the
    // placeholder its argument used. The error text is compared as a whole, so a second line, a
    // missing newline or a missing prefix fails as well.
    void expectFailure(const QStringList& arguments, const QString& message,
                       const std::function<void()>& childSetup = {}) {
        // Taken right before the run and not in SetUp, because a test may first add files of its
        // own, as the one that writes a CSV file does.
        const QStringList before = folderEntries();
        QStringList args;
        for (const QString& argument : arguments)
            args.append(substituted(argument));
        const CliResult result = runTool(args, QProcessEnvironment::systemEnvironment(), childSetup);
        // The cases run through these checks in a loop, so the full command line is what tells
        // which one failed.
        const std::string call = args.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << call;
        EXPECT_TRUE(result.out.isEmpty()) << call;
        EXPECT_EQ(result.err, QStringLiteral("tellerwerk-cli: ") + substituted(message) + QLatin1Char('\n')) << call;
        EXPECT_EQ(fileBytes(data), dataBytes) << call;
        EXPECT_EQ(folderEntries(), before) << call;
    }

    QTemporaryDir dir;
    QString data;
    QByteArray dataBytes;
};

// Both members may hold placeholders. The message is given without the prefix and the newline,
// which expectFailure adds.
struct ErrorCase {
    QStringList arguments;
    // UTF-8, since the messages hold umlauts and German quotation marks; a Latin-1 conversion
    // would garble them.
    const char* message;
};

TEST_F(CliErrors, CommandLineMistakes) {
    // Some rows pin finer rules of the parser. A repeated option is found even when one use is
    // written "--recipe 0" and the other "--recipe=1", a word with a single dash such as "-v"
    // counts as an option and not as a file, and a switch such as --simulate refuses a value.
    const ErrorCase cases[] = {
        {{}, "Kein Befehl angegeben; „tellerwerk-cli --help“ zeigt die Befehle."},
        {{"drucken", "{data}"}, "Unbekannter Befehl „drucken“; „tellerwerk-cli --help“ zeigt die Befehle."},
        {{"info", "{data}", "--verbose"}, "Unbekannte Option „--verbose“."},
        {{"info", "-v", "{data}"}, "Unbekannte Option „-v“."},
        {{"calc", "{data}", "--recipe"}, "Der Option --recipe fehlt der Wert NR."},
        {{"calc", "{data}", "--recipe", "0", "--recipe=1"}, "Die Option --recipe ist mehrfach angegeben."},
        {{"export", "evaluation", "{data}", "{out}", "--simulate=1"}, "Die Option --simulate nimmt keinen Wert an."},
        {{"info"}, "Falsche Anzahl von Argumenten. Aufruf: tellerwerk-cli info DATEN.zat"},
        {{"export", "ingredients", "{data}"},
         "Falsche Anzahl von Argumenten. Aufruf: tellerwerk-cli export LISTE DATEN.zat AUSGABE.csv [Optionen]"},
        {{"export", "zutaten", "{data}", "{out}"},
         "Unbekannte Liste „zutaten“: erlaubt sind ingredients, recipes, sales, evaluation, menu und margin."},
        {{"export", "ingredients", "{data}", "{out}", "--day", "2024-03-05"},
         "Die Option --day gilt nicht für die Liste „ingredients“."},
        {{"export", "evaluation", "{data}", "{out}", "--sort", "1"},
         "Die Option --sort gilt nicht für die Liste „evaluation“."},
        {{"export", "ingredients", "{data}", "{out}", "--reverse"},
         "Die Option --reverse gilt nur zusammen mit --sort."},
        {{"calc", "{data}"}, "Die Option --recipe fehlt."},
        {{"record-sale", "{data}", "--recipe", "0", "--portions", "1"}, "Die Option --date fehlt."},
        {{"print", "speisekarte", "{data}", "--pdf", "{pdf}"},
         "Unbekannter Ausdruck „speisekarte“: erlaubt sind ingredients, recipes, sales, evaluation, menu, margin, "
         "diagram, menu-chart, calculation, recipe, allergens und menu-card."},
        {{"print", "recipes", "{data}"}, "Die Option --pdf fehlt."},
        {{"print", "calculation", "{data}", "--recipe", "0"}, "Die Option --pdf fehlt."},
        {{"print", "recipes", "{data}", "--pdf", "{pdf}", "--row", "1"},
         "Die Option --row gilt nicht für die Liste „recipes“."},
        {{"print", "recipe", "{data}", "--pdf", "{pdf}", "--recipe", "0", "--filter", "1"},
         "Die Option --filter gilt nicht für „recipe“."},
        {{"print", "calculation", "{data}", "--pdf", "{pdf}"}, "Die Option --recipe fehlt."},
    };
    for (const ErrorCase& c : cases)
        expectFailure(c.arguments, QString::fromUtf8(c.message));
}

// Days fail in two ways with different messages. 2024-02-30 and 2024-13-01 do not exist and
// 2024-3-05 lacks a zero, so they miss the format; 0001-01-01, 1899-12-31 and 2200-01-01 are
// well-formed days outside the range. A start after the end is an error of its own, here by a
// single day.
TEST_F(CliErrors, ValuesOutOfRangeOrMalformed) {
    // Many numbers lie one step outside their range, such as 44 for 0 to 43 or 71 for 72 to 2400,
    // so a limit that moves by one is noticed. The recipe range 0 to 1 comes from the two recipes
    // of the costing example and changes with it. "-1" after --recipe is taken as its value, not
    // as an unknown option.
    const ErrorCase cases[] = {
        {{"export", "sales", "{data}", "{out}", "--locale", "xx_YY"},
         "Unbekannte Sprachumgebung „xx_YY“ für --locale."},
        {{"export", "recipes", "{data}", "{out}", "--filter", "44"},
         "Ungültiger Wert „44“ für --filter: erwartet wird eine ganze Zahl von 0 bis 43."},
        {{"export", "menu", "{data}", "{out}", "--filter", "43"},
         "Ungültiger Wert „43“ für --filter: erwartet wird eine ganze Zahl von 0 bis 42."},
        {{"export", "ingredients", "{data}", "{out}", "--sort", "9"},
         "Ungültiger Wert „9“ für --sort: erwartet wird eine ganze Zahl von 0 bis 8."},
        {{"export", "evaluation", "{data}", "{out}", "--figure", "5"},
         "Ungültiger Wert „5“ für --figure: erwartet wird eine ganze Zahl von 0 bis 4."},
        {{"export", "sales", "{data}", "{out}", "--day", "2024-02-30"},
         "Ungültiger Wert „2024-02-30“ für --day: erwartet wird ein Tag im Format JJJJ-MM-TT."},
        {{"export", "sales", "{data}", "{out}", "--day", "2024-3-05"},
         "Ungültiger Wert „2024-3-05“ für --day: erwartet wird ein Tag im Format JJJJ-MM-TT."},
        {{"export", "evaluation", "{data}", "{out}", "--from", "0001-01-01"},
         "Ungültiger Wert „0001-01-01“ für --from: erwartet wird ein Tag vom 1900-01-01 bis 2199-12-31."},
        {{"print", "evaluation", "{data}", "--pdf", "{pdf}", "--to", "2200-01-01"},
         "Ungültiger Wert „2200-01-01“ für --to: erwartet wird ein Tag vom 1900-01-01 bis 2199-12-31."},
        {{"record-sale", "{data}", "--recipe", "0", "--date", "1899-12-31", "--portions", "1"},
         "Ungültiger Wert „1899-12-31“ für --date: erwartet wird ein Tag vom 1900-01-01 bis 2199-12-31."},
        {{"export", "evaluation", "{data}", "{out}", "--from", "2024-05-01", "--to", "2024-04-30"},
         "Der Beginn (--from) liegt nach dem Ende (--to)."},
        {{"calc", "{data}", "--recipe", "2"},
         "Ungültiger Wert „2“ für --recipe: erwartet wird eine ganze Zahl von 0 bis 1."},
        {{"calc", "{data}", "--recipe", "-1"},
         "Ungültiger Wert „-1“ für --recipe: erwartet wird eine ganze Zahl von 0 bis 1."},
        {{"calc", "{data}", "--recipe", "0", "--portions", "0"},
         "Ungültiger Wert „0“ für --portions: erwartet wird eine ganze Zahl von 1 bis 100000000."},
        {{"record-sale", "{data}", "--recipe", "0", "--date", "2024-03-05", "--portions", "100000001"},
         "Ungültiger Wert „100000001“ für --portions: erwartet wird eine ganze Zahl von 1 bis 100000000."},
        {{"record-sale", "{data}", "--recipe", "0", "--date", "2024-03-05", "--portions", "2,5"},
         "Ungültiger Wert „2,5“ für --portions: erwartet wird eine ganze Zahl von 1 bis 100000000."},
        {{"record-sale", "{data}", "--recipe", "0", "--date", "2024-13-01", "--portions", "1"},
         "Ungültiger Wert „2024-13-01“ für --date: erwartet wird ein Tag im Format JJJJ-MM-TT."},
        {{"print", "recipe", "{data}", "--recipe", "2", "--pdf", "{pdf}"},
         "Ungültiger Wert „2“ für --recipe: erwartet wird eine ganze Zahl von 0 bis 1."},
        {{"print", "diagram", "{data}", "--row", "43", "--pdf", "{pdf}"},
         "Ungültiger Wert „43“ für --row: erwartet wird eine ganze Zahl von 0 bis 42."},
        {{"print", "ingredients", "{data}", "--dpi", "71", "--pdf", "{pdf}"},
         "Ungültiger Wert „71“ für --dpi: erwartet wird eine ganze Zahl von 72 bis 2400."},
        {{"record-sale", "{data}", "--recipe", "7", "--date", "2024-03-05", "--portions", "1"},
         "Ungültiger Wert „7“ für --recipe: erwartet wird eine ganze Zahl von 0 bis 1."},
    };
    for (const ErrorCase& c : cases)
        expectFailure(c.arguments, QString::fromUtf8(c.message));
}

TEST_F(CliErrors, FilesThatCannotBeReadOrWritten) {
    // Opening, reading and writing have separate messages: a missing file cannot be opened, the
    // cut-off one opens but cannot be read, and a target in a missing folder cannot be written.
    // For a missing CSV file, import-csv gives a message without a path. Where its data file is
    // missing, {data} merely fills the place of the CSV file.
    const ErrorCase cases[] = {
        {{"info", "{missing}"}, "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"calc", "{missing}", "--recipe", "0"}, "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"export", "ingredients", "{missing}", "{out}"}, "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"record-sale", "{missing}", "--recipe", "0", "--date", "2024-03-05", "--portions", "1"},
         "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"import-csv", "{missing}", "{data}"}, "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"info", "{damaged}"},
         "Die Datei „{damaged}“ konnte nicht gelesen werden; sie ist unvollständig oder beschädigt."},
        {{"export", "recipes", "{damaged}", "{out}"},
         "Die Datei „{damaged}“ konnte nicht gelesen werden; sie ist unvollständig oder beschädigt."},
        {{"import-csv", "{data}", "{nocsv}"}, "Konnte die Datei nicht öffnen."},
        {{"export", "ingredients", "{data}", "{nofolder}"},
         "Die Datei „{nofolder}“ konnte nicht geschrieben werden: Der Ordner oder die Datei existiert nicht."},
        {{"print", "diagram", "{missing}", "--pdf", "{pdf}"}, "Die Datei „{missing}“ konnte nicht geöffnet werden."},
        {{"print", "ingredients", "{data}", "--pdf", "{nofolder}"},
         "Die Datei „{nofolder}“ konnte nicht geschrieben werden: Der Ordner oder die Datei existiert nicht."},
    };
    for (const ErrorCase& c : cases)
        expectFailure(c.arguments, QString::fromUtf8(c.message));
}

// A write that fails part-way (here because the tool may not write files larger than 100 bytes, which every
// data file, list and printout is) must neither replace the data file nor leave a cut-off file behind. The tool
// ignores SIGXFSZ itself, so that the limit is a failed write and not the end of it.
TEST_F(CliErrors, AWriteThatFailsPartWayChangesNoFile) {
    // Runs in the child before the tool is executed, so the limit binds the tool and not the test
    // process, which still has to write files. The error line gets through, as RLIMIT_FSIZE does
    // not apply to the pipe behind stderr.
    const auto smallFilesOnly = [] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored signal stays ignored across exec. Restoring the default makes the tool start
        // without that help even if the test process ignores SIGXFSZ, so its own handling is what
        // gets tested.
        std::signal(SIGXFSZ, SIG_DFL);
    };
    // The import must get past reading its input before it can fail at writing the data file, so
    // this file has to exist and hold a usable row.
    QFile csv(dir.filePath(QStringLiteral("zutaten.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name\nMehl;;;;8;10;kg\n");
    // QFile buffers its writes; closing puts the row on disk before the tool reads it.
    csv.close();

    // For record-sale and import-csv the byte comparison in expectFailure is the telling check, as
    // they rewrite an existing file. For the list and the printout it is the comparison of the
    // folder's entries, because {out} and {pdf} do not exist before the run.
    const ErrorCase cases[] = {
        {{"record-sale", "{data}", "--recipe", "0", "--date", "2024-03-05", "--portions", "1"},
         "Die Datei „{data}“ konnte nicht geschrieben werden: Die Datei wird zu groß."},
        {{"import-csv", "{data}", "{csv}"},
         "Die Datei „{data}“ konnte nicht geschrieben werden: Die Datei wird zu groß."},
        {{"export", "ingredients", "{data}", "{out}"},
         "Die Datei „{out}“ konnte nicht geschrieben werden: Die Datei wird zu groß."},
        {{"print", "recipe", "{data}", "--recipe", "0", "--pdf", "{pdf}"},
         "Die Datei „{pdf}“ konnte nicht geschrieben werden: Die Datei wird zu groß."},
    };
    for (const ErrorCase& c : cases)
        expectFailure(c.arguments, QString::fromUtf8(c.message), smallFilesOnly);
}

} // namespace
} // namespace tw::testing
