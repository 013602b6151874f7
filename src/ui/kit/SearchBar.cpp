// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/SearchBar.h"

#include "ui/kit/EnterKey.h"
#include "ui/kit/ReportListView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tw {

// Builds a search row whose two buttons call the same list search and differ only in the fromStart
// flag. The click handlers go through the list's runCommand, and Enter clicks the first button, so
// it takes the same path.
SearchBar::SearchBar(ReportListView& list, const Names& names, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), suchen_(new QPushButton(QStringLiteral("Suchen"), this)),
      weitersuchen_(new QPushButton(QStringLiteral("Weitersuchen"), this)) {
    edit_->setObjectName(QString::fromLatin1(names.edit));
    suchen_->setObjectName(QString::fromLatin1(names.suchen));
    weitersuchen_->setObjectName(QString::fromLatin1(names.weitersuchen));
    edit_->setAccessibleName(QStringLiteral("Suchtext"));
    edit_->setPlaceholderText(QStringLiteral("Suchtext"));
    edit_->setMinimumWidth(200);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    layout->addWidget(suchen_);
    layout->addWidget(weitersuchen_);
    layout->addStretch();
    const auto searchFrom = [this, &list](bool fromStart) {
        return [this, &list, fromStart] {
            list.runCommand([this, &list, fromStart] { list.search(edit_->text(), fromStart); });
        };
    };
    // The list is the receiver, so these connections end when it is destroyed; the handlers hold
    // it by reference. The bar's own end takes the buttons with it, as they are its children.
    connect(suchen_, &QPushButton::clicked, &list, searchFrom(true));
    connect(weitersuchen_, &QPushButton::clicked, &list, searchFrom(false));
    // Enter searches, also in a dialog whose default button would take it.
    runOnEnter(*edit_, [this] { suchen_->click(); });
}

} // namespace tw
