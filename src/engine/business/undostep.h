// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/change.h"
#include "engine/model/datenbestand.h"

#include <QString>

#include <utility>

namespace tw {

// One change of the business's data as it can be taken back and made again. A step holds only the records it
// changed (before or after, with their positions), never a copy of the whole data. `undo` and `redo` report what
// they changed like the operation did; one that runs out of memory leaves the data as it was.
class UndoStep {
public:
    explicit UndoStep(QString name) : name_(std::move(name)) {}
    virtual ~UndoStep() = default;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    UndoStep(UndoStep&&) = delete;
    UndoStep& operator=(UndoStep&&) = delete;

    // The German name the menu shows ("Zutat „Mehl“ anlegen").
    const QString& name() const { return name_; }

    virtual Change undo(Datenbestand& daten) = 0;
    virtual Change redo(Datenbestand& daten) = 0;
    // Takes `later`, made right after this step, into this one when both change the same field (a group's name
    // typed letter by letter); false when it cannot.
    virtual bool absorb(const UndoStep& /*later*/) { return false; }
    // Whether the step, having absorbed others, leads back to where it began (a name typed and erased again).
    virtual bool changesNothing() const { return false; }
    // Whether undo or redo moves sales records to other positions: deletes or inserts them before the end of a
    // recipe's sales, or deletes or inserts a recipe. Changing records in place, adding them at the end or taking
    // them off the end moves none.
    virtual bool movesSalesRecords() const { return false; }

private:
    QString name_;
};

} // namespace tw
