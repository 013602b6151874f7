// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QStringList>

namespace tw {

class Gruppentabelle;

// The group filter of the recipe and sales lists: "Alle" at start; after each refill "Alle", "Alle Speisen",
// "Alle Getränke", the forty group names and "Archivierte", with the entry chosen before kept by its position.
class GroupFilterBox final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupFilterBox)

public:
    explicit GroupFilterBox(QWidget* parent = nullptr);

    // Fills the entries anew without announcing a change of the chosen entry; `more` follows "Archivierte".
    void refill(const Gruppentabelle& gruppen, const QStringList& more = {});
};

} // namespace tw
