// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "support/ScriptedDialogs.h"
#include "support/files.h"
#include "support/startingdata.h"
#include "support/testdata.h"
#include "support/widgets.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/MainForm.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tw::testing {

// Starts the real main window with scripted dialogs, the German locale, and a data folder and a settings folder of
// its own for each test.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    // `script` prepares the answers to what the window asks while it starts.
    TMainForm& start(const QStringList& arguments = {}, const std::function<void(ScriptedDialogs&)>& script = {}) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        if (script)
            script(*scripted);
        form = std::make_unique<TMainForm>(std::move(scripted), arguments, german());
        form->show();
        return *form;
    }

    // A widget of the main window itself; the dialogs have lists of the same names.
    template <typename T> T& child(const char* name) const {
        for (T* widget : form->findChildren<T*>(QString::fromLatin1(name))) {
            const auto* asWidget = qobject_cast<const QWidget*>(widget);
            if (!asWidget || !qobject_cast<const QDialog*>(asWidget->window()))
                return *widget;
        }
        return testing::child<T>(QObject(), name);
    }
    ReportListView& list(const char* name) const { return child<ReportListView>(name); }

    QString path(const QString& name) const { return home.filePath(name); }

    // Waits for the working copy that opening a file writes in the background, as the next command does.
    void awaitWorkingCopy() const {
        form->change([](Betrieb&) { return Change{}; });
    }

    // Prepares a case that no command makes by changing the window's data behind its back; nothing is refilled
    // or written.
    void changeData(const std::function<void(Datenbestand&)>& edit) const {
        Datenbestand daten;
        ASSERT_TRUE(parseDatenbestand(serializeDatenbestand(form->daten()), daten).ok());
        edit(daten);
        form->betrieb().replaceWith(daten);
    }

    // A working copy with nothing journaled: the journal of an earlier window goes.
    static void writeWorkingCopy(const Datenbestand& daten) {
        writeFile(workingCopyPath(true), serializeDatenbestand(daten));
        QFile::remove(workingCopyPath(false) + QStringLiteral(".journal"));
    }
    // The data a start reads from the working copy, with the changes of its journal replayed, as a data file;
    // empty when there is no working copy.
    static QByteArray workingCopy() { return startingData(); }
    // The working copy's own bytes.
    static QByteArray workingCopyFile() { return readFile(workingCopyPath(false)); }

    QTemporaryDir home;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
};

} // namespace tw::testing
