// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/datafiles.h"

#include "cli/clierror.h"
#include "engine/document/document.h"
#include "engine/storage/datafile.h"
#include "engine/storage/fileidentity.h"
#include "engine/storage/filelock.h"
#include "engine/storage/filereading.h"
#include "engine/storage/journal.h"
#include "engine/storage/programfiles.h"

#include <QDir>

#include <new>
#include <utility>

namespace tw::cli {

namespace {

// For messages only; the file functions get the path as it was given.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// How long a command waits for another one that changes the same file.
constexpr std::chrono::seconds lockWait(10);

// The window's working copy holds only what it had when the window last closed; the changes since are in the
// journal beside it. Changed without them, it would lose them: the next window sets a journal of other data aside.
// The journal lies beside the file the path finally names, also when the path is a link to it.
void refuseJournaledWorkingCopy(const QString& path) {
    const QString journal = resolvedFilePath(path) + QStringLiteral(".journal");
    const FileBytes bytes = readRegularFile(journal);
    if (bytes.result.status == FileResult::Status::NotOpened)
        return;
    // A journal that cannot be read, or is damaged, may hold changes all the same.
    const JournalContents contents = parseJournal(bytes.bytes);
    if (bytes.result.ok() && contents.entries.isEmpty() && contents.status != JournalContents::Status::Damaged)
        return;
    throw CliError{QStringLiteral("Die Arbeitskopie „%1“ hat Änderungen im Journal „%2“, die noch nicht in ihr stehen; "
                                  "sie wurde nicht geändert. Starten und schließen Sie Tellerwerk einmal, dann stehen "
                                  "sie in der Arbeitskopie.")
                       .arg(shown(path), shown(journal))};
}

} // namespace

QByteArray readInputFile(const QString& path) {
    FileBytes file = readRegularFile(path);
    switch (file.result.status) {
    case FileResult::Status::Ok:
        // A member of a local object is not moved by a plain return, hence the explicit move.
        return std::move(file.bytes);
    case FileResult::Status::NotOpened:
        throw CliError{QStringLiteral("Konnte die Datei nicht öffnen.")};
    case FileResult::Status::OutOfMemory:
        throw std::bad_alloc();
    case FileResult::Status::Damaged:
    case FileResult::Status::Failed:
        // Both cases leave the switch for the throw below, which passes on the message that came
        // with the result.
        break;
    }
    throw CliError{file.result.message};
}

namespace {

// Says why a data file could not be read, in the words of the command-line tool.
void expectRead(const FileResult& result, const QString& path) {
    switch (result.status) {
    case FileResult::Status::Ok:
        return;
    case FileResult::Status::NotOpened:
        throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.").arg(shown(path))};
    case FileResult::Status::Damaged:
        throw CliError{
            QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden; sie ist unvollständig oder beschädigt.")
                .arg(shown(path))};
    case FileResult::Status::Failed:
        throw CliError{result.message};
    case FileResult::Status::OutOfMemory:
        throw std::bad_alloc();
    }
}

} // namespace

void loadDataFile(Datenbestand& daten, const QString& path) {
    expectRead(LoadOptionsFile(daten, path), path);
}

// A document of the one data file, without a working copy; the command holds the file's lock throughout.
void changeDataFile(const QString& path, const std::function<Change(Betrieb&)>& change) {
    const FileLock lock(path, LockHolder::CommandLine, lockWait);
    if (!lock.held())
        throw CliError{lock.keptOutText(path) + QStringLiteral("; sie wurde nicht geändert.")};
    refuseJournaledWorkingCopy(path);
    Document document(Document::Storage::FileOnly);
    expectRead(document.readFile(path), path);
    const Change changed = document.run(change).change;
    if (changed.outOfMemory)
        throw std::bad_alloc();
    if (changed.refused())
        throw CliError{changed.refusal};
    const FileResult saved = document.writeFile();
    if (!saved.ok())
        throw CliError{saved.message};
}

void expectOtherThanDataFile(const QString& output, const QString& dataPath) {
    const QString refusal = outputRefusal(output, dataPath);
    if (!refusal.isEmpty())
        throw CliError{refusal};
}

} // namespace tw::cli
