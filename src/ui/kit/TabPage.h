// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/listprinter.h"
#include "painting/printjob.h"
#include "ui/kit/PageContext.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QPushButton;

namespace tw {

class ReportListView;

// One tab of the main window that shows data: it owns its lists, filters and buttons and their handlers, and works
// on the data through its context.
class TabPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabPage)

public:
    explicit TabPage(const PageContext& context, QWidget* parent = nullptr) : QWidget(parent), context_(context) {}

    // Rebuilds the page's lists from the data (one step of ListRezepte).
    virtual void refill() = 0;
    // The parts of the data (Change::Part) the page's lists show, so that a change of others leaves them alone.
    virtual unsigned shows() const = 0;
    // The list that "Drucken" prints while the page is shown, as a table printout.
    virtual std::optional<TablePrintout> printout() const = 0;
    // What "Drucken" prints while the page is shown: the list, unless the page prints something else.
    virtual std::optional<PrintJob> printJob() const {
        std::optional<TablePrintout> list = printout();
        if (!list)
            return std::nullopt;
        return tablePrintJob(std::move(*list), context_.locale);
    }

protected:
    const PageContext& context() const { return context_; }

    // A button on the page that runs `handler` as a command.
    QPushButton* commandButton(const char* objectName, const QString& caption, std::function<void()> handler);
    // The "Nr" of the list's selected row, or −1 after telling the user `chooseFirst` (an information message).
    int selectedNrOrTell(const ReportListView& list, const QString& chooseFirst) const;

private:
    const PageContext& context_;
};

} // namespace tw
