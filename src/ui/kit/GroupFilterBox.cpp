// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/GroupFilterBox.h"

#include "engine/catalogue/lists.h"
#include "engine/model/groupselector.h"

#include <QSignalBlocker>

namespace tw {

// Offers a single entry until refill builds the full list, which keeps the selected index while
// the entries are replaced.
GroupFilterBox::GroupFilterBox(QWidget* parent) : QComboBox(parent) {
    setMinimumContentsLength(20);
    setMaxVisibleItems(20);
    addItem(QStringLiteral("Alle"));
    setCurrentIndex(0);
}

void GroupFilterBox::refill(const Gruppentabelle& gruppen, const QStringList& more) {
    const QSignalBlocker blocker(this);
    // Must be read before clear(), which resets the index to -1.
    const int selected = currentIndex();
    clear();
    addItems(listFilterEntries(gruppen));
    addItems(more);
    setCurrentIndex(selected);
}

} // namespace tw
