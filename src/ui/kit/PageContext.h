// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/betrieb.h"
#include "engine/model/datenbestand.h"
#include "painting/printjob.h"
#include "ui/kit/Dialogs.h"

#include <QByteArray>
#include <QLocale>

#include <functional>
#include <optional>

class QWidget;

namespace tw {
class ReportListView;
}

namespace tw {

// What a page of the main window works with: the data of the business to read, the questions to the user, the
// user's locale, the refill of the lists and the one way to change the data. The shell fills it with designated
// initialisers, so that each function is named where it is given.
struct PageContext {
    using Operation = std::function<Change(Betrieb& betrieb)>;

    const Datenbestand& daten;
    Dialogs& dialogs;
    QLocale locale;
    // The window over which messages and the program's own dialogs are shown.
    QWidget* window = nullptr;
    // Rebuilds the main lists and filter boxes from the data in memory.
    std::function<void()> ListRezepte;
    // Carries out an operation on the business's data through the document and ends the command with it: the
    // lists it touched are refilled and the journal appended; a refusal is shown instead. Returns what the
    // operation reported.
    std::function<Change(const Operation& operation)> change;
    // Prints on the chosen printer, or into a PDF file the user names when there is no printer.
    std::function<void(const PrintJob& job)> print;
    // The data file open in the window, empty for none: no output replaces it or the program's other own files.
    std::function<QString()> dataFile;
    // Confirms a command in the window's status bar.
    std::function<void(const QString& text)> status;

    // Shows a message in the general error box titled "Tellerwerk", over `parent` or else the window.
    void showError(const QString& message, QWidget* parent = nullptr) const;

    // Reads a file the user chose to take in (a CSV file, a till's file, a price list); says why not and gives
    // nothing when it cannot be read.
    std::optional<QByteArray> readInput(const QString& path) const;
    // Says so in the error box when an export or printout names a file that holds or guards the data (the open
    // data file, the working copy, their journal, note and locks); true then.
    bool refusesOutput(const QString& path) const;

    // Runs a command to its end; an error it throws ends it and is shown in the error box titled "Tellerwerk", and
    // a record array that runs out of memory shows its message in a box of its own.
    void run(const std::function<void()>& command) const;
    // Runs what a list does on a click (sorting, searching) as a command.
    void runCommandsOf(ReportListView& list) const;
    // A slot that runs `command` as a command.
    std::function<void()> command(std::function<void()> command) const;
};

} // namespace tw
