#pragma once

#include "app/Dialogs.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {

// Answers the program's modal questions from a script and records what was asked.
class ScriptedDialogs final : public Dialogs {
public:
    struct Message {
        QString title;
        QString text;
    };

    QList<Answer> answers; // the next answers to questions
    QStringList fileNames; // the next names chosen in a file dialog; an empty name cancels
    bool printerAccepted = true;
    std::function<int(QDialog&)> onExec = [](QDialog&) { return int(QDialog::Accepted); };

    QList<Message> questions;
    QList<Message> errors;
    QStringList informations;
    QStringList openDialogs; // filter and suffix of each open dialog shown
    QStringList saveDialogs; // filter and suffix of each save dialog shown
    QList<QPrinter*> printerSetups;
    QStringList shownDialogs; // window titles

    Answer question(QWidget*, const QString& title, const QString& text) override {
        questions.append({title, text});
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        return answers.takeFirst();
    }
    void information(QWidget*, const QString& text) override { informations.append(text); }
    void error(QWidget*, const QString& title, const QString& text) override { errors.append({title, text}); }
    QString openFileName(QWidget*, const QString& filter, const QString& suffix) override {
        openDialogs.append(filter + QLatin1Char('|') + suffix);
        return nextFileName();
    }
    QString saveFileName(QWidget*, const QString& filter, const QString& suffix) override {
        saveDialogs.append(filter + QLatin1Char('|') + suffix);
        return nextFileName();
    }
    bool printerSetup(QWidget*, QPrinter& printer) override {
        printerSetups.append(&printer);
        return printerAccepted;
    }
    int exec(QDialog& dialog) override {
        shownDialogs.append(dialog.windowTitle());
        return onExec(dialog);
    }

private:
    QString nextFileName() {
        if (fileNames.isEmpty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return {};
        }
        return fileNames.takeFirst();
    }
};

} // namespace tw::testing
