// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/TabPage.h"

#include "ui/kit/ReportListView.h"

#include <QPushButton>

namespace tw {

// Gives pages a button whose handler runs as a command of the context, and a way to read the
// selected record number.
QPushButton* TabPage::commandButton(const char* objectName, const QString& caption, std::function<void()> handler) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    connect(button, &QPushButton::clicked, this, context_.command(std::move(handler)));
    return button;
}

int TabPage::selectedNrOrTell(const ReportListView& list, const QString& chooseFirst) const {
    const int nr = list.selectedNr();
    // The message does not stop the caller, which must still check for a negative result.
    if (nr < 0)
        context_.dialogs.information(context_.window, chooseFirst);
    return nr;
}

} // namespace tw
