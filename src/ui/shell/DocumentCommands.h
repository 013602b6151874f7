// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/document/document.h"
#include "ui/kit/PageContext.h"

#include <QString>

#include <functional>

class QMenu;

namespace tw {

// The commands of the menu "Datei" that work on the document as a whole: they ask the user what the window
// asks before them and what the document reports it needs decided, show the document's notices, and hand what it
// did to the window to show.
class DocumentCommands final {
public:
    // `shows` makes the window show what a command did to the data and the file.
    DocumentCommands(Document& document, const PageContext& context,
                     std::function<void(const Document::Outcome&)> shows);

    // The start: the working copy with its journal replayed; then `startFile`, the data file named, or without one
    // the unsaved changes the journal held, with the file they belong to.
    void recover();
    void openAtStart(const QString& startFile);
    void resumeUnsaved();

    void startNew();
    void open();
    // The menu "Zuletzt geöffnet": the recent files, each opening its file.
    void fillRecentMenu(QMenu& recentMenu);
    void openRecent(const QString& path);
    // True when the example business was opened.
    bool openExample();
    void save();
    void saveAs();
    // Saves the open file, if any, and the working copy as the window closes; false when the user keeps it open.
    bool close();

private:
    bool confirm(const QString& title, const QString& text);
    bool confirmReplacing(const QString& what);
    int ask(const Document::Choice& choice);
    // Shows the notices of a command and then what it did.
    void show(const Document::Outcome& outcome);
    void openFile(const QString& path);
    // Writes the open data file unless the document refuses or the user keeps another program's change; false
    // when it was not written.
    bool saveOpenFile(bool closing);

    Document& document_;
    const PageContext& context_;
    std::function<void(const Document::Outcome&)> shows_;
};

} // namespace tw
