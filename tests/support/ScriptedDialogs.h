// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/Dialogs.h"

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace tw::testing {

// Answers the program's modal questions from a script and records what was asked.
class ScriptedDialogs final : public Dialogs {
public:
    struct Message {
        Icon icon = Icon::Error;
        QString title;
        QString text;
        bool operator==(const Message&) const = default;
    };

    struct Choice {
        Message message;
        QStringList buttons;
        int safe = 0;
    };

    QList<Answer> answers; // the next answers to questions
    QList<int> choices;    // the next buttons chosen in questions with buttons of their own
    QStringList fileNames; // the next names chosen in a file dialog; an empty name cancels
    bool printerAccepted = true;
    QString printerOutputFile; // the file a printer chosen in the set-up prints into

    QList<Message> questions;
    QList<Answer> questionDefaults; // the default button of each question
    QList<Choice> choicesAsked;
    QList<Message> messages;
    QList<FileDialog> openDialogs;
    QList<FileDialog> saveDialogs;
    QList<QPrinter*> printerSetups;
    QStringList shownDialogs; // window titles
    QStringList shownDocuments;

    // The program's own dialogs are answered in the order they are shown: each handler checks that its dialog is
    // of the expected class, fills and reads it through its controls and returns its result. A handler may click
    // a button that shows the next dialog (editor, then chooser, then back to the editor).
    template <typename D> void expectDialog(std::function<int(D&)> handler) {
        script_.append([handler = std::move(handler)](QDialog& dialog) {
            auto* expected = dynamic_cast<D*>(&dialog);
            if (!expected) {
                ADD_FAILURE() << "expected a " << typeid(D).name() << ", shown: " << dialog.windowTitle().toStdString();
                return int(QDialog::Rejected);
            }
            return handler(*expected);
        });
    }
    // Dialogs shown without a script entry are accepted as they are.
    bool scriptDone() const { return script_.isEmpty(); }

    // The messages of one icon.
    QList<Message> messagesWith(Icon icon) const {
        QList<Message> found;
        for (const Message& m : messages) {
            if (m.icon == icon)
                found.append(m);
        }
        return found;
    }
    QList<Message> errors() const { return messagesWith(Icon::Error); }

    Answer question(QWidget*, Icon icon, const QString& title, const QString& text, Answer preset) override {
        questions.append({icon, title, text});
        questionDefaults.append(preset);
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        return answers.takeFirst();
    }
    int choose(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
               int safe) override {
        choicesAsked.append({{icon, title, text}, buttons, safe});
        if (choices.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return safe;
        }
        return choices.takeFirst();
    }
    void message(QWidget*, Icon icon, const QString& title, const QString& text) override {
        messages.append({icon, title, text});
    }
    QString openFileName(QWidget*, const FileDialog& dialog) override {
        openDialogs.append(dialog);
        return nextFileName();
    }
    QString saveFileName(QWidget*, const FileDialog& dialog) override {
        saveDialogs.append(dialog);
        return nextFileName();
    }
    bool printerSetup(QWidget*, QPrinter& printer) override {
        printerSetups.append(&printer);
        if (printerAccepted && !printerOutputFile.isEmpty())
            printer.setOutputFileName(printerOutputFile);
        return printerAccepted;
    }
    bool showDocument(const QString& path) override {
        shownDocuments.append(path);
        return true;
    }
    int exec(QDialog& dialog) override {
        shownDialogs.append(dialog.windowTitle());
        if (script_.isEmpty())
            return QDialog::Accepted;
        return script_.takeFirst()(dialog);
    }

private:
    QString nextFileName() {
        if (fileNames.isEmpty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return {};
        }
        return fileNames.takeFirst();
    }

    QList<std::function<int(QDialog&)>> script_;
};

} // namespace tw::testing
