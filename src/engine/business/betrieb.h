// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/allergens/allergenoperations.h"
#include "engine/business/change.h"
#include "engine/business/operation.h"
#include "engine/business/undohistory.h"
#include "engine/catalogue/ingredientoperations.h"
#include "engine/catalogue/recipearchive.h"
#include "engine/catalogue/recipeoperations.h"
#include "engine/groups/groupoperations.h"
#include "engine/groups/vatoperations.h"
#include "engine/model/datenbestand.h"
#include "engine/sales/salesdays.h"
#include "engine/sales/salesoperations.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <memory>

namespace tw {

// The business's data and the only code that changes it. Each operation reports what it changed or why it
// refused; a refused operation leaves the data as it was. Everything else reads the data through `daten()`.
// A record array that runs out of memory is a refusal with its message, reported here and not by the array.
// Every operation that changes data records a step in the undo history; a refused one records nothing.
class Betrieb final {
public:
    explicit Betrieb(BlockAllocator& allocator = BlockAllocator::system()) : daten_(allocator) {}
    Betrieb(const Betrieb&) = delete;
    Betrieb& operator=(const Betrieb&) = delete;

    const Datenbestand& daten() const { return daten_; }

    // Runs an operation (ingredientoperations.h, recipeoperations.h, recipearchive.h, allergenoperations.h,
    // salesoperations.h, groupoperations.h): a change is recorded as a step in the undo history and as a journal
    // entry; a refused one records nothing.
    template <Operation Op> Change run(const Op& op) {
        return runOperation(
            journalCode(op),
            [&op](OperationContext& context, std::unique_ptr<UndoStep>& step) { return op.apply(context, step); },
            [&op](JournalWriter& writer) { op.encode(writer); });
    }

    // "Neu": no ingredients, no recipes and no extension sections but the groups' rates of earlier days; the groups
    // stay. The undo history starts anew.
    Change clear();
    // Takes the data read from a file; `gelesen` is left with the old data. The undo history starts anew.
    Change replaceWith(Datenbestand& gelesen);

    // Take back the newest step done, or make the next undone step again; refused when memory runs out.
    Change undo();
    Change redo();
    const UndoHistory& history() const { return history_; }
    // The data as it is now is what the open data file holds.
    void markSaved();
    // The data holds changes the open data file lacks that no undo takes back.
    void markUnsaved();

    // The journal entries of the operations done since the last call (operationjournal.h), oldest first: every
    // operation that changed data or the history, so that replaying them on the data they started from gives the
    // same data and history. `clear` and `replaceWith` drop those not taken, as the data starts anew.
    QList<QByteArray> takeJournalEntries();
    // Runs the operation of a journal entry as it ran when it was recorded, decoded by the registry of the entries'
    // codes (operationregistry.cpp); refused when the entry cannot be read or the operation refuses. It adds no
    // entry of its own.
    Change replay(QByteArrayView entry);

private:
    // The code of an operation's entry: its own, or the one it chooses for these arguments.
    template <Operation Op> static JournalOp journalCode(const Op& op) {
        if constexpr (requires { op.journalCode(); })
            return op.journalCode();
        else
            return Op::code;
    }

    using Application = std::function<Change(OperationContext& context, std::unique_ptr<UndoStep>& step)>;
    using Encoding = std::function<void(JournalWriter& writer)>;
    // Applies an operation, taking a memory error of a record array as its refusal; the step it made and its
    // journal entry, of code `code`, are recorded when it changed something.
    Change runOperation(JournalOp code, const Application& apply, const Encoding& encode);
    // Writes the recipes' archive flags and the records' allergens into their sections after a change of them.
    void followRecords(const Change& change);

    Datenbestand daten_;
    UndoHistory history_;
    QList<QByteArray> journal_;
    // Where each recipe's sales of a day are, so that a sale costs the same however many records the recipe has.
    SalesDays salesDays_;
};

} // namespace tw
