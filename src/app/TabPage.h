#pragma once

#include "app/PageContext.h"
#include "painting/listprinter.h"

#include <QStringList>
#include <QWidget>

#include <optional>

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
    // What "Drucken" prints while the page is shown.
    virtual std::optional<TablePrintout> printout() const = 0;

protected:
    const PageContext& context() const { return context_; }

private:
    const PageContext& context_;
};

} // namespace tw
