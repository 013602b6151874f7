// SPDX-License-Identifier: GPL-3.0-or-later
// Writes data in rounds that the kill tests end with SIGKILL.
//
//   stress_writer datafile PATH   builds data sets A and B
//   stress_writer sales           starts the main window offscreen on the working copy of $XDG_DATA_HOME in each
//                                 round before "ready", so that it reads the working copy and replays its journal,
//                                 and records sales on the sales tab with the first recipe selected and the sale day
//                                 chosen
//   stress_writer replay          the same, starting the window after "ready"
//   stress_writer compaction      the same, closing the window after each sale (which rewrites the working copy)
//                                 and starting it again
//   stress_writer saves PATH      drives a document as the window does, on that working copy and the data file PATH,
//                                 started with PATH in each round before "ready"; a write records a sale ("sold")
//                                 and saves the file ("saved")
//   stress_writer closings PATH   the same, a write being a sale and closing: "closing with the file" and "saved"
//                                 once it is saved, or "closing" without one, then "closed"; each closing is
//                                 followed by the next start (documentrounds.h)
//   stress_writer opening A B     starts the window before "ready"; its first write opens the data file A or B
//                                 ("Öffnen..."), the one the origin record does not name, the further ones are
//                                 sales as above
//
// Then it reads one number per line from standard input until its end. For each it forks a writer that starts
// from the same data in memory, prints "ready" and its process id, and makes that many writes, or writes until it
// is killed when the number is 0, printing the number of writes made after each. The data file's writer saves A
// before "ready" and then B, A, B, ...; a write of the window is one click on "Hinzufügen", which records one
// portion in the journal, started by the window where the round has none yet and followed by its closing in the
// compaction rounds. Once the writer has ended, the parent prints "ended" and how: "exit 0" or "killed 9".
//
// A window started in a round prints "loaded" and the SHA-1 of the data it shows, "sold" after each sale and
// "compacting" before it closes. An opening round prints first "base" and the SHA-1 of the working copy's own data
// (without its journal; empty for none), then "loaded", "opening" and the file's path, and "opened".
//
// Forking from one prepared process makes a round cost milliseconds instead of a program start.

#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "stress/documentrounds.h"
#include "stress/stressdata.h"
#include "stress/writerrounds.h"
#include "support/testdata.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace tw::stress {
namespace {

void save(const Datenbestand& daten, const QString& path) {
    const FileResult result = SaveOptionsFile(daten, path);
    if (!result.ok())
        fail(result.message);
}

int writeDataFile(const QString& path) {
    Datenbestand a;
    fillDataSetA(a);
    Datenbestand b;
    fillDataSetB(b);
    return serveRounds([&] { save(a, path); }, [&](long write) { save(write % 2 == 1 ? b : a, path); });
}

// Nothing in a round asks the user anything; a question or message means the round went wrong, except that a start
// after a kill says that it recovered the changes.
class NoDialogs final : public Dialogs {
public:
    Answer question(QWidget*, Icon, const QString&, const QString& text, Answer) override { fail(text); }
    int choose(QWidget*, Icon, const QString&, const QString& text, const QStringList&, int) override { fail(text); }
    void message(QWidget*, Icon icon, const QString&, const QString& text) override {
        if (icon != Icon::Information || !text.startsWith(QStringLiteral("Die Arbeitskopie enthielt Änderungen")))
            fail(text);
    }
    QString openFileName(QWidget*, const FileDialog&) override { fail(QStringLiteral("open dialog")); }
    QString saveFileName(QWidget*, const FileDialog&) override { fail(QStringLiteral("save dialog")); }
    bool printerSetup(QWidget*, QPrinter&) override { fail(QStringLiteral("printer set-up")); }
    int exec(QDialog&) override { fail(QStringLiteral("dialog")); }
    bool showDocument(const QString&) override { fail(QStringLiteral("document")); }
};

template <typename T> T& widget(const QObject& root, const char* name) {
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        fail(QStringLiteral("no widget named %1").arg(QLatin1String(name)));
    return *found;
}

// How a round's window starts and ends: started before "ready" (the kills come while it records sales), after it
// (they come while it reads and replays), or after it and closed after each sale (they come while it rewrites).
enum class JournalRound { Sales, Replay, Compaction };

int journalRounds(int argc, char** argv, JournalRound kind) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TellerwerkApplication app(argc, argv);
    std::unique_ptr<TMainForm> form;
    QPushButton* add = nullptr;
    QByteArray loaded;
    const auto startWindow = [&] {
        form = std::make_unique<TMainForm>(std::make_unique<NoDialogs>(), QStringList{}, testing::german());
        form->show();
        loaded = "loaded " +
                 QCryptographicHash::hash(serializeDatenbestand(form->daten()), QCryptographicHash::Sha1).toHex();
        widget<QTabWidget>(*form, "PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
        widget<QCalendarWidget>(*form, "MonthCalendar1").setSelectedDate(saleDay());
        if (!widget<ReportListView>(*form, "ListView3").selectRowWithNr(0))
            fail(QStringLiteral("the working copy has no recipe"));
        add = &widget<QPushButton>(*form, "VerkaufBtn");
    };
    const auto prepare = [&] {
        if (kind == JournalRound::Sales)
            startWindow();
    };
    return serveRounds(prepare, [&](long) {
        if (!form)
            startWindow();
        if (!loaded.isEmpty())
            say(std::exchange(loaded, {}));
        add->click();
        say("sold");
        if (kind == JournalRound::Compaction) {
            say("compacting");
            form->close();
            form.reset();
        }
    });
}

// Opening answers its question with "Ja" and names the file to open; an information (changes recovered at the start,
// or set aside at opening) is read. An error still means the round went wrong.
class OpeningDialogs final : public Dialogs {
public:
    explicit OpeningDialogs(QString file) : file_(std::move(file)) {}
    Answer question(QWidget*, Icon, const QString&, const QString&, Answer) override { return Answer::Yes; }
    int choose(QWidget*, Icon, const QString&, const QString& text, const QStringList&, int) override { fail(text); }
    void message(QWidget*, Icon icon, const QString&, const QString& text) override {
        if (icon != Icon::Information)
            fail(text);
    }
    QString openFileName(QWidget*, const FileDialog&) override { return file_; }
    QString saveFileName(QWidget*, const FileDialog&) override { fail(QStringLiteral("save dialog")); }
    bool printerSetup(QWidget*, QPrinter&) override { fail(QStringLiteral("printer set-up")); }
    int exec(QDialog&) override { fail(QStringLiteral("dialog")); }
    bool showDocument(const QString&) override { fail(QStringLiteral("document")); }

private:
    QString file_;
};

QByteArray hashOf(const Datenbestand& daten) {
    return QCryptographicHash::hash(serializeDatenbestand(daten), QCryptographicHash::Sha1).toHex();
}

int openingRounds(int argc, char** argv, const QString& a, const QString& b) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TellerwerkApplication app(argc, argv);
    std::unique_ptr<TMainForm> form;
    QByteArray base;
    QString file;
    const auto prepare = [&] {
        const QString workingCopy = workingCopyPath(false);
        Datenbestand own;
        base = "base " + (LoadOptionsFile(own, workingCopy).ok() ? hashOf(own) : QByteArray());
        QFile origin(workingCopy + QStringLiteral(".herkunft"));
        const bool namesA = origin.open(QIODevice::ReadOnly) && QString::fromUtf8(origin.readLine()).trimmed() == a;
        file = namesA ? b : a;
        form = std::make_unique<TMainForm>(std::make_unique<OpeningDialogs>(file), QStringList{}, testing::german());
        form->show();
    };
    return serveRounds(prepare, [&](long write) {
        if (write == 1) {
            say(base);
            say("loaded " + hashOf(form->daten()));
            say("opening " + file.toUtf8());
            widget<QAction>(*form, "ffnen1").trigger();
            say("opened");
            widget<QTabWidget>(*form, "PageControl1").setCurrentIndex(TMainForm::Verkaeufe);
            widget<QCalendarWidget>(*form, "MonthCalendar1").setSelectedDate(saleDay());
            if (!widget<ReportListView>(*form, "ListView3").selectRowWithNr(0))
                fail(QStringLiteral("the opened file has no recipe"));
            return;
        }
        widget<QPushButton>(*form, "VerkaufBtn").click();
        say("sold");
    });
}

} // namespace
} // namespace tw::stress

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "opening") == 0)
        return tw::stress::openingRounds(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "datafile") == 0)
        return tw::stress::writeDataFile(QString::fromLocal8Bit(argv[2]));
    using tw::stress::DocumentRound;
    for (const auto& [name, kind] :
         {std::pair{"saves", DocumentRound::Saves}, std::pair{"closings", DocumentRound::Closings}}) {
        if (argc == 3 && std::strcmp(argv[1], name) == 0)
            return tw::stress::documentRounds(kind, QString::fromLocal8Bit(argv[2]));
    }
    using tw::stress::JournalRound;
    for (const auto& [name, kind] : {std::pair{"sales", JournalRound::Sales}, std::pair{"replay", JournalRound::Replay},
                                     std::pair{"compaction", JournalRound::Compaction}}) {
        if (argc == 2 && std::strcmp(argv[1], name) == 0)
            return tw::stress::journalRounds(argc, argv, kind);
    }
    std::fprintf(stderr, "usage: stress_writer datafile PATH | sales | replay | compaction | saves PATH | "
                         "closings PATH | opening A B\n");
    return 1;
}
