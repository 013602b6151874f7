// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DocumentCommands.h"

#include "ui/shell/ProgramSettings.h"
#include "ui/shell/ShippedFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <utility>

namespace tw {

namespace {

// Runs the document commands of the window: it asks the user where data could be lost, calls the
// document and passes the outcome to show(). There the notices appear first, then an opened file
// joins the recent files, and last the window is told through the callback. Questions the document
// itself raises come back as a Choice, are put to the user by ask() and are answered with the
// index of a button. Saving under the open file's name runs through saveOpenFile(), whether it
// starts from save(), saveAs() or close().
const Dialogs::FileDialog dataFileDialog{QStringLiteral("Tellerwerk Datei (*.zat)"), QStringLiteral("zat")};

} // namespace

// The document and the context are kept as references, so both must outlive this object.
DocumentCommands::DocumentCommands(Document& document, const PageContext& context,
                                   std::function<void(const Document::Outcome&)> shows)
    : document_(document), context_(context), shows_(std::move(shows)) {}

bool DocumentCommands::confirm(const QString& title, const QString& text) {
    return context_.dialogs.question(context_.window, Dialogs::Icon::Error, title, text, Dialogs::Answer::Yes) ==
           Dialogs::Answer::Yes;
}

// The text given is set in after "beim Öffnen", so it has to be in the genitive, as "einer anderen
// Datei" is.
bool DocumentCommands::confirmReplacing(const QString& what) {
    return confirm(QStringLiteral("Datei Öffnen"),
                   QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                                  "Öffnen %1 verloren! Trotzdem öffnen?")
                       .arg(what));
}

int DocumentCommands::ask(const Document::Choice& choice) {
    return context_.dialogs.choose(context_.window, Dialogs::Icon::Question, choice.title, choice.text, choice.buttons,
                                   choice.defaultButton);
}

void DocumentCommands::show(const Document::Outcome& outcome) {
    for (const Document::Notice& notice : outcome.notices) {
        if (notice.kind == Document::Notice::Kind::Error)
            context_.showError(notice.text);
        else
            context_.dialogs.message(context_.window, Dialogs::Icon::Information, {}, notice.text);
    }
    // An empty fileOpened means that the command opened no file for the list of recent files.
    if (!outcome.fileOpened.isEmpty())
        ProgramSettings().addRecentFile(outcome.fileOpened);
    shows_(outcome);
}

void DocumentCommands::recover() {
    show(document_.recover());
}

// The document first says whether the start needs a decision, and only then is anything opened.
// Without a question it is given 1, as if the second button had been chosen.
void DocumentCommands::openAtStart(const QString& startFile) {
    const std::optional<Document::Choice> choice = document_.prepareStart(startFile);
    show(document_.openAtStart(choice ? ask(*choice) : 1));
}

void DocumentCommands::resumeUnsaved() {
    show(document_.resumeUnsaved());
}

void DocumentCommands::startNew() {
    if (confirm(QStringLiteral("Neue Datei"),
                QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese nun "
                               "verloren! Trotzdem neue Datei anfangen?")))
        show(document_.startNew());
}

void DocumentCommands::open() {
    // Consent comes before the choice of a file; cancelling the file dialog afterwards yields an
    // empty path and leaves the data as they are.
    if (!confirmReplacing(QStringLiteral("einer anderen Datei")))
        return;
    const QString path = context_.dialogs.openFileName(context_.window, dataFileDialog);
    if (!path.isEmpty())
        openFile(path);
}

void DocumentCommands::openFile(const QString& path) {
    show(document_.open(path));
}

void DocumentCommands::openRecent(const QString& path) {
    // Tested before the question, so that nobody agrees to give up unsaved data for a file that is
    // gone. The stale entry leaves the list at the same time.
    if (!QFileInfo::exists(path)) {
        ProgramSettings().removeRecentFile(path);
        context_.showError(QStringLiteral("Die Datei „%1“ gibt es nicht mehr.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (confirmReplacing(QStringLiteral("einer anderen Datei")))
        openFile(path);
}

void DocumentCommands::fillRecentMenu(QMenu& recentMenu) {
    recentMenu.clear();
    const QStringList files = ProgramSettings().recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        // A single "&" in a menu text marks the access key and would vanish from the name;
        // "A&B.zat" has to be passed as "A&&B.zat".
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is inserted last, so a "%1" or "%2" within a file name is not taken for a place
        // to fill.
        QAction* entry = recentMenu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        // The entry keeps its own copy of the path, since the list ends with this method. It is
        // the stored path, not the one altered for display.
        QObject::connect(entry, &QAction::triggered, context_.window,
                         context_.command([this, file = files[i]] { openRecent(file); }));
    }
    if (files.isEmpty())
        recentMenu.addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

bool DocumentCommands::openExample() {
    const QString file = exampleBusinessFile();
    if (file.isEmpty()) {
        context_.showError(
            QStringLiteral("Der Beispielbetrieb wurde nicht gefunden; er wird mit dem Programm installiert."));
        return false;
    }
    if (!confirm(QStringLiteral("Beispielbetrieb öffnen"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                                "Öffnen des Beispielbetriebs verloren! Trotzdem öffnen?")))
        return false;
    // The outcome is kept because its notices must be shown before the caller learns whether the
    // example was opened.
    const Document::Outcome outcome = document_.openExample(file);
    show(outcome);
    return outcome.done;
}

void DocumentCommands::save() {
    if (document_.fileName().isEmpty())
        saveAs();
    else
        saveOpenFile(false);
}

// Has the document check first and writes only if there is no refusal and the user picks button 0
// in answer to a question, if there is one.
bool DocumentCommands::saveOpenFile(bool closing) {
    const Document::SaveCheck check = document_.checkSave(closing);
    if (!check.refusal.isEmpty()) {
        context_.showError(check.refusal);
        return false;
    }
    if (check.question && ask(*check.question) != 0)
        return false;
    const Document::Outcome outcome = document_.save();
    show(outcome);
    return outcome.done;
}

// Saving under the open file's own name is saving it.
void DocumentCommands::saveAs() {
    const QString path = context_.dialogs.saveFileName(context_.window, dataFileDialog);
    if (path.isEmpty())
        return;
    // Taking the open file through saveOpenFile() keeps the check in force; picking its name in
    // the dialog is no way round the question.
    if (document_.isOpenFile(path))
        saveOpenFile(false);
    else
        show(document_.saveAs(path));
}

// Closing saves the open data file, if any, and then the working copy, without asking, unless another program
// changed the file in the meantime: then the user chooses. When the working copy cannot be written and the open
// file does not hold the data either, the user chooses whether to close all the same.
bool DocumentCommands::close() {
    // A save that fails or is declined does not end the closing: the working copy is still to be
    // written, and the document decides after that whether a question is left.
    if (!document_.fileName().isEmpty())
        saveOpenFile(true);
    const std::optional<Document::Choice> choice = document_.close();
    return !choice || ask(*choice) == 0;
}

} // namespace tw
