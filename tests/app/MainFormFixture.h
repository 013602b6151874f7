/*
 * Runs a real main window against scripted dialogs and a temporary data folder. SetUp() redirects
 * the folder, a test may then place a working copy there, and start() opens the window. After that
 * the helpers reach widgets by name and read files back.
 */
#pragma once

#include "ScriptedDialogs.h"
#include "app/MainForm.h"
#include "catalogue/ReportListView.h"
#include "core/datafile.h"
#include "core/datafolder.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tw::testing {

// Starts the real main window with scripted dialogs and a data folder of its own for each test.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // The window owns the dialogs; the raw pointer stays usable until the window goes. A second
    // call builds the new window while the old one still exists, so reset form first where the two
    // would compete.
    TMainForm& start(const QStringList& arguments = {}) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        form = std::make_unique<TMainForm>(std::move(scripted), arguments);
        form->show();
        return *form;
    }

    template <typename T> T& child(const char* name) const {
        // Searches the whole widget tree, and both the type and the object name must match.
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    ReportListView& list(const char* name) const { return child<ReportListView>(name); }

    // The cells of one column in the order shown.
    static QStringList shown(const ReportListView& view, int column = 0) {
        QStringList cells;
        for (int row = 0; row < view.listModel().rowCount(); ++row)
            cells.append(view.listModel().shownRow(row).value(column));
        return cells;
    }

    QString path(const QString& name) const { return home.filePath(name); }

    static void write(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& fileName) {
        QFile file(fileName);
        // A file that cannot be opened reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeWorkingCopy(const Datenbestand& daten) {
        write(workingCopyPath(true), serializeDatenbestand(daten));
    }
    static QByteArray workingCopy() { return read(workingCopyPath(false)); }

    // Declared before form and so destroyed after it: the folder is removed once the window is
    // gone.
    QTemporaryDir home;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
};

} // namespace tw::testing
