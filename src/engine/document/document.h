// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/betrieb.h"
#include "engine/storage/opendatafile.h"
#include "engine/storage/workingcopy.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

// The business's data as one document: Betrieb, the working copy with its journal, and the data file open for it
// with its saved state and where the data comes from. Every operation it runs goes into the journal before `run`
// returns. It asks nobody: where the user must decide, it reports the choice and is told the answer, and what the
// user must read it reports as notices, in the order they arose.
// The start, the file commands and closing are the window's and need the working copy; a document without it
// changes the one file it read (`readFile`, `writeFile`), as the command-line tool does.
class Document final {
public:
    using Operation = std::function<Change(Betrieb& betrieb)>;

    // With the working copy, as the window works; without it, as the command-line tool changes one data file.
    enum class Storage { WithWorkingCopy, FileOnly };

    // A message for the user: an error, or an information.
    struct Notice {
        enum class Kind { Error, Information };
        Kind kind = Kind::Error;
        QString text;
        bool operator==(const Notice&) const = default;
    };
    // A question for the user: the answer is the index of the button chosen.
    struct Choice {
        QString title;
        QString text;
        QStringList buttons;
        int defaultButton = 0;
    };
    // What a document command did.
    struct Outcome {
        QList<Notice> notices;
        // The command was carried out (not refused, not kept from replacing the data).
        bool done = false;
        // The data were replaced by data read (the group table included).
        bool dataReplaced = false;
        // The data started anew without a file ("Neu", the example business).
        bool startedAnew = false;
        // The data file newly open, as opened (for the list of recent files); empty for none.
        QString fileOpened;
    };
    // What an operation reported, and the message of a failed journal write, if any.
    struct Ran {
        Change change;
        QString failure;
    };
    // How an operation's change is written: at once, or, while the working copy is written whole, with the next
    // operation's write (for a field changed letter by letter).
    enum class Writing { AtOnce, AppendOnly };

    explicit Document(Storage storage = Storage::WithWorkingCopy);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Datenbestand& daten() const { return betrieb_.daten(); }
    Betrieb& betrieb() { return betrieb_; }
    const UndoHistory& history() const { return betrieb_.history(); }
    // The full path of the open data file; empty when the data belong to no file.
    QString fileName() const;
    bool isOpenFile(const QString& path) const;
    // Why the working copy is not written, for as long as the document lives; empty while it is.
    QString readOnlyReason() const;

    // Runs the operation on the data; a change is appended to the journal. A refused one changes nothing.
    Ran run(const Operation& operation, Writing writing = Writing::AtOnce);

    // The start: reads the working copy and replays its journal on it.
    Outcome recover();
    // The data file named at start is read; when the working copy holds changes that it lacks, the user chooses
    // between them (0) and the file (1); `openAtStart` is told the answer, if there was a choice, and opens it.
    std::optional<Choice> prepareStart(const QString& path);
    Outcome openAtStart(int answer = 1);
    // A start without a data file: changes the replayed journal held go on as unsaved changes to the file the origin
    // names (opened as a start with it does, without a question), and the user reads that they were recovered.
    Outcome resumeUnsaved();

    // "Neu": no ingredients and no recipes, and no file.
    Outcome startNew();
    // Reads a data file; one that does not exist yet is taken as the file's name all the same.
    Outcome open(const QString& path);
    // A copy of the example business in `path`, belonging to no file.
    Outcome openExample(const QString& path);

    // Why the open file may not be written now (an error to show), or the question whether to overwrite a change
    // made by another program (0 overwrites); `closing` when the window closes.
    struct SaveCheck {
        QString refusal;
        std::optional<Choice> question;
    };
    SaveCheck checkSave(bool closing);
    Outcome save();
    // Saves under another name than the open file's, replacing what is there.
    Outcome saveAs(const QString& path);

    // The working copy is written whole as the document closes, unless it holds the data already. When that fails and
    // nothing else holds the data, the user chooses whether to close all the same (0).
    std::optional<Choice> close();

    // Waits until the working copy that opening a file writes in the background is on disk. Every command that
    // writes waits for it first; the first one that writes reports its failure.
    void awaitWorkingCopy();

    // Without a working copy: reads the data file at `path` as the one to change; the caller holds its lock.
    FileResult readFile(const QString& path);
    // Without a working copy: writes the data into the file read.
    FileResult writeFile();

private:
    struct Start;

    // Appends the operations done since the last call to the journal; returns the message of a failure.
    QString appendToJournal();
    // The failure of the working copy written in the background, once it is written; empty for none.
    QString copyFailure();
    void reportCopyFailure(Outcome& outcome);
    // The data start anew: the working copy is rewritten with them and the journal restarted; as a copy of the file
    // `read` when the data are that file's as read.
    void workingCopyStartsAnew(Outcome& outcome, const std::optional<WrittenFile>& read = std::nullopt);
    void noteBaseRecipeCycle(Outcome& outcome) const;
    std::unique_ptr<OpenDataFile> dataFile(const QString& path) const;
    void openRead(std::unique_ptr<OpenDataFile> file, const FileResult& result, Datenbestand& gelesen,
                  bool changesInFile, Outcome& outcome);
    QString recoveryQuestion(const QString& path) const;
    void restoreChanges(std::unique_ptr<OpenDataFile> startFile, Outcome& outcome);
    bool unsavedChangesKept(bool changesInFile, Outcome& outcome);
    bool savedInOpenFile() const;
    void dataSaved(Outcome& outcome);
    // The origin names the open data file as holding the data.
    void originSaved(Outcome& outcome);
    bool openFileHoldsData() const;

    Betrieb betrieb_;
    std::unique_ptr<WorkingCopy> workingCopy_;
    std::unique_ptr<OpenDataFile> openFile_;
    // Where the data come from, as the working copy records it with each write.
    WorkingCopy::Origin origin_;
    // Whether the working copy holds the data as of its last change (not data replaced since and not written).
    bool workingCopyCurrent_ = true;
    // The failure of the working copy written in the background, until a command reports it.
    QString unreportedCopyFailure_;
    std::unique_ptr<Start> start_;
};

} // namespace tw
