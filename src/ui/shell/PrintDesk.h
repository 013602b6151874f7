// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/printjob.h"

#include <QPrinter>

#include <memory>

namespace tw {

struct PageContext;

// Where the window's printouts go: the printer chosen with "Drucker einrichten...", else an installed printer,
// else a PDF file the user names, proposed in the documents folder (or the home folder while there is none).
class PrintDesk {
public:
    explicit PrintDesk(const PageContext& context) : context_(context) {}

    // The printer chosen in the printer set-up, for later printouts.
    QPrinter& printer();
    // "Drucker einrichten...": the user's choice holds for every later printout.
    void setUp();
    // Prints the job and tells the user what went wrong, or where a PDF went.
    void print(const PrintJob& job);

private:
    void printOnPrinter(const PrintJob& job);
    void printIntoPdf(const PrintJob& job);

    const PageContext& context_;
    std::unique_ptr<QPrinter> printer_;
    bool printerChosen_ = false;
};

} // namespace tw
