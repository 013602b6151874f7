// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

namespace tw {

// Every modal question of the program goes through this interface, so that tests can answer it: message boxes,
// the file dialogs, the printer set-up and the program's own dialogs.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { Information, Question, Error };

    // What a file dialog offers: a name filter such as "Tellerwerk Datei (*.zat)", the suffix added to a name
    // without one, whether a save dialog asks before it replaces a file, the file (folder and name) it shows
    // first, and its title; without them the platform chooses.
    struct FileDialog {
        QString filter;
        QString defaultSuffix;
        bool confirmOverwrite = false;
        QString initialPath = {};
        QString title = {};
        bool operator==(const FileDialog&) const = default;
    };

    virtual ~Dialogs() = default;

    // A question with the buttons Yes, No and Cancel, of which `preset` is the default that Enter presses. An empty
    // title gives a box without a title of its own.
    virtual Answer question(QWidget* parent, Icon icon, const QString& title, const QString& text, Answer preset) = 0;
    // A question with buttons of its own captions; returns the index of the button chosen. The button `safe` is
    // the default and what Esc chooses.
    virtual int choose(QWidget* parent, Icon icon, const QString& title, const QString& text,
                       const QStringList& buttons, int safe) = 0;
    // A message with an OK button. An empty title gives a box without a title of its own.
    virtual void message(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;

    // The file dialogs; an empty text when the user cancels. The open dialog also accepts the name of a file that
    // does not exist.
    virtual QString openFileName(QWidget* parent, const FileDialog& dialog) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialog& dialog) = 0;

    // The printer set-up (PrinterSetupDialog); true when the user confirmed the choice, which `printer` then holds.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;

    // Shows one of the program's own dialogs modally and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog& dialog) = 0;

    // Opens a file in the program the desktop shows it with (the handbook in the web browser); false when none
    // could be started.
    virtual bool showDocument(const QString& path) = 0;

    // A question that deletes something: only Yes deletes, and "Nein" is the default, so that Enter keeps it.
    bool confirmDeletion(QWidget* parent, const QString& title, const QString& text) {
        return question(parent, Icon::Question, title, text, Answer::No) == Answer::Yes;
    }

    // The messages of the program, by kind.
    void information(QWidget* parent, const QString& text) { message(parent, Icon::Information, {}, text); }
    void error(QWidget* parent, const QString& title, const QString& text) {
        message(parent, Icon::Error, title, text);
    }
};

// The real message boxes and dialogs of the platform.
class QtDialogs final : public Dialogs {
public:
    Answer question(QWidget* parent, Icon icon, const QString& title, const QString& text, Answer preset) override;
    int choose(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
               int safe) override;
    void message(QWidget* parent, Icon icon, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const FileDialog& dialog) override;
    QString saveFileName(QWidget* parent, const FileDialog& dialog) override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    int exec(QDialog& dialog) override;
    bool showDocument(const QString& path) override;
};

} // namespace tw
