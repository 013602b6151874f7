#pragma once

#include "app/PageContext.h"
#include "painting/listprinter.h"
#include "painting/printjob.h"

#include <QWidget>

#include <optional>
#include <utility>

namespace tw {

// One tab of the main window that shows data: it owns its lists, filters and buttons and their handlers, and works
// on the data through its context.
class TabPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabPage)

public:
    explicit TabPage(const PageContext& context, QWidget* parent = nullptr) : QWidget(parent), context_(context) {}

    // Rebuilds the page's lists from the data (one step of ListRezepte).
    virtual void refill() = 0;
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

private:
    const PageContext& context_;
};

} // namespace tw
