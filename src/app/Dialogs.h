#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace tw {

// Every modal question of the program goes through this interface, so that tests can answer it.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A question with the buttons Yes, No and Cancel and the error icon.
    virtual Answer question(QWidget* parent, const QString& title, const QString& text) = 0;
    // A message with the information icon and no title of its own.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // A message with the error icon and an OK button; an empty title gives a box without a title of its own.
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;

    // The file dialogs of the document commands; an empty text when the user cancels. The open dialog also
    // accepts the name of a file that does not exist, the save dialog replaces a file without asking.
    virtual QString openFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) = 0;

    // The platform's printer set-up; true when the user confirmed the choice, which `printer` then holds.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;

    // Shows one of the program's own dialogs modally and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog& dialog) = 0;
};

// The real message boxes and dialogs of the platform.
class QtDialogs final : public Dialogs {
public:
    Answer question(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    int exec(QDialog& dialog) override;
};

} // namespace tw
