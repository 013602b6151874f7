// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/document/document.h"

#include "engine/business/operationjournal.h"
#include "engine/costing/baserecipecosts.h"
#include "engine/storage/datafile.h"
#include "engine/storage/fileidentity.h"
#include "engine/storage/programfiles.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace tw {

namespace {

Document::Notice error(const QString& text) {
    return {Document::Notice::Kind::Error, text};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// The data file named at start, read while the user decides about the changes the working copy holds.
struct Document::Start {
    std::unique_ptr<OpenDataFile> file;
    FileResult result;
    Datenbestand gelesen;
    bool changesInFile = false;
    // Whether the user was asked.
    bool asked = false;
};

Document::Document(Storage storage)
    : workingCopy_(storage == Storage::WithWorkingCopy ? std::make_unique<WorkingCopy>() : nullptr) {}

Document::~Document() = default;

QString Document::fileName() const {
    return openFile_ ? QFileInfo(openFile_->path()).absoluteFilePath() : QString();
}

bool Document::isOpenFile(const QString& path) const {
    return openFile_ && isSameFile(path, openFile_->path());
}

QString Document::readOnlyReason() const {
    return workingCopy_ ? workingCopy_->readOnlyReason() : QString();
}

// A failure of the working copy written in the background waits for the first operation that writes, so that a
// field changed letter by letter, which is not written while the journal does not follow, never hides it.
Document::Ran Document::run(const Operation& operation, Writing writing) {
    awaitWorkingCopy();
    const Change change = operation(betrieb_);
    if (change.refused() || change.parts == 0 || !workingCopy_)
        return {change, {}};
    if (writing == Writing::AppendOnly && !workingCopy_->journaling())
        return {change, {}};
    origin_.unsaved = true;
    const QString copy = copyFailure();
    const QString failure = appendToJournal();
    return {change, copy.isEmpty() || failure.isEmpty() ? copy + failure : copy + QStringLiteral("\n\n") + failure};
}

void Document::awaitWorkingCopy() {
    if (!workingCopy_)
        return;
    const std::optional<QString> copied = workingCopy_->awaitCopy(betrieb_.daten());
    if (!copied)
        return;
    workingCopyCurrent_ = copied->isEmpty();
    unreportedCopyFailure_ = *copied;
}

QString Document::copyFailure() {
    awaitWorkingCopy();
    return std::exchange(unreportedCopyFailure_, {});
}

void Document::reportCopyFailure(Outcome& outcome) {
    const QString failure = copyFailure();
    if (!failure.isEmpty())
        outcome.notices << error(failure);
}

QString Document::appendToJournal() {
    const QString failure = workingCopy_->record(betrieb_.daten(), origin_, betrieb_.takeJournalEntries());
    workingCopyCurrent_ = true;
    return failure;
}

void Document::workingCopyStartsAnew(Outcome& outcome, const std::optional<WrittenFile>& read) {
    const QString failure =
        read ? workingCopy_->copyInBackground(*read, origin_) : workingCopy_->save(betrieb_.daten(), origin_);
    workingCopyCurrent_ = failure.isEmpty();
    if (!failure.isEmpty())
        outcome.notices << error(failure);
}

// The working copy, and the changes its journal holds replayed on it, as they were made.
Document::Outcome Document::recover() {
    Outcome outcome;
    Datenbestand gelesen;
    const WorkingCopy::Loaded loaded = workingCopy_->load(gelesen);
    QString message = loaded.message;
    if (loaded.replaced) {
        betrieb_.replaceWith(gelesen);
        const qsizetype replayed = replayJournal(betrieb_, loaded.entries);
        outcome.dataReplaced = true;
        if (replayed < loaded.entries.size()) {
            const QString stopped = workingCopy_->replayStopped(replayed, betrieb_.daten(), workingCopy_->origin());
            message += (message.isEmpty() ? QString() : QStringLiteral("\n\n")) + stopped;
        }
    }
    // Changes the working copy holds are this document's to offer back only when no other window works on them.
    if (loaded.replaced && workingCopy_->writable())
        origin_ = workingCopy_->origin();
    if (!message.isEmpty())
        outcome.notices << error(message);
    if (loaded.replaced)
        noteBaseRecipeCycle(outcome);
    outcome.done = true;
    return outcome;
}

// Data whose base recipes use each other in a cycle is taken, its cycle's lines counting nothing; one notice says so.
void Document::noteBaseRecipeCycle(Outcome& outcome) const {
    if (const QString cycle = baseRecipeCycleNotice(betrieb_.daten()); !cycle.isEmpty())
        outcome.notices << Notice{Notice::Kind::Information, cycle};
}

// The working copy's own lock covers it when it is opened as a data file, as long as this document writes it;
// otherwise the file takes the lock as any other, which keeps it out as well.
std::unique_ptr<OpenDataFile> Document::dataFile(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return std::make_unique<OpenDataFile>(absolute,
                                          !workingCopy_->writable() || !isSameFile(absolute, workingCopy_->path()));
}

// A file that does not exist is taken as the file's name all the same, so that saving creates it; a file that
// exists but cannot be read keeps the data and the previous name, so that closing does not overwrite it.
Document::Outcome Document::open(const QString& path) {
    Outcome outcome;
    reportCopyFailure(outcome);
    std::unique_ptr<OpenDataFile> file = dataFile(path);
    Datenbestand gelesen;
    const FileResult result = file->load(gelesen);
    openRead(std::move(file), result, gelesen, savedInOpenFile(), outcome);
    return outcome;
}

void Document::openRead(std::unique_ptr<OpenDataFile> file, const FileResult& result, Datenbestand& gelesen,
                        bool changesInFile, Outcome& outcome) {
    if (result.ok()) {
        if (!unsavedChangesKept(changesInFile, outcome))
            return;
        betrieb_.replaceWith(gelesen);
        outcome.dataReplaced = true;
        noteBaseRecipeCycle(outcome);
        origin_ = {file->path(), false};
        workingCopyStartsAnew(outcome, file->read());
    } else if (QFileInfo::exists(file->path())) {
        outcome.notices << error(
            result.message.isEmpty()
                ? QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(shown(file->path()))
                : result.message);
        return;
    } else {
        betrieb_.markUnsaved();
    }
    outcome.fileOpened = file->path();
    openFile_ = std::move(file);
    outcome.done = true;
}

// When the working copy holds changes that the file lacks (the program ended without saving them, as in a crash),
// the user chooses between them and the file, whatever file the origin names and whether or not it could record
// them as unsaved; "Verwerfen" sets the journal's changes aside first. A file that holds exactly the data the
// working copy gave loses nothing and opens without a question.
std::optional<Document::Choice> Document::prepareStart(const QString& path) {
    start_ = std::make_unique<Start>();
    start_->file = dataFile(path);
    start_->result = start_->file->load(start_->gelesen);
    const bool changesHeld = workingCopy_->writable() && (workingCopy_->holdsChanges() || origin_.unsaved);
    start_->changesInFile = changesHeld && start_->result.ok() &&
                            serializeDatenbestand(start_->gelesen) == serializeDatenbestand(betrieb_.daten());
    start_->asked = changesHeld && start_->result.ok() && !start_->changesInFile;
    if (!start_->asked)
        return std::nullopt;
    return Choice{QStringLiteral("Arbeitskopie"),
                  recoveryQuestion(path),
                  {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")},
                  0};
}

Document::Outcome Document::openAtStart(int answer) {
    Outcome outcome;
    const std::unique_ptr<Start> start = std::move(start_);
    if (start->asked && answer == 0)
        restoreChanges(std::move(start->file), outcome);
    else
        openRead(std::move(start->file), start->result, start->gelesen, start->changesInFile, outcome);
    return outcome;
}

Document::Outcome Document::resumeUnsaved() {
    Outcome outcome;
    outcome.done = true;
    if (!workingCopy_->writable() || !workingCopy_->holdsChanges())
        return outcome;
    if (origin_.file.isEmpty()) {
        outcome.notices << Notice{Notice::Kind::Information,
                                  QStringLiteral("Die Arbeitskopie enthielt Änderungen, die in keiner Datei "
                                                 "gespeichert waren; sie wurden wiederhergestellt.")};
        return outcome;
    }
    const QString file = origin_.file;
    const bool restoring = prepareStart(file).has_value();
    outcome = openAtStart(restoring ? 0 : 1);
    if (restoring)
        outcome.notices << Notice{Notice::Kind::Information,
                                  QStringLiteral("Die Arbeitskopie enthielt Änderungen an „%1“, die nicht gespeichert "
                                                 "waren; sie wurden wiederhergestellt. „Speichern“ schreibt sie in "
                                                 "die Datei.")
                                      .arg(shown(file))};
    return outcome;
}

QString Document::recoveryQuestion(const QString& path) const {
    const QString shownPath = shown(QFileInfo(path).absoluteFilePath());
    if (origin_.file.isEmpty())
        return QStringLiteral("Die Arbeitskopie enthält Änderungen, die in keiner Datei gespeichert wurden. "
                              "„Wiederherstellen“ arbeitet mit ihnen weiter, „Verwerfen“ öffnet „%1“.")
            .arg(shownPath);
    if (isSameFile(origin_.file, path))
        return QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden.")
            .arg(shownPath);
    return QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden. "
                          "„Wiederherstellen“ arbeitet mit ihnen an „%1“ weiter, „Verwerfen“ öffnet „%2“.")
        .arg(shown(origin_.file), shownPath);
}

// Goes on with the data the working copy holds, as changes to the data file they came from, if any.
void Document::restoreChanges(std::unique_ptr<OpenDataFile> startFile, Outcome& outcome) {
    betrieb_.markUnsaved();
    origin_.unsaved = true;
    outcome.done = true;
    if (origin_.file.isEmpty())
        return;
    std::unique_ptr<OpenDataFile> file =
        isSameFile(origin_.file, startFile->path()) ? std::move(startFile) : dataFile(origin_.file);
    file->adopt();
    outcome.fileOpened = file->path();
    openFile_ = std::move(file);
}

// Before the data start anew without the changes the journal holds, these are renamed aside unless a data file
// holds them (`changesInFile`), so that whoever needs them finds them; false, with the error, when they could not
// be, and then nothing may start anew.
bool Document::unsavedChangesKept(bool changesInFile, Outcome& outcome) {
    if (!workingCopy_->holdsChanges() || changesInFile)
        return true;
    const QString kept = workingCopy_->setChangesAside();
    if (kept.isEmpty()) {
        outcome.notices << error(QStringLiteral("Das Journal „%1“ mit den ungespeicherten Änderungen konnte nicht "
                                                "beiseitegelegt werden; die Daten wurden nicht ersetzt.")
                                     .arg(shown(workingCopy_->journalPath())));
        return false;
    }
    outcome.notices << Notice{
        Notice::Kind::Information,
        QStringLiteral("Die ungespeicherten Änderungen wurden als „%1“ aufbewahrt.").arg(shown(kept))};
    return true;
}

// Whether the open data file holds the data, and so the journal's changes: the history is at its saved mark.
bool Document::savedInOpenFile() const {
    return openFile_ && betrieb_.history().isSaved();
}

Document::Outcome Document::startNew() {
    Outcome outcome;
    reportCopyFailure(outcome);
    if (!unsavedChangesKept(savedInOpenFile(), outcome))
        return outcome;
    betrieb_.clear();
    origin_ = {};
    workingCopyStartsAnew(outcome);
    openFile_.reset();
    outcome.startedAnew = true;
    outcome.done = true;
    return outcome;
}

Document::Outcome Document::openExample(const QString& path) {
    Outcome outcome;
    reportCopyFailure(outcome);
    OpenDataFile example(path, false);
    Datenbestand gelesen;
    const FileResult result = example.load(gelesen);
    if (!result.ok()) {
        outcome.notices << error(result.message);
        return outcome;
    }
    if (!unsavedChangesKept(savedInOpenFile(), outcome))
        return outcome;
    betrieb_.replaceWith(gelesen);
    outcome.dataReplaced = true;
    origin_ = {};
    workingCopyStartsAnew(outcome, example.read());
    openFile_.reset();
    outcome.startedAnew = true;
    outcome.done = true;
    return outcome;
}

// The open data file is not written while another window holds it or the user keeps a change made by another
// program.
Document::SaveCheck Document::checkSave(bool closing) {
    if (openFileHoldsData())
        return {};
    const QString keptOut = openFile_->keptOut();
    if (!keptOut.isEmpty())
        return {keptOut + QStringLiteral("; sie wurde nicht gespeichert. Ihre Änderungen sichern Sie mit "
                                         "„Speichern unter...“."),
                std::nullopt};
    if (!openFile_->changedElsewhere())
        return {};
    QString changed = QStringLiteral("„%1“ wurde inzwischen von einem anderen Programm geändert. Überschreiben Sie "
                                     "die Datei, gehen diese Änderungen verloren.")
                          .arg(shown(openFile_->path()));
    if (closing)
        changed += QStringLiteral(" Sonst bleiben die Daten dieses Fensters nur in der Arbeitskopie.");
    const QString keep = closing ? QStringLiteral("Nur in der Arbeitskopie") : QStringLiteral("Abbrechen");
    return {{}, Choice{QStringLiteral("Speichern"), changed, {QStringLiteral("Überschreiben"), keep}, 1}};
}

// A file that holds the data already is not written again; the origin record still learns that it holds them.
Document::Outcome Document::save() {
    Outcome outcome;
    reportCopyFailure(outcome);
    if (openFileHoldsData()) {
        originSaved(outcome);
        outcome.done = true;
        return outcome;
    }
    const FileResult result = openFile_->save(betrieb_.daten());
    if (!result.ok()) {
        outcome.notices << error(result.message);
        return outcome;
    }
    dataSaved(outcome);
    outcome.done = true;
    return outcome;
}

// Another window's lock keeps the file from being replaced; a file that holds or guards the data is refused.
Document::Outcome Document::saveAs(const QString& path) {
    Outcome outcome;
    reportCopyFailure(outcome);
    const QString refusal = saveRefusal(path, fileName());
    if (!refusal.isEmpty()) {
        outcome.notices << error(refusal);
        return outcome;
    }
    std::unique_ptr<OpenDataFile> file = dataFile(path);
    const QString keptOut = file->keptOut();
    if (!keptOut.isEmpty()) {
        outcome.notices << error(keptOut + QStringLiteral("; sie wurde nicht überschrieben."));
        return outcome;
    }
    const FileResult result = file->save(betrieb_.daten());
    if (!result.ok())
        betrieb_.markUnsaved();
    outcome.fileOpened = file->path();
    openFile_ = std::move(file);
    if (!result.ok()) {
        outcome.notices << error(result.message);
        return outcome;
    }
    dataSaved(outcome);
    outcome.done = true;
    return outcome;
}

// The open data file holds the data in memory now, and so all that the working copy holds.
void Document::dataSaved(Outcome& outcome) {
    originSaved(outcome);
    betrieb_.markSaved();
}

void Document::originSaved(Outcome& outcome) {
    origin_ = {openFile_->path(), false};
    const QString failure = workingCopyCurrent_ ? workingCopy_->savedTo(openFile_->path()) : QString();
    if (!failure.isEmpty())
        outcome.notices << error(failure);
}

// The history is at its saved mark and the file on disk is the one read or saved here: it holds the data.
bool Document::openFileHoldsData() const {
    return savedInOpenFile() && openFile_->unchangedOnDisk();
}

// The working copy is rewritten whole and the journal started anew, unless the working copy holds the data already
// and its journal is empty; a data file that closing just saved is copied rather than written again. When the
// rewrite fails but the journal holds every change, nothing is lost either: the next start replays it. A journal of
// entries is never left at closing, even where they undo each other. A failed write of the working copy in the
// background needs no word of its own: closing writes it whole again, and says so when that fails too.
std::optional<Document::Choice> Document::close() {
    copyFailure();
    const bool held = appendToJournal().isEmpty() && workingCopy_->current();
    if (held && workingCopy_->holdsAsIs(origin_))
        return std::nullopt;
    const std::optional<WrittenFile> same = savedInOpenFile() ? openFile_->written() : std::nullopt;
    const QString failure = workingCopy_->save(betrieb_.daten(), origin_, same);
    workingCopyCurrent_ = true;
    if (failure.isEmpty() || held || savedInOpenFile())
        return std::nullopt;
    return Choice{QStringLiteral("Beenden"),
                  QStringLiteral("Die Arbeitskopie konnte nicht geschrieben werden: %1 Trotzdem beenden?").arg(failure),
                  {QStringLiteral("Beenden"), QStringLiteral("Abbrechen")},
                  1};
}

FileResult Document::readFile(const QString& path) {
    auto file = std::make_unique<OpenDataFile>(path, false);
    Datenbestand gelesen;
    const FileResult result = file->load(gelesen);
    if (!result.ok())
        return result;
    betrieb_.replaceWith(gelesen);
    openFile_ = std::move(file);
    return result;
}

FileResult Document::writeFile() {
    return SaveOptionsFile(betrieb_.daten(), openFile_->path());
}

} // namespace tw
